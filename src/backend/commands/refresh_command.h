#pragma once

#include "backend/commands/queue/base_command.h"
#include "engine/core/field_values.h"

namespace backend {

enum class RefreshType { All, InventoryOnly, TitleDataOnly, ReadUserDataOnly };

/// A result is none when it was not asked for or its read failed.
struct PlayFabRefreshUserDataAndInventoryResponse : BaseResponse {
  std::optional<GetUserDataResult> readOnlyUserResult;
  std::optional<GetUserInventoryResult> inventoryResult;
  std::optional<GetTitleDataResult> titleDataResult;

  /// The text under a key of `PlayerData`, if the player has it.
  std::optional<std::string> ReadOnlyValue(const std::string& key) const;

  /// The same read as JSON; none also when it is malformed.
  template <class Record>
  std::optional<Record> ReadOnlyRecord(const std::string& key) const {
    const auto text = ReadOnlyValue(key);
    return text ? TryFromJsonText<Record>(*text) : std::nullopt;
  }
};

/// Brings the mirror up to date. Its reads go out together.
class PlayFabRefreshUserDataAndInventoryCommand : public BaseCommand<PlayFabRefreshUserDataAndInventoryResponse>,
                                                  public HasUncheckedForm<PlayFabRefreshUserDataAndInventoryCommand> {
 public:
  PlayFabRefreshUserDataAndInventoryCommand(RefreshType inRefreshType, EndCallback inEndCallback)
      : BaseCommand(std::move(inEndCallback)), refreshType(inRefreshType) {}

 private:
  Routine OnSend() override;
  void SetCommunicationLocalStorage(const Response& response) override;

  RefreshType refreshType;
};

}  // namespace backend
