/*
 * Reads the player's inventory and picks out gifts or gacha results by item class. Gifts also need
 * a description and custom data from the catalog, which is kept in a cache shared by all message
 * box commands and fetched when a gift is missing from it. Unlocking a container adds the currency
 * it gave to the stored amounts.
 */
#include "backend/commands/inventory_commands.h"

#include <algorithm>

#include "backend/commands/service_commands.h"
#include "backend/commands/state/command_module.h"
#include "backend/commands/state/communication_local_storage.h"
#include "engine/core/per_boot.h"

namespace backend {
namespace {

struct CatalogItemCache {
  std::string description;
  std::string customData;
};

/// By item id. It outlasts soft restarts.
PerBoot<std::map<std::string, CatalogItemCache>> getCatalogItemsCache;

// Filters a copy, as the inventory is read-only here, and keeps the items' order.
std::vector<ItemInstance> ItemsOfClass(const GetUserInventoryResult& inventory, std::string_view itemClass) {
  std::vector<ItemInstance> items = inventory.Inventory;
  std::erase_if(items, [itemClass](const ItemInstance& item) { return item.ItemClass != itemClass; });
  return items;
}

bool IsCached(const ItemInstance& item) { return getCatalogItemsCache->contains(item.ItemId); }

}  // namespace

Routine PlayFabGetMessageBoxCommand::OnSend() {
  const auto inventory = co_await PlayFabCommandModule::SendGetUserInventory();
  if (inventory.error) co_return Fail(*inventory.error);

  const auto gifts = ItemsOfClass(*inventory.result, ContentsData::ITEM_CLASS_GIFT);
  // With no gifts the test holds, so an empty box never fetches the catalog.
  if (!std::ranges::all_of(gifts, IsCached)) co_await FetchCatalog();
  if (GetErrorCode() != 0) co_return Deliver({});

  Response response;
  for (const ItemInstance& gift : gifts) {
    // Even a fresh catalog may lack an item. Such a gift is left out, and `at` below cannot throw.
    if (!IsCached(gift)) continue;
    const CatalogItemCache& cached = getCatalogItemsCache->at(gift.ItemId);
    response.itemList.emplace_back(gift, cached.description, cached.customData);
  }
  Deliver(std::move(response));
}

Routine PlayFabGetMessageBoxCommand::FetchCatalog() {
  PlayFabGetCatalogItemsCommand fetch([this](const PlayFabGetCatalogItemsResponse& reply) {
    if (!reply.IsSuccess()) return InvokeErrorCallback("the catalog cannot be read", reply.ErrorCode());
    // Cleared only after a successful reply, so a failed fetch leaves the old entries usable.
    getCatalogItemsCache->clear();
    for (const CatalogItem& item : reply.response->Catalog) {
      (*getCatalogItemsCache)[item.ItemId] = {item.Description, item.CustomData};
    }
  });
  // Waiting here keeps `fetch` alive until its callback has run.
  co_await fetch.Send(nullptr);
}

void PlayFabGetMessageBoxCommand::SetCommunicationLocalStorage(const Response& response) {
  CommunicationLocalStorage::Instance().SetMessageItems(response.itemList);
}

Routine PlayFabGetYetReceivedGachaCommand::OnSend() {
  const auto inventory = co_await PlayFabCommandModule::SendGetUserInventory();
  if (inventory.error) co_return Fail(*inventory.error);

  const auto results = ItemsOfClass(*inventory.result, ContentsData::ITEM_CLASS_GACHA_RESULT);
  Deliver({{}, std::vector<InventoryItem>(results.begin(), results.end())});
}

void PlayFabUnlockContainerCommand::SetCommunicationLocalStorage(const Response& response) {
  // Adds to the stored currency, so it must run once per unlocked container.
  PlayFabCommandModule::AddStorageVirtualCurrency(response.response->VirtualCurrency);
}

}  // namespace backend
