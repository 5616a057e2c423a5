#pragma once

#include <map>

#include "backend/contract/records.h"
#include "backend/store/purchase_result.h"
#include "frame/vocabulary.h"
#include "platform/store/store_controller.h"

namespace backend {

using platform::Product;
using platform::PurchaseProcessingResult;
using platform::StoreController;

/// What a store adapter reports.
class IStorePurchaseEvent {
 public:
  virtual void OnLoginSuccess(const LoginResult& result) = 0;
  virtual void OnLoginFailed(const PurchaseResult& error) = 0;
  virtual void OnGetProductsSuccess(const GetCatalogItemsResult& result) = 0;
  virtual void OnGetProductsFailed(const PurchaseResult& error) = 0;
  /// The controller is null without a store.
  virtual void OnInitPurchasingSuccess(StoreController* storeController) = 0;
  virtual void OnInitPurchasingFailed(const PurchaseResult& reason) = 0;
  virtual void OnPurchaseSuccess(const Product& product) = 0;
  /// The product is null when it was not found.
  virtual void OnPurchaseFailed(const Product* product, const PurchaseResult& error) = 0;

 protected:
  ~IStorePurchaseEvent() = default;
};

/// One store, as the purchase manager drives it. The first four are its start, in order.
class IStorePurchase {
 public:
  virtual void Init(Ref<IStorePurchaseEvent> notifier) = 0;
  virtual void Login() = 0;
  virtual void GetProducts() = 0;
  virtual void InitializePurchasing(const std::vector<CatalogItem>& products) = 0;
  virtual void Purchase(const std::string& productId) = 0;
  virtual PurchaseProcessingResult ValidatePurchase(Ref<StoreController> storeController, const Product& product) = 0;

 protected:
  ~IStorePurchase() = default;
};

/// An adapter's side of validating again what the store still holds.
class IRestoreImpl {
 public:
  /// Those not yet answered, by transaction id.
  virtual const std::map<std::string, Product>& GetValidationProducts() const = 0;
  virtual void OnRestoreStart() = 0;
  virtual void OnRestoreFinish(bool isSuccess) = 0;

 protected:
  ~IRestoreImpl() = default;
};

class IRestoreEvent {
 public:
  virtual void OnRestoreSuccess() = 0;
  virtual void OnRestoreFailed() = 0;

 protected:
  ~IRestoreEvent() = default;
};

}  // namespace backend
