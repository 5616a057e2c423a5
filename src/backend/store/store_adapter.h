#pragma once

#include "backend/commands/queue/communication_manager.h"
#include "backend/store/store_interfaces.h"

namespace backend {

/// What the stores' adapters do alike: log in, read the catalog, start the store, and confirm a purchase only once the
/// back end has credited it. Each step reports once, however often the queue tries it.
class StoreAdapter : public Tracked, public IStorePurchase, public IRestoreImpl, public platform::IStoreListener {
 public:
  static PurchaseResult CreateResultFromFailureReason(platform::InitializationFailureReason reason);
  static PurchaseResult CreateResultFromFailureReason(platform::PurchaseFailureReason reason);
  /// Whether a refused receipt was in fact credited before.
  static bool IsForceComplete(int playFabErrorCode) { return playFabErrorCode == PlayFabErrorCode::ReceiptAlreadyUsed; }

  void Init(Ref<IStorePurchaseEvent> inNotifier) override;
  void Login() override;
  void GetProducts() override;
  void InitializePurchasing(const std::vector<CatalogItem>& products) override;
  void Purchase(const std::string& productId) override;
  PurchaseProcessingResult ValidatePurchase(Ref<StoreController> controller, const Product& product) override;

  const std::map<std::string, Product>& GetValidationProducts() const override { return restoreDictionary; }
  void OnRestoreStart() override;
  void OnRestoreFinish(bool) override { isRestoring = false; }

  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  PurchaseProcessingResult ProcessPurchase(const Product& product) override;
  void OnPurchaseFailed(const Product& product, platform::PurchaseFailureReason reason) override;
  void OnInitialized(std::shared_ptr<StoreController> controller) override;

 protected:
  using Verdict = Action<const BaseResponse&>;

  explicit StoreAdapter(platform::AppStore store) : store(store) {}

  /// Has the back end judge the product's receipt.
  virtual void SendReceipt(const Product& product, Verdict onVerdict) = 0;
  virtual void BeginPurchase(const Product& product) { storeController->InitiatePurchase(product.storeSpecificId); }
  /// For a purchase that could not begin.
  virtual void RefusePurchase(PurchaseResultCode code, const Product* product) { NotifyPurchaseResult(code, product); }
  /// For a purchase that has come to its end.
  virtual void EndPurchase(PurchaseResultCode code, const Product& product, int apiErrorCode) {
    NotifyPurchaseResult(code, &product, apiErrorCode);
  }
  /// During a restore it only ticks the product off.
  void NotifyPurchaseResult(PurchaseResultCode code, const Product* product, int apiErrorCode = 0);

  /// Queues a command, for its final response only.
  template <class Command, class... Args>
  void SendForOutcome(Action<typename Command::Response> onOutcome, Args&&... args) {
    const auto command = std::make_shared<Command>(std::forward<Args>(args)..., nullptr);
    command->SetAnswer(Bind([onOutcome](const typename Command::Response& response) {
      // A command that is cancelled before it has ever failed has no outcome.
      if (response.IsSuccess() || response.ErrorCode() != 0) onOutcome(response);
    }));
    CommunicationManager::Instance()->Send(command);
  }

  bool isInitialized = false;
  bool isRestoring = false;
  Ref<IStorePurchaseEvent> notifier;
  std::shared_ptr<StoreController> storeController;

 private:
  platform::AppStore store;
  bool isLoggedIn = false;
  bool canLogIn = true;
  std::map<std::string, Product> restoreDictionary;
};

}  // namespace backend
