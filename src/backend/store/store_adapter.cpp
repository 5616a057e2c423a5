/*
 * Carries out the steps common to the stores: login, catalog, start, purchase and validation, each
 * reporting to `notifier`. A purchase coming from the store goes through `ValidatePurchase`, where
 * a subclass's `SendReceipt` asks the back end, and the verdict ends in `EndPurchase`. The
 * purchase is confirmed to the store only after it counts as credited. During a restore
 * `isRestoring` turns results away from the notifier, and they shrink `restoreDictionary` instead.
 */
#include "backend/store/store_adapter.h"

#include "backend/commands/login/login_command.h"
#include "backend/commands/service_commands.h"

namespace backend {
namespace {

using enum PurchaseResultCode;
using platform::InitializationFailureReason;
using platform::PurchaseFailureReason;

PurchaseResult ResultOf(PurchaseResultCode code, int apiErrorCode = 0) {
  return PurchaseResultExtensions::CreateResult(code, {}, apiErrorCode);
}

template <class Reason>
PurchaseResult ResultOf(Reason reason, const std::map<Reason, PurchaseResultCode>& codes) {
  // A reason missing from the table becomes `ErrorUnknown`, so the player still sees a number,
  // 19900000.
  return ResultOf(codes.contains(reason) ? codes.at(reason) : ErrorUnknown);
}

}  // namespace

PurchaseResult StoreAdapter::CreateResultFromFailureReason(InitializationFailureReason reason) {
  using enum InitializationFailureReason;
  return ResultOf(reason, {{PurchasingUnavailable, ErrorPurchasingUnavailable},
                           {NoProductsAvailable, ErrorProductNotFound},
                           {AppNotKnown, ErrorAppNotKnown}});
}

PurchaseResult StoreAdapter::CreateResultFromFailureReason(PurchaseFailureReason reason) {
  using enum PurchaseFailureReason;
  return ResultOf(reason, {{PurchasingUnavailable, ErrorPurchasingUnavailable},
                           {ExistingPurchasePending, ErrorExistingPurchasePending},
                           {ProductUnavailable, ErrorProductUnavailable},
                           {SignatureInvalid, ErrorSignatureInvalid},
                           {UserCancelled, ErrorUserCancelled},
                           {PaymentDeclined, ErrorPaymentDeclined},
                           {DuplicateTransaction, ErrorDuplicateTransaction}});
}

void StoreAdapter::Init(Ref<IStorePurchaseEvent> inNotifier) {
  notifier = inNotifier;
  storeController = nullptr;
  isLoggedIn = isInitialized = isRestoring = false;
  // False from the moment a login is sent until it fails, so that two cannot run at once.
  canLogIn = true;
  restoreDictionary.clear();
}

void StoreAdapter::Login() {
  // Asked before `canLogIn`, which stays false after a success; the other order would report a
  // finished login as one still running.
  if (isLoggedIn) return notifier->OnLoginFailed(ResultOf(ErrorAlreadyInitialized));
  if (!canLogIn) return notifier->OnLoginFailed(ResultOf(ErrorInitializing));
  canLogIn = false;
  SendForOutcome<PlayFabLoginCommand>([this](const PlayFabLoginResponse& login) {
    if (login.IsSuccess()) {
      isLoggedIn = true;
      notifier->OnLoginSuccess(*login.loginResult);
    } else {
      // A failed login may be tried again.
      canLogIn = true;
      notifier->OnLoginFailed(ResultOf(ErrorInitializeFailed, login.ErrorCode()));
    }
  });
}

void StoreAdapter::GetProducts() {
  SendForOutcome<PlayFabGetCatalogItemsCommand>([this](const PlayFabGetCatalogItemsResponse& catalog) {
    if (catalog.IsSuccess()) return notifier->OnGetProductsSuccess(*catalog.response);
    notifier->OnGetProductsFailed(ResultOf(ErrorReceiveCatalog, catalog.ErrorCode()));
  });
}

void StoreAdapter::InitializePurchasing(const std::vector<CatalogItem>& products) {
  if (isInitialized) return notifier->OnInitPurchasingFailed(ResultOf(ErrorAlreadyInitialized));
  StoreController::Initialize(this, store, products);
  // Set without waiting for the store's answer, so a second start is refused meanwhile. Until
  // `OnInitialized` the controller is null and `Purchase` is still refused.
  isInitialized = true;
}

void StoreAdapter::OnInitialized(std::shared_ptr<StoreController> controller) {
  storeController = std::move(controller);
  // Set here too, because the store may answer from within `Initialize`, before that function has
  // set it.
  isInitialized = true;
  notifier->OnInitPurchasingSuccess(storeController.get());
}

void StoreAdapter::OnInitializeFailed(InitializationFailureReason reason) {
  notifier->OnInitPurchasingFailed(CreateResultFromFailureReason(reason));
}

void StoreAdapter::Purchase(const std::string& productId) {
  if (!storeController) return RefusePurchase(ErrorUninitialized, nullptr);
  const Product* const product = storeController->WithStoreSpecificID(productId);
  if (product && product->availableToPurchase) return BeginPurchase(*product);
  // A null product was not found; one that is known but not for sale is unavailable.
  RefusePurchase(product ? ErrorProductUnavailable : ErrorProductNotFound, product);
}

PurchaseProcessingResult StoreAdapter::ProcessPurchase(const Product& product) {
  ValidatePurchase(storeController.get(), product);
  // The purchase stays open at the store, whatever the validation found so far. Only
  // `ConfirmPendingPurchase` closes it.
  return PurchaseProcessingResult::Pending;
}

PurchaseProcessingResult StoreAdapter::ValidatePurchase(Ref<StoreController> controller, const Product& product) {
  if (!isInitialized) {
    EndPurchase(ErrorUninitialized, product, 0);
  } else if (!isLoggedIn) {
    EndPurchase(ErrorInitializeFailed, product, 0);
  } else if (product.receipt.empty()) {
    EndPurchase(ErrorReceiptNotFound, product, 0);
  } else {
    // The product is captured by value, since the verdict may come after the caller's reference
    // has gone.
    SendReceipt(product, [this, controller, product](const BaseResponse& verdict) {
      // Some refusals count as credited too: `IsForceComplete` picks them by error code, and the
      // purchase is then confirmed and ends as `Success`.
      const bool isCredited = verdict.IsSuccess() || IsForceComplete(verdict.ErrorCode());
      if (isCredited && controller) controller->ConfirmPendingPurchase(product);
      EndPurchase(isCredited ? Success : ErrorReceiptInvalid, product, verdict.ErrorCode());
    });
  }
  return PurchaseProcessingResult::Pending;
}

void StoreAdapter::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  // Does not look at `isRestoring`, so a failure reported by the store reaches the notifier during
  // a restore as well.
  notifier->OnPurchaseFailed(&product, CreateResultFromFailureReason(reason));
}

void StoreAdapter::NotifyPurchaseResult(PurchaseResultCode code, const Product* product, int apiErrorCode) {
  if (isRestoring) {
    // Any result strikes the product off, a refusal as much as a success: the restore waits for
    // answers, not for credits.
    if (product) restoreDictionary.erase(product->transactionID);
  } else if (code == Success) {
    // `Success` needs a product, as it is dereferenced here; a failure may come with null.
    notifier->OnPurchaseSuccess(*product);
  } else {
    notifier->OnPurchaseFailed(product, ResultOf(code, apiErrorCode));
  }
}

void StoreAdapter::OnRestoreStart() {
  restoreDictionary.clear();
  // Set before the loop, because a validation can end at once and must not reach the notifier.
  isRestoring = true;
  if (!storeController) return;
  for (const Product& product : storeController->Products()) {
    // No receipt means nothing to validate, and an entry for it would only hold up the restore.
    if (product.receipt.empty()) continue;
    // Entered before validating. If the result comes during that call, an entry made afterwards
    // would never be erased and the restore would time out.
    restoreDictionary[product.transactionID] = product;
    ValidatePurchase(storeController.get(), product);
  }
}

}  // namespace backend
