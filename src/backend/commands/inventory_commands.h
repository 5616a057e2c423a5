#pragma once

// Gifts and gacha results are items of the player's inventory on the back end.

#include "backend/commands/queue/base_command.h"

namespace backend {

struct ItemListResponse : BaseResponse {
  std::vector<InventoryItem> itemList;
};

using PlayFabGetMessageBoxResponse = ItemListResponse;
using PlayFabGetYetReceivedGachaResponse = ItemListResponse;
using PlayFabConsumeInventoryResponse = ServiceResponse<ConsumeItemResult>;
using PlayFabUnlockContainerResponse = ServiceResponse<UnlockContainerItemResult>;

/// Lists the gifts that the catalog describes. The catalog is fetched only when it has to be.
class PlayFabGetMessageBoxCommand : public BaseCommand<PlayFabGetMessageBoxResponse> {
 public:
  using BaseCommand::BaseCommand;

 private:
  Routine OnSend() override;
  void SetCommunicationLocalStorage(const Response& response) override;

  Routine FetchCatalog();
};

/// Lists the gacha results that the device has not consumed.
class PlayFabGetYetReceivedGachaCommand : public BaseCommand<PlayFabGetYetReceivedGachaResponse> {
 public:
  using BaseCommand::BaseCommand;

 private:
  Routine OnSend() override;
};

class PlayFabConsumeInventoryCommand : public ServiceCommand<ConsumeItemRequest>,
                                       public HasUncheckedForm<PlayFabConsumeInventoryCommand> {
 public:
  PlayFabConsumeInventoryCommand(std::string itemInstanceId, EndCallback inEndCallback)
      : ServiceCommand({.ItemInstanceId = std::move(itemInstanceId), .ConsumeCount = 1}, std::move(inEndCallback)) {}

  bool IsUpdateCommand() const override { return true; }
};

class PlayFabUnlockContainerCommand : public ServiceCommand<UnlockContainerInstanceRequest> {
 public:
  PlayFabUnlockContainerCommand(std::string containerItemInstanceId, EndCallback inEndCallback)
      : ServiceCommand({ContentsData::CATALOG_VERSION, std::move(containerItemInstanceId)}, std::move(inEndCallback)) {}

  bool IsUpdateCommand() const override { return true; }

 private:
  void SetCommunicationLocalStorage(const Response& response) override;
};

}  // namespace backend
