/*
 * Drives a web view through a page's life. `Open` stores the callbacks and a time-stamped target
 * address, and `LoadUrl` starts the load with the view hidden. When the view reports the load,
 * `OnLoaded` injects the scripts and shows the view if the address is the target. The scripts
 * answer through `ReceiveMessage`, which sorts page reports from other messages, while errors go
 * to `ErrorMessage` and may start a delayed reload. `Close` ends a page but keeps the view;
 * `Release` lets the view go.
 */
#include "backend/bridges/web_view_controller.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "engine/assets/http.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "frame/core/debug_log.h"
#include "platform/web/web_view_object.h"

namespace backend {
namespace {

constexpr std::string_view ReportPrefix = "WebInfo";
/// In the error of a load that the browser itself has cancelled.
constexpr std::string_view CancelledLoad = "NSURLErrorDomain Code=-999";

// Defines `Game.call`, which the other scripts use. Without a `messageHandler` the message travels
// as a navigation to a `game:` address.
constexpr const char* BridgeScript = R"(window.Game = {
  call: function (message) {
    if (window.messageHandler) window.messageHandler.postMessage(message);
    else window.location = 'game:' + message;
  }
};)";

// An uncalled function: `OnLoaded` appends the array of domains as its argument. It drops each
// link's `target` and turns clicks on outside links into messages. A leading `game:` is cut from
// the link because the fallback in `Game.call` adds one itself.
constexpr const char* LinkScript = R"((function (internalDomains) {
  function isInternal(address) {
    var host = /^[httpsfile]+:\/{2,3}([0-9a-z.\-:]+?):?[0-9]*?\//i.exec(address);
    return host !== null && internalDomains.indexOf(host[1]) >= 0;
  }
  Array.prototype.forEach.call(document.querySelectorAll('a[href]'), function (link) {
    link.removeAttribute('target');
    if (isInternal(link.href)) return;
    link.addEventListener('click', function (event) {
      event.preventDefault();
      Game.call(link.href.replace(/^game:/, ''));
    });
  });
}))";

// Must start with `ReportPrefix` and keep the bracketed form that `WebInfo::Read` takes apart.
constexpr const char* InfoScript =
    "Game.call('WebInfo[url:' + document.URL + '][ua:' + navigator.userAgent + '][cookie:' + document.cookie + ']');";

/// Adds the local time to the query, so that no cache has the page.
std::string Stamped(std::string url) {
  // The stamp goes before any fragment, and a question mark inside the fragment does not count as
  // a query. So `page#top` becomes `page?STAMP#top`, and `page?a=1` becomes `page?a=1&STAMP`.
  const std::size_t fragment = std::min(url.find('#'), url.size());
  const char joint = url.find('?') < fragment ? '&' : '?';
  const std::tm now = fmt::localtime(std::chrono::system_clock::to_time_t(Time::UtcNow()));
  return url.insert(fragment, fmt::format("{}{:%Y%m%d%H%M%S}", joint, now));
}

// Adds to the map, where a repeated name takes the later value. Cookie attributes and pieces
// without `=` are skipped: `a=1;path=/;b=2` yields only the two cookies.
void ReadCookies(std::string text, std::map<std::string, std::string>& cookies) {
  constexpr std::string_view Attributes[] = {"path", "expires", "max-age", "domain", "secure", "httponly"};
  std::ranges::replace_if(
      text, [](char c) { return c == '&' || c == ','; }, ';');
  for (const std::string_view piece : Split(text, ';')) {
    const auto parts = Split(piece, '=');
    if (parts.size() < 2 || std::ranges::count(Attributes, ToLower(Trim(parts[0]))) > 0) continue;
    cookies[std::string(parts[0])] = parts[1];
  }
}

void OpenInBrowserIfAddress(const std::string& text) {
  // The pattern's matcher recurses, and a page chooses the text.
  constexpr std::size_t LongestOrigin = 300;
  static const std::regex origin(R"(^[httpsfile]+:/{2,3}[0-9a-z.:-]+?:?[0-9]*?/)", std::regex::icase);
  const std::string start = text.substr(0, LongestOrigin);
  std::smatch found;
  if (!std::regex_search(start, found, origin)) return;
  // Only the origin is lowercased, since the rest of an address may depend on its case. The
  // pattern is anchored at the start, so the match's length is also where the rest begins in the
  // full text.
  const std::string address = ToLower(found.str()) + text.substr(found.length());
  // The pattern also matches schemes such as `file`, so this check has the last word.
  if (IsWebUrl(address)) Device::OpenUrl(address);
}

}  // namespace

void WebInfo::Read(std::string_view report) {
  while (true) {
    const std::size_t open = report.find('[');
    const std::size_t close = report.find(']', open);
    // Also ends the loop when no `[` is left, because a search from `npos` finds nothing.
    if (close == report.npos) return;
    const std::string_view part = report.substr(open + 1, close - open - 1);
    report.remove_prefix(close + 1);

    // Cut at the first colon only, so an address keeps its own colons.
    const std::string value(part.substr(part.find(':') + 1));
    if (part.starts_with("url:")) Url = value;
    if (part.starts_with("load:")) Load = value;
    if (part.starts_with("ua:")) UserAgent = value;
    if (part.starts_with("cookie:")) ReadCookies(value, Cookie);
  }
}

