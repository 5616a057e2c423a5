/*
 * Shows web pages in one shared dialog. Each page opener looks up a title and an address and ends
 * in `OpenCommon`, which stores the address and the script before it opens the dialog.
 * `OpenWindow` prepares the controller and loads the stored page from the fade-in's callback.
 * Closing gives up the controller first, and `OnClosed` then runs the callback that was registered
 * for the page.
 */
#include "ui/dialogs/web/web_view_window.h"

#include "backend/bridges/web_view_controller.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/save/models.h"
#include "engine/core/per_boot.h"
#include "engine/device/device.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "frame/boot/app_version.h"
#include "frame/widgets/ui_manager.h"
#include "platform/service/playfab_client_api.h"
#include "platform/web/web_view_object.h"
#include "ui/dialogs/web/form_script.h"
#include "ui/toolkit/transitions/simple_window_transition.h"

namespace ui {
namespace {

PerBoot<Ref<WebViewWindow>> webViewWindowPanel;

RowPtr<MasterGameParameter> Parameter() { return MasterLoader::LoadGameParameter(); }

}  // namespace

REGISTER_COMPONENT(WebViewWindow)

void WebViewWindow::OpenTerms() { OpenPage(TextId::WebViewTerms, Parameter()->urlTerms); }
void WebViewWindow::OpenPrivacy() { OpenPage(TextId::WebViewPrivacy, Parameter()->urlPrivacy); }
void WebViewWindow::OpenCommercialPage() { OpenPage(TextId::WebViewCommercialPage, Parameter()->urlCommercialPage); }
void WebViewWindow::OpenCredit() { OpenPage(TextId::WebViewCredit, Parameter()->urlCredit); }
void WebViewWindow::OpenNotes() { OpenPage(TextId::WebViewNotes, Parameter()->urlNotes); }

void WebViewWindow::OpenFundSettlementPage() {
  OpenPage(TextId::WebViewFundSettlementPage, Parameter()->urlFundSettlementPage);
}

void WebViewWindow::OpenSupportForm() {
  const auto form = Parameter();
  // Each pair holds the id of a form element, which comes from the master data, and the value to
  // enter there.
  OpenPage(TextId::WebViewSupportForm, form->urlSupportForm,
           ScriptThatFills({{form->supportFormIdPlayerId, LocalModelLoader::Instance().Player()->PlayerId()},
                            {form->supportFormIdTerminalName, Device::Model()},
                            {form->supportFormIdOs, Device::OperatingSystem()},
                            {form->supportFormIdVersion, AppVersion::GetAppVersion()}}));
}

void WebViewWindow::OpenPage(int titleTextId, std::string_view url, std::string script) {
  OpenCommon(MasterLoader::GetLocalizedText(titleTextId), url, std::move(script));
}

void WebViewWindow::OpenCommon(std::string_view text, std::string_view url, std::string evaluateJSString) {
  pageUrl = platform::PlayFabClientAPI::ResolveUrl(url);
  pageScript = std::move(evaluateJSString);
  // Otherwise a callback registered for the previous page would run when this one closes.
  callbackWhenWindowIsClosed = nullptr;
  Open(/*titleTextId=*/0);
  titleText->SetText(text);
}

void WebViewWindow::OpenWindow() {
  // The margin is worked out from the view's rectangle and canvas only when a controller is made.
  // Opening again without closing reuses both.
  if (!webViewController) {
    const auto margin = backend::WebViewMargin::Create(webViewObject->GetRect(), *GetComponentInParent<Canvas>());
    webViewController = std::make_shared<backend::WebViewController>(webViewObject, margin);
  }
  windowTransition->BeginFadeIn(Bind([this] {
    // The field is checked when the callback runs, not when the fade starts, because the
    // controller may be gone by then.
    if (webViewController) webViewController->Open(pageUrl, /*autoReload=*/true, pageScript);
  }));
}

void WebViewWindow::CloseWindow() {
  // The transition would ignore the fade-out, and leave the window open without its page.
  if (windowTransition->InTransition()) return;
  // Emptying the field first means the controller is closed once, and the next opening makes a new
  // one with a fresh margin.
  if (const auto controller = std::exchange(webViewController, nullptr)) controller->Close();
  PopWindowBase::CloseWindow();
}

void WebViewWindow::OnClosed() {
  PopWindowBase::OnClosed();
  // Taken out before the call, so it runs once and may itself open a page and register a new
  // callback.
  callbackWhenWindowIsClosed.Take()();
}

void WebViewWindow::ShowCloseButton() { closeButton->GetNode().SetActive(true); }

void WebViewWindow::HideCloseButton() {
  closeButton->GetNode().SetActive(false);
  DeactiveCloseByOffscreen();
}

Ref<WebViewWindow> UIWebViewWindow::WebViewWindowInstance() {
  Ref<WebViewWindow>& window = *webViewWindowPanel;
  // A window that exists but is not initialized is replaced too.
  if (!window || !window->IsInitialized()) {
    const auto widgets = UIManager::Instance();
    window = widgets->CreateUIWidget<WebViewWindow>(widgets->PopupContainer());
    window->Init();
  }
  window->GetNode().SetAsLastSibling();
  return window;
}

void UIWebViewWindow::DestroyWebViewWindow() {
  // The shared reference is emptied before the window goes, so a later request makes a new one.
  const auto window = std::exchange(*webViewWindowPanel, nullptr);
  if (!window) return;
  window->Destroy();
  UIManager::Instance()->DestroyUIWidget(window);
}

}  // namespace ui
