/*
 * Stands in for a store by answering at once, without contacting one.
 */
#include "backend/store/dummy_purchase.h"

namespace backend {

void DummyPurchase::InitializePurchasing(const std::vector<CatalogItem>&) {
  // The first call succeeds with a null controller; a repeat is refused until `isInitialized` is
  // cleared.
  if (!std::exchange(isInitialized, true)) return notifier->OnInitPurchasingSuccess(nullptr);
  notifier->OnInitPurchasingFailed(PurchaseResultExtensions::CreateResult(PurchaseResultCode::ErrorAlreadyInitialized));
}

void DummyPurchase::OnPurchaseFailed(const Product& product, platform::PurchaseFailureReason) {
  // With no controller there is no history to ask, so the code is 0.
  const int storeCode = storeController ? storeController->History().lastStoreSpecificErrorCode : 0;
  notifier->OnPurchaseFailed(&product,
                             PurchaseResultExtensions::CreateResult(PurchaseResultCode::ErrorUnknown, {}, storeCode));
}

}  // namespace backend
