#pragma once

#include <memory>

#include "ui/dialogs/common/pop_window_base.h"

namespace backend {
class WebViewController;
}

namespace platform {
class WebViewObject;
}

namespace ui {

/// The in-app browser: a dialog around a web page. Reach it through `UIWebViewWindow`.
class WebViewWindow : public PopWindowBase {
 public:
  void OpenTerms();
  void OpenPrivacy();
  void OpenCommercialPage();
  void OpenFundSettlementPage();
  void OpenCredit();
  void OpenNotes();
  /// Fills in the player's id, the device, its system and the game's version.
  void OpenSupportForm();
  /// The address may be relative to the back end's. The script runs in each page that loads.
  void OpenCommon(std::string_view text, std::string_view url, std::string evaluateJSString = {});

  /// Opening a page forgets it, so register it afterwards.
  void RegisterCallbackWhenWindowIsClosed(Action<> callback) { callbackWhenWindowIsClosed = std::move(callback); }
  void ShowCloseButton();
  /// Also turns taps on the background off.
  void HideCloseButton();

  void OpenWindow() override;
  void CloseWindow() override;

 private:
  void OpenPage(int titleTextId, std::string_view url, std::string script = {});
  void OnClosed() override;

  Ref<platform::WebViewObject> webViewObject;
  FIELDS_WITH(PopWindowBase, webViewObject)

  /// Only while a page is open.
  std::shared_ptr<backend::WebViewController> webViewController;
  std::string pageUrl, pageScript;
  Action<> callbackWhenWindowIsClosed;
};

/// Holds the one web-view window.
class UIWebViewWindow {
 public:
  /// Made on first use, and brought to the front on every use.
  static Ref<WebViewWindow> WebViewWindowInstance();
  static void DestroyWebViewWindow();
};

}  // namespace ui