// The rectangle is measured upwards from the bottom, so the top margin is what remains above its
// upper edge. Margins are then scaled from the game's resolution to the device's: 30 on a screen
// 1080 wide becomes 60 when the native width is 2160. An edge beyond the screen counts as zero.
WebViewMargin WebViewMargin::Create(const RectTransform& rect, Canvas& canvas) {
  const Rect box = canvas.ScreenRectOf(rect);
  const PixelSize screen = Screen::Size(), native = Screen::NativeSize();
  const auto scaled = [](float margin, int nativeSize, int size) {
    return static_cast<int>(
        std::lrint(static_cast<float>(nativeSize) / static_cast<float>(size) * std::max(0.f, margin)));
  };
  return {scaled(box.x, native.width, screen.width),
          scaled(static_cast<float>(screen.height) - box.Max().y, native.height, screen.height),
          scaled(static_cast<float>(screen.width) - box.Max().x, native.width, screen.width),
          scaled(box.y, native.height, screen.height)};
}

void WebViewController::Initialize(Ref<platform::WebViewObject> view, WebViewMargin margin) {
  // Set even when the view is null, so a later call cannot supply one.
  if (std::exchange(initialized, true)) return;
  webViewObject = view;
  if (!view) return;
  view->Init({.onMessage = Bind(&WebViewController::ReceiveMessage),
              .onError = Bind(&WebViewController::ErrorMessage),
              .onHttpError = Bind(&WebViewController::ErrorMessage),
              .onLoaded = Bind(&WebViewController::OnLoaded)});
  view->SetMargins(margin.Left, margin.Top, margin.Right, margin.Bottom);
  view->SetVisibility(false);
}

void WebViewController::Open(const std::string& url, bool autoReload, const std::string& evaluateJSString) {
  const auto onFailure = [this, url, autoReload, evaluateJSString](const std::string& error) {
    if (!autoReload || error.find(CancelledLoad) != error.npos) return;
    reload.Stop();
    // Replaces any reload that still waits, so failures in a row do not pile up.
    webViewObject->StartRoutine(reload = ReloadAfterPause(url, evaluateJSString));
  };
  Open(url, nullptr, onFailure, nullptr, nullptr, evaluateJSString, /*limitInternalLink=*/false);
}

// Takes its strings by value because it resumes long after the call that started it.
Routine WebViewController::ReloadAfterPause(std::string url, std::string script) {
  co_await Seconds(ReloadSeconds);
  DebugLog::Log("Auto Reloaded:" + url);
  Open(url, /*autoReload=*/true, script);
}

void WebViewController::Open(const std::string& url, InfoAction onSuccess, TextAction onFailure, InfoAction onLoad,
                             TextAction onEvent, std::string addEvaluateJSString, bool limitsLinks) {
  if (!webViewObject) return;
  reload.Stop();
  targetUrl = Stamped(url);
  // Stored before the load starts, so whatever the view reports next reaches the new callbacks.
  request = {onSuccess, onFailure, onLoad, onEvent, std::move(addEvaluateJSString)};
  isClosed = false;
  limitInternalLink = limitsLinks;
  DebugLog::LogFormat("WebView Open[{}]", targetUrl);
  LoadUrl(targetUrl);
}

// Called directly, it leaves `targetUrl` as it was, so a page at another address stays hidden
// after loading.
void WebViewController::LoadUrl(const std::string& url) {
  if (!webViewObject) return;
  webViewObject->LoadURL(url);
  webViewObject->SetVisibility(false);
}

void WebViewController::OnLoaded(const std::string& url) {
  DebugLog::Log("WebView Load: " + url);
  webInfo.Clear();
  if (!webViewObject) return;
  // Has to run first: the link handlers and the page's report both call `Game`.
  webViewObject->EvaluateJS(BridgeScript);
  if (limitInternalLink)
    webViewObject->EvaluateJS(fmt::format("{}([{}]);", LinkScript, GetInternalLinkDomainListStr()));
  webViewObject->EvaluateJS(InfoScript);
  if (!request.addEvaluateJSString.empty()) webViewObject->EvaluateJS(request.addEvaluateJSString);
  // The other half, `Url`, comes from the page's report. `IsLoaded` holds once the two agree.
  webInfo.Load = url;
  // The comparison includes the time stamp, so a redirect to another address leaves the view
  // hidden. A load that finishes after `Close` does too.
  if (url == targetUrl && !isClosed) webViewObject->SetVisibility(true);
}

void WebViewController::ReceiveMessage(const std::string& msg) {
  // Cookies are the last field of a report, so cutting there keeps them out of the log.
  DebugLog::LogFormat("WebView Message[{}]", msg.substr(0, msg.find("[cookie:")));
  if (!request.addEvaluateJSString.empty()) DebugLog::Log("EvaluateJSString" + request.addEvaluateJSString);

  if (msg.starts_with(ReportPrefix)) {
    webInfo.Read(msg);
    return (webInfo.IsLoaded() ? request.onSuccess : request.onLoad)(webInfo);
  }
  // The action may drop this controller.
  const bool opensLinks = limitInternalLink;
  request.onEvent(msg);
  // Uses only the local copy and the message, never a member, for the reason above.
  if (opensLinks) OpenInBrowserIfAddress(msg);
}

void WebViewController::ErrorMessage(const std::string& msg) {
  DebugLog::LogFormat("WebView Error[{}]", msg);
  request.onFailure(msg);
}

void WebViewController::Close() {
  // Keeps a load still under way from showing the view again.
  isClosed = true;
  request = {};
  reload.Stop();
  if (!webViewObject) return;
  webViewObject->ClearCookies();
  webViewObject->SetVisibility(false);
}

// Neither hides the view nor clears its cookies, so a visible page needs `Close` first.
// `initialized` stays true, which means this controller cannot be given another view.
void WebViewController::Release() {
  webViewObject = nullptr;
  webInfo.Clear();
  request = {};
  reload.Stop();
  limitInternalLink = false;
}

int WebViewController::Progress() const { return webViewObject ? webViewObject->Progress() : 0; }

}  // namespace backend
