/*
 * Drives the start of the store as a chain of callbacks: login, catalog, store, then
 * `onInitSuccess`. A failure at any of these steps ends in `OnInitPurchasingFailed`. Purchases and
 * restores are handed on to the adapter and the state machine, whose answers come back here and go
 * to the kept callbacks.
 */
#include "backend/store/purchase_manager.h"

#include "backend/store/google_play_purchase.h"
#include "backend/store/restore_state_machine.h"
#include "engine/scene/component_type.h"

namespace backend {

REGISTER_COMPONENT(PurchaseManager)

void PurchaseManager::Init(Action<> onSuccess, FailureAction onError) {
  lastPurchaseProductId.clear();
  callbacks.onInitSuccess = std::move(onSuccess);
  callbacks.onInitFailed = std::move(onError);

  const auto adapter = std::make_shared<GooglePlayPurchase>();
  storePurchase = adapter;
  restoreStateMachine = RestoreStateMachine::AddComponent(GetNode(), adapter.get(), this);
  restoreStateMachine->Init();

  // Must come before `Login`, which reports to the notifier that this call sets.
  storePurchase->Init(this);
  // Set before `Login`, since a login refused at once clears it again during that call.
  isProcessing = true;
  storePurchase->Login();
}

void PurchaseManager::OnGetProductsSuccess(const GetCatalogItemsResult& result) {
  catalog = result.Catalog;
  storePurchase->InitializePurchasing(*catalog);
}

void PurchaseManager::OnInitPurchasingSuccess(StoreController*) {
  // Cleared before the callback, which may start a purchase and set it anew. The other result
  // handlers keep the same order.
  isProcessing = false;
  // The machine is started first, so that `onInitSuccess` may already ask for a restore.
  restoreStateMachine->Play();
  callbacks.onInitSuccess();
}

void PurchaseManager::OnInitPurchasingFailed(const PurchaseResult& reason) {
  isProcessing = false;
  callbacks.onInitFailed(reason);
}

void PurchaseManager::Purchase(const std::string& productId, Action<const Product&> onSuccess, FailureAction onError) {
  lastPurchaseProductId = productId;
  callbacks.onPurchaseSuccess = std::move(onSuccess);
  callbacks.onPurchaseFailed = std::move(onError);
  isProcessing = true;
  if (storePurchase) return storePurchase->Purchase(productId);
  // Before `Init` and after `Reset` there is no adapter, and the purchase fails through the same
  // callback as any other.
  OnPurchaseFailed(nullptr, PurchaseResultExtensions::CreateResult(PurchaseResultCode::ErrorUninitialized));
}

void PurchaseManager::OnPurchaseSuccess(const Product& product) {
  isProcessing = false;
  callbacks.onPurchaseSuccess(product);
}

void PurchaseManager::OnPurchaseFailed(const Product*, const PurchaseResult& error) {
  isProcessing = false;
  callbacks.onPurchaseFailed(error);
}

void PurchaseManager::Restore(Action<> onSuccess, Action<> onFailed) {
  callbacks.onRestoreSuccess = std::move(onSuccess);
  callbacks.onRestoreFailed = std::move(onFailed);
  if (!restoreStateMachine) return OnRestoreFailed();
  restoreStateMachine->ChangeState(RestoreState::WaitingValidation);
}

// Goes back to the state before `Init`: no catalog, no callbacks, and a later `Purchase` or
// `Restore` fails at once.
void PurchaseManager::Reset() {
  callbacks = {};
  storePurchase = nullptr;
  if (const auto machine = std::exchange(restoreStateMachine, nullptr)) machine->DestroyComponentImmediate();
  isProcessing = false;
  lastPurchaseProductId.clear();
  catalog.reset();
}

}  // namespace backend
