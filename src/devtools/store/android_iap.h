#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_boot.h"
#include "frame/vocabulary.h"
#include "platform/store/store_controller.h"

namespace devtools {

class DebugGui;

/// The harness's own account of a purchase; its numbers are not the store front's.
enum class IapResultCode : std::int32_t {
  Success = 0,
  ErrorUninitialized = 1,
  ErrorInitializing = 2,
  ErrorConnection = 3,
  ErrorPurchasingUnavailable = 4,
  ErrorExistingPurchasePending = 5,
  ErrorProductUnavailable = 6,
  ErrorSignatureInvalid = 7,
  ErrorUserCancelled = 8,
  ErrorPaymentDeclined = 9,
  ErrorDuplicateTransaction = 10,
  ErrorProductNotFound = 11,
  ErrorReceiptNotFound = 12,
  ErrorReceiptInvalid = 13,
  ErrorUnknown = 14,
};

struct IapResult {
  IapResultCode resultCode = IapResultCode::Success;
  std::string head;
  std::string body;

  /// The notice of a failure, its text ending in the product's id.
  static IapResult Create(IapResultCode code, std::string_view productId);
};

/// A developer's harness for store purchases, the only thing in its scene: it logs in, reads the catalog, starts the
/// store, and shows a button per product and three switches that provoke what the store front must survive: a
/// validated purchase that is never confirmed, an old receipt sent again, and a used receipt taken as an error.
/// Each result is reported in the shared dialog.
class AndroidIAP final : public Component, public platform::IStoreListener {
 public:
  /// The last validation request that was sent.
  struct ReceiptRequest {
    std::string currencyCode;
    int price = 0;
    std::string receiptJson;
    std::string signature;
  };
  struct Switches {
    bool enableConfirm = true;
    bool enableOldReceipt = false;
    bool enableAllErrorOnReceiptValidation = false;
    std::optional<ReceiptRequest> oldReceipt;
  };
  /// They last as long as the process, like the store.
  static inline PerBoot<Switches> switches;

  /// A used receipt counts as a purchase that was credited before, unless the switch says otherwise.
  static bool IsForceComplete(int errorCode);
  static IapResult WriteSuccessStatus();
  /// The store's own error code plays no part in the notice.
  static IapResult WriteFailureStatus(const platform::Product& product, platform::PurchaseFailureReason reason,
                                      int storeSpecificError = 0);

  bool IsInitialized() const { return storeController && catalog; }
  bool CanBuy() const { return canBuy; }
  const IapResult& Result() const { return purchaseResult; }
  void BuyProductID(const std::string& productId);

  void OnInitializeFailed(platform::InitializationFailureReason reason) override;
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& product) override;
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override;
  void OnInitialized(std::shared_ptr<platform::StoreController> controller) override;

 private:
  void WhenStarted() override;
  void EachFrame() override;

  Routine Login();
  Routine RefreshIAPItems();
  void InitializePurchasing();
  Routine Validate(platform::Product product, ReceiptRequest request);
  void ShowResult();
  void DrawGui();
  void InitializeResultStatus();
  void BeginBuy() { canBuy = isProceeded = false; }
  void EndBuy() { canBuy = isProceeded = true; }

  Ref<DebugGui> gui;
  FIELDS(gui)

  std::shared_ptr<platform::StoreController> storeController;
  platform::TransactionHistory transactionHistory;
  std::optional<std::vector<protocol::CatalogItem>> catalog;
  bool canBuy = true;
  bool isProceeded = false;
  IapResult purchaseResult;
};

}  // namespace devtools
