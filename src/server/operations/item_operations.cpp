/*
 * Answers the operations on the catalog, the inventory, purchases, containers and store receipts.
 * Each works on the caller's own account through `Call` and throws `Refusal` when a check fails.
 * Some checks come after a write, which relies on a refusal leaving no trace in the database. What
 * a player pays or receives is taken from the catalog; prices in a request are only compared with
 * it.
 */
#include "protocol/store_receipt.h"
#include "server/operations/operations.h"

namespace server {
namespace {

using Code = PlayFabErrorCode;

// There is one catalog. An empty version means that one, and any other name than its own is
// refused.
const Catalog& CatalogOf(const Call& call, const std::string& version) {
  if (!version.empty() && version != ContentsData::CATALOG_VERSION)
    throw Refusal(Code::InvalidParams, "unknown catalog");
  return call.content.GetCatalog();
}

// Fills in the name on a copy, in the caller's language. An item that is no longer in the catalog
// keeps the name it came with.
ItemInstance Named(const Call& call, ItemInstance item) {
  if (const auto* const entry = call.content.GetCatalog().Find(item.ItemId)) {
    item.DisplayName = entry->In(call.caller.language).DisplayName;
  }
  return item;
}

// Returns a copy, which callers go on using for their answer after the item is used up.
ItemInstance RequireItem(const Account& player, const std::string& instanceId) {
  auto item = player.FindItem(instanceId);
  if (!item) throw Refusal(Code::ItemNotFound, "no such item");
  return *item;
}

// The offer must equal the catalog's price exactly: for an item at 100, both 99 and 101 are
// refused. A currency missing from the map means that the item is not sold for it.
void RequirePrice(const GrantMap& prices, const std::string& currency, std::int64_t offered) {
  const auto price = prices.find(currency);
  if (price == prices.end() || price->second != offered) throw Refusal(Code::WrongPrice, "not the catalog's price");
}

void CreditContents(Account& player, const CatalogEntry& entry) {
  for (const auto& [currency, amount] : entry.contents) player.Credit(currency, amount);
}

// The common path of both stores' receipts: verify, note the order, check the price, credit.
ValidateReceiptResult Redeem(const Call& call, const StoreReceipt& receipt, const std::string& currency,
                             std::int64_t price) {
  const auto order = receipt.Verify(call.settings.storeKey);
  // An order without an id could not be told from another such order when it is noted, so it is
  // refused with those that fail the check or are not in the purchased state.
  if (!order || order->orderId.empty() || order->purchaseState != StoreOrder::Purchased) {
    throw Refusal(Code::InvalidReceipt, "the receipt is not valid");
  }
  Account player = call.Player();
  // Noting the order is what stops a second credit for the same receipt. If a later check refuses,
  // the note is undone with the rest, and the receipt can be sent again.
  if (!player.NoteOrder(order->orderId)) throw Refusal(Code::ReceiptAlreadyUsed, "the order has been credited");

  // The product comes from the verified order and not from the request, so a receipt for a cheap
  // product cannot be redeemed as a dear one.
  const CatalogEntry* const product = call.content.GetCatalog().Find(order->productId);
  if (!product) throw Refusal(Code::ItemNotFound, "no such product");
  RequirePrice(product->realCurrencyPrices, currency, price);
  CreditContents(player, *product);
  return {{{product->itemId, product->contents}}};
}

}  // namespace

GetCatalogItemsResult Answer(const Call& call, const GetCatalogItemsRequest& request) {
  GetCatalogItemsResult result;
  for (const CatalogEntry& entry : CatalogOf(call, request.CatalogVersion).items) {
    result.Catalog.push_back(entry.In(call.caller.language));
  }
  return result;
}

GetUserInventoryResult Answer(const Call& call, const GetUserInventoryRequest&) {
  GetUserInventoryResult result{.VirtualCurrency = call.Player().Balances()};
  // Names are added on the way out, so that they follow the language of this request.
  for (ItemInstance& item : call.Player().Items()) result.Inventory.push_back(Named(call, std::move(item)));
  return result;
}

// Every item has a single use.
ConsumeItemResult Answer(const Call& call, const ConsumeItemRequest& request) {
  if (request.ConsumeCount != 1) throw Refusal(Code::InvalidParams, "bad count");
  Account player = call.Player();
  const ItemInstance item = RequireItem(player, request.ItemInstanceId);
  player.UseUpItem(item);
  return {.ItemInstanceId = item.ItemInstanceId, .RemainingUses = 0};
}

UnlockContainerItemResult Answer(const Call& call, const UnlockContainerInstanceRequest& request) {
  Account player = call.Player();
  const ItemInstance item = RequireItem(player, request.ContainerItemInstanceId);
  const CatalogEntry* const entry = CatalogOf(call, request.CatalogVersion).Find(item.ItemId);
  // Things that are not containers, items gone from the catalog and containers with no use left
  // get the same refusal.
  if (!entry || entry->itemClass != CatalogEntry::ContainerClass || item.RemainingUses == 0) {
    throw Refusal(Code::InvalidContainerItem, "not a closed container");
  }
  // The container is used up along with the credit, so that its contents are paid out once.
  player.UseUpItem(item);
  CreditContents(player, *entry);
  return {.UnlockedItemInstanceId = item.ItemInstanceId, .VirtualCurrency = entry->contents};
}

PurchaseItemResult Answer(const Call& call, const PurchaseItemRequest& request) {
  const CatalogEntry* const entry = CatalogOf(call, request.CatalogVersion).Find(request.ItemId);
  // Outside development, test items are refused just like items that do not exist.
  if (!entry || (entry->isTestOnly && !call.settings.isDevelopment)) throw Refusal(Code::ItemNotFound, "not for sale");
  RequirePrice(entry->virtualCurrencyPrices, request.VirtualCurrency, request.Price);

  Account player = call.Player();
  // The price has been matched with the catalog's, so the amount taken is the catalog's own. The
  // item is added only once the debit has succeeded.
  if (!player.Debit(request.VirtualCurrency, request.Price))
    throw Refusal(Code::InsufficientFunds, "the balance is short");
  return {{Named(call, player.AddItem(entry->itemId, entry->itemClass, {}, call.now))}};
}

ValidateReceiptResult Answer(const Call& call, const ValidateGooglePlayPurchaseRequest& request) {
  return Redeem(call, {request.ReceiptJson, request.Signature}, request.CurrencyCode, request.PurchasePrice);
}

ValidateReceiptResult Answer(const Call& call, const ValidateIOSReceiptRequest& request) {
  return Redeem(call, StoreReceipt::FromAppStoreData(request.ReceiptData), request.CurrencyCode, request.PurchasePrice);
}

}  // namespace server
