#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/http.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace platform {

class PageScripts;
class WebPage;

/// A small browser inside the interface. It loads http and https pages, scrolls them, follows their links and runs the
/// scripts that it is handed. It runs none of a page's own, and fetches no pictures or style sheets.
class WebViewObject final : public engine::Component, public engine::PointerClickHandler {
 public:
  using TextAction = engine::Action<const std::string&>;

  /// None is called inside a call to the view.
  struct Callbacks {
    /// A script has called `messageHandler.postMessage`, or gone to a "game:" address.
    TextAction onMessage;
    TextAction onError;
    TextAction onHttpError;
    /// With exactly the address that was asked for, unless the server redirected.
    TextAction onLoaded;
  };

  WebViewObject();
  ~WebViewObject() override;

  /// Starts afresh, without a page.
  void Init(Callbacks inCallbacks);
  /// In the device's pixels, from the screen's edges. The view moves with its node afterwards.
  void SetMargins(int left, int top, int right, int bottom);
  void SetVisibility(bool isVisible);
  bool GetVisibility() const;

  /// Drops a load that is under way.
  void LoadURL(const std::string& url);
  /// From 0 to 100.
  int Progress() const { return page && !loading ? 100 : 0; }
  /// A script's error goes to the log.
  void EvaluateJS(const std::string& script);
  void ClearCookies();

  void OnPointerClick(const engine::PointerEvent& event) override;

 private:
  void EachFrame() override;
  void WhenDisabled() override { CancelLoad(); }

  void CancelLoad();
  void OnResponse(const std::string& url, const engine::HttpResponse& response);
  void Paint();

  engine::Ref<engine::ScrollView> view;
  /// Inactive originals of what a page is painted with.
  engine::Ref<engine::Text> plainText, boldText;
  engine::Ref<engine::Image> box;
  FIELDS(view, plainText, boldText, box)

  Callbacks callbacks;
  std::optional<engine::Http::RequestId> loading;
  std::unique_ptr<WebPage> page;
  std::unique_ptr<PageScripts> scripts;
};

}  // namespace platform
