#pragma once

#include "backend/store/store_adapter.h"

namespace backend {

/// The adapter of a build without a store: it logs in, and sells nothing.
class DummyPurchase final : public StoreAdapter {
 public:
  DummyPurchase() : StoreAdapter({}) {}

  void GetProducts() override { notifier->OnGetProductsSuccess({}); }
  void InitializePurchasing(const std::vector<CatalogItem>& products) override;
  void Purchase(const std::string&) override {}
  PurchaseProcessingResult ValidatePurchase(Ref<StoreController>, const Product&) override {
    return PurchaseProcessingResult::Pending;
  }
  void OnRestoreStart() override {}
  void OnPurchaseFailed(const Product& product, platform::PurchaseFailureReason reason) override;

 private:
  void SendReceipt(const Product&, Verdict) override {}
};

}  // namespace backend
