#pragma once

#include <optional>

#include "backend/store/store_interfaces.h"
#include "frame/core/singleton_behaviour.h"

namespace backend {

class RestoreStateMachine;

/// The game's store front. The title starts it, and the shop buys through it, one purchase at a time.
/// It keeps callbacks until they are replaced, so `Bind` them.
class PurchaseManager : public SingletonBehaviour<PurchaseManager>, public IStorePurchaseEvent, public IRestoreEvent {
 public:
  using FailureAction = Action<const PurchaseResult&>;

  /// None until the store has started.
  const std::optional<std::vector<CatalogItem>>& Catalog() const { return catalog; }
  /// Whether the start or a purchase is under way.
  bool IsProcessing() const { return isProcessing; }
  void SetIsProcessing(bool value) { isProcessing = value; }
  bool IsProduction() const { return true; }
  bool IsLastPurchaseProduct(std::string_view productId) const { return productId == lastPurchaseProductId; }

  /// Purchases left unconfirmed by an earlier start are then credited without a word.
  void Init(Action<> onSuccess, FailureAction onError);
  /// By `onSuccess` the back end has credited it; the mirror's balances are the caller's to refresh.
  void Purchase(const std::string& productId, Action<const Product&> onSuccess, FailureAction onError);
  void Restore(Action<> onSuccess, Action<> onFailed);
  void Reset();

  void OnLoginSuccess(const LoginResult&) override { storePurchase->GetProducts(); }
  void OnLoginFailed(const PurchaseResult& error) override { OnInitPurchasingFailed(error); }
  void OnGetProductsSuccess(const GetCatalogItemsResult& result) override;
  void OnGetProductsFailed(const PurchaseResult& error) override { OnInitPurchasingFailed(error); }
  void OnInitPurchasingSuccess(StoreController* storeController) override;
  void OnInitPurchasingFailed(const PurchaseResult& reason) override;
  void OnPurchaseSuccess(const Product& product) override;
  void OnPurchaseFailed(const Product* product, const PurchaseResult& error) override;
  void OnRestoreSuccess() override { callbacks.onRestoreSuccess(); }
  void OnRestoreFailed() override { callbacks.onRestoreFailed(); }

 private:
  struct Callbacks {
    Action<> onInitSuccess;
    FailureAction onInitFailed;
    Action<const Product&> onPurchaseSuccess;
    FailureAction onPurchaseFailed;
    Action<> onRestoreSuccess, onRestoreFailed;
  };

  std::shared_ptr<IStorePurchase> storePurchase;
  std::optional<std::vector<CatalogItem>> catalog;
  bool isProcessing = false;
  std::string lastPurchaseProductId;
  Ref<RestoreStateMachine> restoreStateMachine;
  Callbacks callbacks;
};

}  // namespace backend
