#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frame/vocabulary.h"

namespace engine {
class Canvas;
}

namespace platform {
class WebViewObject;
}

namespace backend {

/// What is known of the loaded page.
struct WebInfo {
  /// The address as the page itself reported it, and as the view did.
  std::optional<std::string> Url, Load;
  std::optional<std::string> UserAgent;
  std::map<std::string, std::string> Cookie;

  bool IsLoaded() const { return Url && Url == Load; }
  void Clear() { *this = {}; }
  /// Takes in a page's report: "WebInfo[url:...][ua:...][cookie:...]".
  void Read(std::string_view report);
};

/// In the device's pixels, from the screen's edges.
struct WebViewMargin {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;

  /// The margins with which a view covers the rectangle.
  static WebViewMargin Create(const RectTransform& rect, Canvas& canvas);
};

/// Opens pages in a web view as the game wants them: never from a cache, hidden until they have loaded, and with the
/// game's scripts run in them. A window owns one while it shows a page.
class WebViewController final : public Tracked {
 public:
  using InfoAction = Action<const WebInfo&>;
  using TextAction = Action<const std::string&>;

  static constexpr float ReloadSeconds = 2;

  /// The domains whose links stay in the view, as the body of a script's array. This game has none.
  static std::string GetInternalLinkDomainListStr() { return {}; }

  WebViewController(Ref<platform::WebViewObject> view, WebViewMargin margin) { Initialize(view, margin); }
  /// Only the first call counts.
  void Initialize(Ref<platform::WebViewObject> view, WebViewMargin margin);

  void Open(const std::string& url, bool autoReload, const std::string& evaluateJSString);
  /// With `limitInternalLink`, links are reported as events and open in the device's browser.
  void Open(const std::string& url, InfoAction onSuccess, TextAction onFailure, InfoAction onLoad, TextAction onEvent,
            std::string addEvaluateJSString, bool limitInternalLink);
  void LoadUrl(const std::string& url);
  void Close();
  void Release();

  /// From 0 to 100.
  int Progress() const;
  bool IsSupported() const { return true; }

  // What the view calls.
  void ReceiveMessage(const std::string& msg);
  void ErrorMessage(const std::string& msg);
  void OnLoaded(const std::string& url);

 private:
  /// What one `Open` was given.
  struct Request {
    InfoAction onSuccess;
    TextAction onFailure;
    InfoAction onLoad;
    TextAction onEvent;
    std::string addEvaluateJSString;
  };

  Routine ReloadAfterPause(std::string url, std::string script);

  bool initialized = false;
  bool isClosed = false;
  Ref<platform::WebViewObject> webViewObject;
  WebInfo webInfo;
  Request request;
  /// Only this address, once loaded, shows the view.
  std::string targetUrl;
  bool limitInternalLink = false;
  Routine reload;
};

}  // namespace backend
