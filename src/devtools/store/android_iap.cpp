/*
 * Drives store purchases from a debug screen: a chain of routines logs in, fetches the catalog and
 * opens the store, which answers through the listener methods. BuyProductID takes the buttons
 * away, and the answer comes to ProcessPurchase, which has the receipt validated on the server, or
 * to OnPurchaseFailed. Each way ends in EndBuy, which must follow the writing of purchaseResult,
 * since the next frame's ShowResult reads it. canBuy and isProceeded carry this state between the
 * callbacks and the frame code, while the switches bend the validation step.
 */
#include "devtools/store/android_iap.h"

#include <fmt/format.h>

#include <map>

#include "backend/commands/login/login_command.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/service_commands.h"
#include "backend/store/google_play_purchase.h"
#include "devtools/gui/debug_gui.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "frame/core/debug_log.h"
#include "frame/widgets/ui_manager.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace devtools {

REGISTER_COMPONENT(AndroidIAP)

namespace {

using enum IapResultCode;
using platform::Product;
using platform::PurchaseFailureReason;

constexpr const char* SuccessText = "購入完了";

struct Notice {
  const char* head;
  const char* body;
};

// Codes without a row, such as ErrorUninitialized and ErrorConnection, are legal: Create words a
// general notice for them.
const std::map<IapResultCode, Notice>& Notices() {
  static const std::map<IapResultCode, Notice> notices = {
      {ErrorPurchasingUnavailable, {"購入システムエラー", "システム内部のエラーが発生したため利用できません。"}},
      {ErrorExistingPurchasePending, {"既に購入済みです", "以前に購入されているため、キャンセルします。"}},
      {ErrorProductUnavailable, {"商品エラー", "この商品は購入できません。"}},
      {ErrorSignatureInvalid, {"レシートエラー", "レシートのシグネチャが不正なため、購入を処理できません。"}},
      {ErrorUserCancelled, {"キャンセル", "ユーザー操作によりキャンセルされました。"}},
      {ErrorPaymentDeclined, {"支払いに失敗しました", "支払時に問題が発生したため、購入に失敗しました。"}},
      {ErrorDuplicateTransaction,
       {"トランザクションの重複", "既に完了しているトランザクションが再度処理されようとしました。"}},
      {ErrorProductNotFound, {"不明な商品です", "購入した商品情報が見つかりませんでした。"}},
      {ErrorReceiptNotFound, {"レシートが見つかりません", "購入時レシートが見つかりませんでした。"}},
      {ErrorReceiptInvalid, {"無効なレシート", "無効なレシートが検出されました。"}},
      {ErrorUnknown, {"不明なエラー", "不明なエラーが発生しました。"}},
  };
  return notices;
}

/// Reads a Google Play receipt as the store front does, and logs what it found.
backend::GooglePlayPayload ReadGooglePurchase(std::string_view text) {
  // The raw text is logged ahead of the parse, so the log has it whatever FromJson makes of it.
  DebugLog::Log(fmt::format("[AndroidIAP]google purchase json -> {}", text));
  auto purchase = backend::GooglePlayPayload::FromJson(text);
  DebugLog::Log(fmt::format("Store: {}, TransactionID: {}", purchase.Store, purchase.TransactionID));
  DebugLog::Log(fmt::format("json: {}, signature: {}", purchase.PayloadData.json, purchase.PayloadData.signature));
  DebugLog::Log(ToJsonText(purchase.PayloadData.JsonData));
  return purchase;
}

}  // namespace

IapResult IapResult::Create(IapResultCode code, std::string_view productId) {
  const auto found = Notices().find(code);
  IapResult result{.resultCode = code};
  if (found != Notices().end()) {
    result.head = found->second.head;
    result.body = found->second.body;
  } else {
    // A code without a row still tells the developer which it was, as NameOf puts it into the
    // body. ProcessPurchase comes here with ErrorUninitialized.
    result.head = "不明なエラー";
    result.body = fmt::format("ハンドルされていない不明なエラーが発生しました。 code:[{}]", NameOf(code));
  }
  result.body += fmt::format("[{}]", productId);
  return result;
}

// True makes Validate confirm the purchase and report a success although the server refused the
// receipt.
bool AndroidIAP::IsForceComplete(int errorCode) {
  return errorCode == PlayFabErrorCode::ReceiptAlreadyUsed && !switches->enableAllErrorOnReceiptValidation;
}

IapResult AndroidIAP::WriteSuccessStatus() { return {.resultCode = Success, .head = SuccessText, .body = SuccessText}; }

