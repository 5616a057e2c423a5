#pragma once

#include "backend/store/store_adapter.h"

namespace backend {

struct ApplePayload : platform::UnifiedReceipt {
  /// Text that cannot be read gives an empty record.
  static ApplePayload FromJson(std::string_view text);
};

/// The App Store's adapter. A purchase there may wait for a parent's approval; its late result is credited, and
/// reported to nobody.
class ApplePurchase final : public StoreAdapter {
 public:
  ApplePurchase() : StoreAdapter(platform::AppStore::AppleAppStore) {}

  /// Whether a purchase has been deferred since `Init`.
  static bool NeedAskToBuy();

  void Init(Ref<IStorePurchaseEvent> inNotifier) override;
  void OnInitialized(std::shared_ptr<StoreController> controller) override;
  void OnPurchaseFailed(const Product& product, platform::PurchaseFailureReason reason) override;
  void OnDeferred(const Product& product);
  /// Only a sandbox build would simulate anything.
  void MightApplySimulateStatus() {}

 private:
  void SendReceipt(const Product& product, Verdict onVerdict) override;
  void BeginPurchase(const Product& product) override;
  void RefusePurchase(PurchaseResultCode code, const Product*) override { NotifyPurchaseResult(code, nullptr); }
  void EndPurchase(PurchaseResultCode code, const Product& product, int apiErrorCode) override;

  bool isPurchasing = false;
};

}  // namespace backend
