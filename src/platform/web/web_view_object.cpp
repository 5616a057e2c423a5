/*
 * Fetches a page over HTTP, lays it out as a `WebPage` and paints it as cloned text and box nodes
 * inside a scroll view. `LoadURL` starts a request and `OnResponse` swaps in the new page with the
 * `PageScripts` built on it. From then on `EachFrame` advances the scripts, repaints when the page
 * asks, follows a web address that a script goes to and hands on its messages. The page and its
 * scripts are present or absent together, and a failed load leaves both as they were.
 */
#include "platform/web/web_view_object.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/service/playfab_client_api.h"
#include "platform/web/page_scripts.h"
#include "platform/web/web_page.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::size_t MaxPageBytes = 1 << 20;

Vector2 SizeOf(PixelSize size) { return {static_cast<float>(size.width), static_cast<float>(size.height)}; }

// The node must sit below a canvas, as the result of the lookup is used unchecked.
std::optional<Vector2> ToLocal(const Node& node, Vector2 screenPoint) {
  return node.GetComponentInParent<Canvas>()->ScreenToLocal(node, screenPoint);
}

}  // namespace

REGISTER_COMPONENT(WebViewObject)

WebViewObject::WebViewObject() = default;
// Defined here because the header only declares `WebPage` and `PageScripts`, and the owning
// pointers need the whole types to delete them.
WebViewObject::~WebViewObject() = default;

void WebViewObject::Init(Callbacks inCallbacks) {
  CancelLoad();
  scripts.reset();
  page.reset();
  callbacks = std::move(inCallbacks);
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
  const PixelSize native = Screen::NativeSize();
  // Margins come in native pixels, while the canvas works in the current resolution: at 540 wide
  // on a 1080 native screen, a margin of 100 becomes 50.
  const float scale = static_cast<float>(Screen::Width()) / static_cast<float>(native.width);
  const auto min = ToLocal(GetNode(), SizeOf({left, bottom}) * scale);
  const auto max = ToLocal(GetNode(), SizeOf({native.width - right, native.height - top}) * scale);
  const Rect own = GetRect().LocalRect();
  if (min && max) view->GetRect().SetOffsets(*min - own.Min(), *max - own.Max());
}

void WebViewObject::SetVisibility(bool isVisible) { view->GetNode().SetActive(isVisible); }
bool WebViewObject::GetVisibility() const { return view->GetNode().IsActiveSelf(); }

void WebViewObject::LoadURL(const std::string& url) {
  CancelLoad();
  HttpRequest request{.url = url, .maxReplyBytes = MaxPageBytes};
  if (const auto& language = PlayFabClientAPI::Settings().language) {
    request.headers.emplace_back(protocol::LanguageHeader, language());
  }
  // The address is captured by value because the reply comes after this call has returned.
  loading = Http::Send(request, Bind([this, url](const HttpResponse& response) { OnResponse(url, response); }));
}

void WebViewObject::CancelLoad() {
  // The id is cleared as it is taken, so a second call does nothing.
  if (loading) Http::Cancel(*std::exchange(loading, std::nullopt));
}

void WebViewObject::OnResponse(const std::string& url, const HttpResponse& response) {
  loading.reset();
  // Status 0 is tested first, so that it reports the error's text and not the digits of a status.
  if (response.status == 0) return callbacks.onError(response.error);
  if (!response.IsOk()) return callbacks.onHttpError(std::to_string(response.status));

  const std::string reached = response.isRedirected ? response.url : url;
  // The old scripts were built on the old page, so they go before it does.
  scripts.reset();
  page = std::make_unique<WebPage>(reached, response.body, view->Viewport()->Size());
  scripts = std::make_unique<PageScripts>(*page);
  Paint();
  view->SetVerticalPosition(1);
  callbacks.onLoaded(reached);
}

void WebViewObject::EvaluateJS(const std::string& script) {
  if (scripts) scripts->Evaluate(script);
}

void WebViewObject::ClearCookies() {
  if (scripts) scripts->ClearCookies();
}

void WebViewObject::EachFrame() {
  if (!scripts) return;
  scripts->Advance(Time::Delta());
  if (page->NeedsPainting()) Paint();
  if (const std::string destination = scripts->TakeDestination(); IsWebUrl(destination)) LoadURL(destination);
  for (const std::string& message : scripts->TakeMessages()) callbacks.onMessage(message);
}

void WebViewObject::OnPointerClick(const PointerEvent& event) {
  const auto point = ToLocal(view->Content()->GetNode(), event.position);
  if (!page || !point) return;
  const Rect sheet = view->Content()->LocalRect();
  // The canvas counts y upwards and the page downwards from its top. With the sheet's left at -200
  // and top at 0, a click at (-150, -30) is (50, 30) on the page.
  if (const auto link = page->LinkAt({point->x - sheet.x, sheet.Max().y - point->y})) scripts->Click(*link);
}

void WebViewObject::Paint() {
  Node& sheet = view->Content()->GetNode();
  for (const auto& old : sheet.Children()) old->DestroyImmediate();
  view->Content()->SetSizeDelta({0, page->Height()});

  for (const PagePiece& piece : page->Paint()) {
    Ref<Graphic> graphic;
    if (piece.text.empty()) {
      graphic = Clone(box, sheet);
    } else {
      const auto line = Clone(piece.isBold ? boldText : plainText, sheet);
      line->SetText(piece.text);
      line->SetFontSize(piece.fontSize);
      graphic = line;
    }
    graphic->SetColor(piece.color);
    graphic->GetRect().SetAnchoredPosition({piece.box.x, -piece.box.y});
    // The layout rounds each word's width, so a line may come out a little wider.
    graphic->GetRect().SetSizeDelta(piece.box.Size() + Vector2{piece.fontSize, 0});
    // The originals are inactive, and so are their clones until this.
    graphic->GetNode().SetActive(true);
  }
}

}  // namespace platform