IapResult AndroidIAP::WriteFailureStatus(const Product& product, PurchaseFailureReason reason,
                                         int /*storeSpecificError*/) {
  using enum PurchaseFailureReason;
  // The first of two lookups: the store's reason becomes a code here, and Create turns the code
  // into text. UserCancelled gives ErrorUserCancelled; a reason without a row gives ErrorUnknown.
  static const std::map<PurchaseFailureReason, IapResultCode> codes = {
      {PurchasingUnavailable, ErrorPurchasingUnavailable},
      {ExistingPurchasePending, ErrorExistingPurchasePending},
      {ProductUnavailable, ErrorProductUnavailable},
      {SignatureInvalid, ErrorSignatureInvalid},
      {UserCancelled, ErrorUserCancelled},
      {PaymentDeclined, ErrorPaymentDeclined},
      {DuplicateTransaction, ErrorDuplicateTransaction},
  };
  const auto found = codes.find(reason);
  return IapResult::Create(found != codes.end() ? found->second : ErrorUnknown, product.storeSpecificId);
}

void AndroidIAP::WhenStarted() {
  // The scene cannot name the start-up scene's camera.
  if (const auto canvas = GetNode().GetComponent<Canvas>()) canvas->SetCamera(UIManager::Instance()->UICamera());
  InitializeResultStatus();
  StartRoutine(Login());
}

void AndroidIAP::InitializeResultStatus() {
  canBuy = true;
  isProceeded = false;
  purchaseResult = {};
}

Routine AndroidIAP::Login() {
  const auto login = co_await Ask(std::make_shared<PlayFabLoginCommand>(nullptr));
  // A failure here or in the catalog request ends the chain with a log line. DrawGui then stays at
  // its initializing label, as nothing in this class starts the chain again.
  if (!login.IsSuccess()) {
    DebugLog::Log(fmt::format("[AndroidIAP]ログイン失敗 -> {}", login.ErrorCode()));
    co_return;
  }
  DebugLog::Log("[AndroidIAP]ログイン成功");
  co_await RefreshIAPItems();
}

Routine AndroidIAP::RefreshIAPItems() {
  const auto reply = co_await Ask(std::make_shared<PlayFabGetCatalogItemsCommand>(nullptr));
  if (!reply.IsSuccess()) {
    DebugLog::Log(fmt::format("[AndroidIAP]カタログ取得失敗 -> {}", reply.ErrorCode()));
    co_return;
  }
  // Must be set before InitializePurchasing, which dereferences it. It is also half of what
  // IsInitialized asks for; the controller is the other half.
  catalog = reply.response->Catalog;
  InitializePurchasing();
}

void AndroidIAP::InitializePurchasing() {
  // The catalog has just been filled, so in effect this asks whether OnInitialized has already
  // delivered a controller.
  if (IsInitialized()) return DebugLog::Log("[AndroidIAP]初期化済");
  for (const auto& item : *catalog) DebugLog::Log("[AndroidIAP] add : " + item.ItemId);
  platform::StoreController::Initialize(this, platform::AppStore::GooglePlay, *catalog);
  DebugLog::Log("[AndroidIAP]purchasing initialized.");
}

void AndroidIAP::OnInitialized(std::shared_ptr<platform::StoreController> controller) {
  storeController = std::move(controller);
  transactionHistory = storeController->History();
}

void AndroidIAP::OnInitializeFailed(platform::InitializationFailureReason reason) {
  DebugLog::Log(fmt::format("[AndroidIAP]OnInitializeFailed reason: {}", NameOf(reason)));
}

void AndroidIAP::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) DebugLog::Exception("[AndroidIAP]未初期化");
  // Comes before the request: if the store answered within InitiatePurchase, a later BeginBuy
  // would wipe out the flags that EndBuy had set, and the result would never be shown.
  BeginBuy();
  storeController->InitiatePurchase(productId);
}

// Every path returns Pending, refusals too. A purchase is closed by ConfirmPendingPurchase in
// Validate, once the server has answered.
platform::PurchaseProcessingResult AndroidIAP::ProcessPurchase(const Product& product) {
  DebugLog::Log("call processing...");
  const auto refuse = [this, &product](IapResultCode code) {
    purchaseResult = IapResult::Create(code, product.storeSpecificId);
    EndBuy();
    return platform::PurchaseProcessingResult::Pending;
  };
  if (!IsInitialized()) return refuse(ErrorUninitialized);
  if (!storeController->WithStoreSpecificID(product.storeSpecificId)) {
    DebugLog::LogWarning("[AndroidIAP]不明なプロダクトに対する購入が行われています. 購入ステータスを無視します.");
    return refuse(ErrorProductNotFound);
  }
  if (product.receipt.empty()) {
    DebugLog::LogWarning("[AndroidIAP]レシートが見つからないまま購入をしようとしています.購入ステータスを無視します.");
    // As for an unknown product: the warning above tells the two apart.
    return refuse(ErrorProductNotFound);
  }

  DebugLog::Log("[AndroidIAP]処理中のトランザクションID: " + product.transactionID);
  const auto payload = ReadGooglePurchase(product.receipt).PayloadData;
  ReceiptRequest request{product.isoCurrencyCode, product.priceInHundredths, payload.json, payload.signature};
  auto& remembered = switches->oldReceipt;
  // With the switch on, the remembered request replaces all four fields, and is then remembered
  // again. After A is bought with the switch off, purchases B and C with it on both send A's
  // receipt. The first purchase of a process has nothing to replace it and sends its own.
  if (switches->enableOldReceipt && remembered) {
    DebugLog::Log("[AndroidIAP]Overwrite old receipt!!");
    request = *remembered;
  }
  // Copied before the next line moves the request away.
  remembered = request;
  StartRoutine(Validate(product, std::move(request)));
  return platform::PurchaseProcessingResult::Pending;
}

