#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/ref.h"
#include "protocol/operations.h"
#include "protocol/store_receipt.h"

namespace platform {

class StoreController;
class StoreSheet;

/// Decides the form of the receipts.
enum class AppStore { GooglePlay, AppleAppStore };
enum class PurchaseProcessingResult { Complete, Pending };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown, Unknown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

/// A consumable of the store.
struct Product {
  std::string storeSpecificId;
  std::string title;
  bool availableToPurchase = false;
  std::string isoCurrencyCode;
  int priceInHundredths = 0;
  /// Both are empty unless a purchase waits to be confirmed.
  std::string receipt, transactionID;

  /// Such as "¥120" or "1.99 USD".
  std::string LocalizedPriceString() const;
};

/// What the store last said of a failure.
struct TransactionHistory {
  int lastStoreSpecificErrorCode = 0;
  std::string lastFailureDescription;
};

class IStoreListener {
 public:
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  /// A purchase answered with `Pending` is delivered again at each start until it has been confirmed.
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  /// The store lasts for as long as the controller is kept.
  virtual void OnInitialized(std::shared_ptr<StoreController> controller) = 0;

 protected:
  ~IStoreListener() = default;
};

/// A test store that charges nothing. It asks on a sheet of its own, signs receipts that the back end accepts, and
/// keeps unconfirmed purchases in the data folder. The listener hears of everything in a later frame.
class StoreController final : public engine::Tracked {
 public:
  /// Offers one product per item; one without a real price is unavailable.
  static void Initialize(engine::Ref<IStoreListener> listener, AppStore store,
                         const std::vector<protocol::CatalogItem>& items);
  ~StoreController() override;

  const std::vector<Product>& Products() const { return products; }
  /// Null for an id that the store was not started with.
  const Product* WithStoreSpecificID(std::string_view id) const;
  const TransactionHistory& History() const { return history; }

  void InitiatePurchase(const std::string& productId);
  void ConfirmPendingPurchase(const Product& product);
  /// Hands the listener every purchase that has not been confirmed, as each start does.
  void DeliverPendingPurchases();

  /// Makes purchases wait for a parent's approval, which counts as given when they are next delivered.
  void SetSimulateAskToBuy(bool value) { simulateAskToBuy = value; }
  void RegisterPurchaseDeferredListener(engine::Action<const Product&> action) { onDeferred = std::move(action); }

 private:
  StoreController(engine::Ref<IStoreListener> listener, AppStore store);

  void Buy(const Product& product);
  void Deliver(const protocol::StoreOrder& order);
  void Fail(const Product& product, PurchaseFailureReason reason);
  std::string ReceiptOf(const protocol::StoreOrder& order) const;

  engine::Ref<IStoreListener> listener;
  AppStore store;
  std::vector<Product> products;
  TransactionHistory history;
  engine::Ref<StoreSheet> sheet;
  bool simulateAskToBuy = false;
  engine::Action<const Product&> onDeferred;
};

/// The outer form of both stores' receipts.
struct UnifiedReceipt {
  std::string Store, TransactionID, Payload;
  FIELDS(Store, TransactionID, Payload)
};

}  // namespace platform
