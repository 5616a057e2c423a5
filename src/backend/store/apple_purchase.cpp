/*
 * Adds deferred purchases to the common store adapter. `isPurchasing` marks a purchase begun here
 * that has no result yet, and the file-wide `needAskToBuy` remembers that one was deferred.
 * `EndPurchase` weighs both to decide whether a result is reported.
 */
#include "backend/store/apple_purchase.h"

#include "backend/commands/service_commands.h"
#include "engine/core/field_values.h"
#include "engine/core/per_boot.h"

namespace backend {
namespace {

PerBoot<bool> needAskToBuy;

}  // namespace

ApplePayload ApplePayload::FromJson(std::string_view text) {
  return {TryFromJsonText<UnifiedReceipt>(text).value_or(UnifiedReceipt())};
}

bool ApplePurchase::NeedAskToBuy() { return *needAskToBuy; }

void ApplePurchase::Init(Ref<IStorePurchaseEvent> inNotifier) {
  StoreAdapter::Init(inNotifier);
  isPurchasing = *needAskToBuy = false;
}

void ApplePurchase::OnInitialized(std::shared_ptr<StoreController> controller) {
  // Registered before the base class announces success, so the listener is in place when the game
  // may start buying.
  controller->RegisterPurchaseDeferredListener(Bind(&ApplePurchase::OnDeferred));
  StoreAdapter::OnInitialized(std::move(controller));
}

void ApplePurchase::BeginPurchase(const Product& product) {
  isPurchasing = true;
  StoreAdapter::BeginPurchase(product);
}

void ApplePurchase::SendReceipt(const Product& product, Verdict onVerdict) {
  SendForOutcome<PlayFabValidateIOSReceiptCommand>(onVerdict, product.isoCurrencyCode, product.priceInHundredths,
                                                   ApplePayload::FromJson(product.receipt).Payload);
}

void ApplePurchase::OnPurchaseFailed(const Product& product, platform::PurchaseFailureReason reason) {
  // Goes through `EndPurchase`, unlike the base class, so that the mark of the running purchase is
  // cleared. Only the code is kept; the notice is built again later.
  EndPurchase(CreateResultFromFailureReason(reason).resultCode, product, 0);
}

void ApplePurchase::OnDeferred(const Product& product) {
  *needAskToBuy = true;
  EndPurchase(PurchaseResultCode::ErrorAskToBuy, product, 0);
}

void ApplePurchase::EndPurchase(PurchaseResultCode code, const Product& product, int apiErrorCode) {
  // The mark is used up by the first result. A deferred purchase first reports `ErrorAskToBuy`;
  // when its approval arrives the mark is false and `needAskToBuy` true, so nothing is reported.
  const bool forceNotify = std::exchange(isPurchasing, false);
  // A restore always passes, since `NotifyPurchaseResult` must strike the product off its list.
  if (isRestoring || forceNotify || !NeedAskToBuy()) NotifyPurchaseResult(code, &product, apiErrorCode);
}

}  // namespace backend