// Both parameters are taken by value because the routine outlives the ProcessPurchase call, whose
// product is just a reference.
Routine AndroidIAP::Validate(Product product, ReceiptRequest request) {
  const auto verdict = co_await Ask(std::make_shared<PlayFabValidateGooglePlayPurchaseCommand>(
      request.currencyCode, request.price, request.receiptJson, request.signature, nullptr));
  if (verdict.IsSuccess()) {
    DebugLog::Log(fmt::format("[AndroidIAP]レシート検証成功 -> confirm:{}", switches->enableConfirm));
    // With the switch off the purchase stays unconfirmed and purchaseResult is left alone. After a
    // reset that is a Success, so ShowResult simply brings the buttons back.
    if (switches->enableConfirm) {
      storeController->ConfirmPendingPurchase(product);
      purchaseResult = WriteSuccessStatus();
    }
  } else {
    DebugLog::Log(fmt::format("[AndroidIAP]レシート検証失敗: {}", verdict.ErrorCode()));
    if (IsForceComplete(verdict.ErrorCode())) {
      DebugLog::Log(fmt::format("[AndroidIAP]エラーが発生していますが、強制的に購入を解決します -> error:{}",
                                verdict.ErrorCode()));
      // Does not look at enableConfirm: a used receipt is confirmed even with that switch off.
      storeController->ConfirmPendingPurchase(product);
      purchaseResult = WriteSuccessStatus();
    } else {
      // Built without Create, so the dialog has the server's error code as its head and no product
      // id in its body.
      purchaseResult = {ErrorReceiptInvalid, std::to_string(verdict.ErrorCode()), "AndroidIAP Error"};
    }
  }
  EndBuy();
}

void AndroidIAP::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
  // Before OnInitialized there is no controller to ask, and the member, still in its default
  // state, stands in.
  const auto& history = storeController ? storeController->History() : transactionHistory;
  DebugLog::Log(fmt::format("[AndroidIAP]OnPurchaseFailed product: {}, reason: {}, code: {}, detail: {}",
                            product.storeSpecificId, NameOf(reason), history.lastStoreSpecificErrorCode,
                            history.lastFailureDescription));
  purchaseResult = WriteFailureStatus(product, reason, history.lastStoreSpecificErrorCode);
  EndBuy();
}

void AndroidIAP::EachFrame() {
  // Runs before DrawGui because EndBuy sets canBuy along with isProceeded. On a failure ShowResult
  // clears canBuy again, so no product button is drawn beneath the dialog.
  ShowResult();
  DrawGui();
}

void AndroidIAP::ShowResult() {
  if (!isProceeded) return;
  // A success opens no dialog; it just resets the state for the next purchase.
  if (purchaseResult.resultCode == Success) return InitializeResultStatus();
  const auto reset = Bind(&AndroidIAP::InitializeResultStatus);
  // Both answers run the same reset, and until one is given canBuy stays false. isProceeded is
  // cleared below so that the next frame does not open a second dialog.
  UIPopWindow::PopCommonInstance()->StartYesNoWindow(purchaseResult.body, purchaseResult.head, reset, reset);
  canBuy = isProceeded = false;
}

void AndroidIAP::DrawGui() {
  gui->Begin();
  if (!IsInitialized()) {
    gui->Label("[AndroidIAP]初期化中...");
  } else {
    auto& flags = *switches;
    if (gui->Button(fmt::format("enableConfirm: {}", flags.enableConfirm))) flags.enableConfirm = !flags.enableConfirm;
    if (gui->Button(fmt::format("enableOldReceipt: {}", flags.enableOldReceipt)))
      flags.enableOldReceipt = !flags.enableOldReceipt;
    if (gui->Button(fmt::format("enableAllErrorOnRV: {}", flags.enableAllErrorOnReceiptValidation))) {
      flags.enableAllErrorOnReceiptValidation = !flags.enableAllErrorOnReceiptValidation;
    }
    // The choice between the two lists yields a temporary, so the loop walks a copy and reads
    // canBuy once. After a press the rest of the buttons are still drawn in this frame and are
    // gone in the next.
    for (const auto& item : canBuy ? *catalog : std::vector<protocol::CatalogItem>{}) {
      if (gui->Button("購入 : " + item.DisplayName)) BuyProductID(item.ItemId);
    }
  }
  gui->End();
}

}  // namespace devtools
