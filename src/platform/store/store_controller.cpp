/*
 * Plays the part of a phone's store: it offers products, asks the player on a sheet, and delivers
 * signed receipts to a listener. A purchase is written to a ledger file before it is delivered,
 * and leaves it only when confirmed. Whatever is still in the ledger is delivered again after the
 * next initialization, so an order outlives a game that closes in between. Refusals go to the same
 * listener, through one function that also records the last of them.
 */
#include "platform/store/store_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/async.h"
#include "engine/core/crypto.h"
#include "engine/core/enum_names.h"
#include "engine/core/field_values.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "platform/service/playfab_client_api.h"
#include "platform/store/store_sheet.h"
#include "protocol/wire_text.h"

namespace platform {

using namespace engine;
using protocol::StoreOrder;

namespace {

constexpr const char* PackageName = "threegates";

/// The purchases that have not been confirmed.
struct Ledger {
  std::vector<StoreOrder> orders;
  FIELDS(orders)

  static std::filesystem::path File() { return DataFolder() / "pending-purchases.json"; }
  // A missing or unreadable file counts as an empty ledger.
  static Ledger Read() { return TryFromJsonText<Ledger>(ReadFile(File()).value_or("{}")).value_or(Ledger()); }

  // Reports failure as false instead of throwing, since Buy must not deliver an order that was not
  // stored.
  bool Write() const {
    try {
      ReplaceFile(File(), protocol::ToWireText(*this));
      return true;
    } catch (const std::system_error& error) {
      Log::Alert(error.what());
      return false;
    }
  }
};

void Later(Action<> action) {
  const auto turn = Async<>::Begin();
  turn.Then([action](const Async<>&) { action(); });
  turn.Succeed();
}

Product ProductOf(const protocol::CatalogItem& item) {
  Product product{.storeSpecificId = item.ItemId, .title = item.DisplayName};
  // An item without a real-money price stays unavailable, and InitiatePurchase refuses it. Of
  // several prices the first one is taken.
  if (item.RealCurrencyPrices.empty()) return product;
  product.availableToPurchase = true;
  std::tie(product.isoCurrencyCode, product.priceInHundredths) = *item.RealCurrencyPrices.begin();
  return product;
}

}  // namespace

std::string Product::LocalizedPriceString() const {
  // Prices are held in hundredths for yen too, so 12000 reads ¥120. In other currencies 505 USD
  // hundredths read "5.05 USD", the padding keeping the zero.
  if (isoCurrencyCode == "JPY") return fmt::format("¥{}", priceInHundredths / 100);
  return fmt::format("{}.{:02} {}", priceInHundredths / 100, priceInHundredths % 100, isoCurrencyCode);
}

StoreController::StoreController(Ref<IStoreListener> listener, AppStore store) : listener(listener), store(store) {}

StoreController::~StoreController() {
  // An open sheet would otherwise outlive the controller that its answer is meant for.
  if (sheet) sheet->GetNode().Destroy();
}

void StoreController::Initialize(Ref<IStoreListener> listener, AppStore store,
                                 const std::vector<protocol::CatalogItem>& items) {
  const std::shared_ptr<StoreController> controller(new StoreController(listener, store));
  std::ranges::transform(items, std::back_inserter(controller->products), ProductOf);
  // The captured pointer keeps the controller alive until the listener has been told and can take
  // it over.
  Later([controller, listener] {
    if (!listener) return;
    // An empty product list also counts as nothing available.
    if (std::ranges::none_of(controller->products, &Product::availableToPurchase)) {
      return listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    }
    // The listener gets the controller before any old order, so it already has it when
    // ProcessPurchase is called.
    listener->OnInitialized(controller);
    controller->DeliverPendingPurchases();
  });
}

const Product* StoreController::WithStoreSpecificID(std::string_view id) const {
  const auto found = std::ranges::find(products, id, &Product::storeSpecificId);
  return found == products.end() ? nullptr : &*found;
}

void StoreController::InitiatePurchase(const std::string& productId) {
  const Product* const known = WithStoreSpecificID(productId);
  // An unknown id still gets a product that carries it, so that the failure can name what was
  // asked for.
  const Product product = known ? *known : Product{.storeSpecificId = productId};
  if (!product.availableToPurchase) return Fail(product, PurchaseFailureReason::ProductUnavailable);
  // One sheet can be open at a time, and one order per product can be unconfirmed: a pending order
  // for one product does not block another.
  if (sheet || std::ranges::count(Ledger::Read().orders, productId, &StoreOrder::productId) > 0) {
    return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
  }
  sheet = StoreSheet::Open(product.title, product.LocalizedPriceString(), Bind([this, product](bool buys) {
                             // Cleared before the answer is acted on, so that a further purchase
                             // is not refused because of a sheet that is done.
                             sheet = nullptr;
                             buys ? Buy(product) : Fail(product, PurchaseFailureReason::UserCancelled);
                           }));
}

void StoreController::Buy(const Product& product) {
  const StoreOrder order{.orderId = NewGuid(),
                         .packageName = PackageName,
                         .productId = product.storeSpecificId,
                         .purchaseTime = Time::UtcNow().time_since_epoch() / std::chrono::milliseconds(1),
                         .purchaseToken = NewGuid()};
  Ledger ledger = Ledger::Read();
  ledger.orders.push_back(order);
  if (!ledger.Write()) return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
  // A deferred order is only announced here. It stays in the ledger and is delivered by
  // DeliverPendingPurchases after a later initialization.
  Later(Bind([this, product, order] { simulateAskToBuy ? onDeferred(product) : Deliver(order); }));
}

void StoreController::DeliverPendingPurchases() {
  // Goes through the orders as read at the start, so confirmations that rewrite the file do not
  // disturb the loop.
  for (const StoreOrder& order : Ledger::Read().orders) Deliver(order);
}

void StoreController::Deliver(const StoreOrder& order) {
  const auto product = std::ranges::find(products, order.productId, &Product::storeSpecificId);
  // An order whose product is not offered, or whose listener is gone, stays in the ledger for
  // another time.
  if (product == products.end() || !listener) return;
  product->transactionID = order.orderId;
  product->receipt = ReceiptOf(order);
  const Product delivered = *product;
  // With any other answer the order stays pending until ConfirmPendingPurchase is called for it.
  if (listener->ProcessPurchase(delivered) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(delivered);
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
  // Copied because the caller may pass one of the held products, whose id the loop below clears.
  const std::string orderId = product.transactionID;
  Ledger ledger = Ledger::Read();
  // The file is rewritten only if an order was removed, so confirming twice does no harm.
  if (std::erase_if(ledger.orders, [&](const StoreOrder& order) { return order.orderId == orderId; }) > 0) {
    ledger.Write();
  }
  for (Product& held : products) {
    if (held.transactionID == orderId) held.receipt = held.transactionID = {};
  }
}

void StoreController::Fail(const Product& product, PurchaseFailureReason reason) {
  // The code is the reason's number plus one, so the reason numbered 0 is recorded as 1.
  history = {static_cast<int>(reason) + 1, std::string(NameOf(reason))};
  Later(Bind([this, product, reason] {
    if (listener) listener->OnPurchaseFailed(product, reason);
  }));
}

// Signs the order with the configured key and wraps it with the store's name and the order id. For
// Google Play the payload is the receipt's wire text, otherwise its App Store form.
std::string StoreController::ReceiptOf(const StoreOrder& order) const {
  const auto receipt = protocol::StoreReceipt::Sign(order, PlayFabClientAPI::Settings().storeKey);
  return protocol::ToWireText(
      UnifiedReceipt{std::string(NameOf(store)), order.orderId,
                     store == AppStore::GooglePlay ? protocol::ToWireText(receipt) : receipt.ToAppStoreData()});
}

}  // namespace platform
