#include "platform/web/web_page.h"

#include <litehtml/url.h>

#include <algorithm>

#include "platform/web/page_painter.h"

namespace platform {

using namespace engine;

namespace {

/// What a browser assumes of a page without styles.
constexpr const char* BrowserStyles = R"(
  html, body, div, p, h1, h2, h3, h4, ul, ol, dl, dt, dd, hr, form, section, article, header, footer, main, nav,
  blockquote, pre { display: block }
  head, title, meta, link, style, script, template { display: none }
  html { position: relative; color: #000 }
  body { margin: 0.5em }
  p, ul, ol, dl, h1, h2, h3, h4, blockquote, pre { margin-top: 1em; margin-bottom: 1em }
  h1, h2, h3, h4, b, strong, th { font-weight: bold }
  h1 { font-size: 1.6em }
  h2 { font-size: 1.3em }
  ul, ol, dd, blockquote { padding-left: 1.5em }
  ul { list-style-type: disc }
  ol { list-style-type: decimal }
  li { display: list-item }
  br { display: block }
  hr { border-top: 1px solid #888 }
  pre { white-space: pre-wrap }
  table { display: table }
  thead, tbody { display: table-row-group }
  tr { display: table-row }
  td, th { display: table-cell }
  a { color: #00e }
  input { display: inline-block; width: 12em; height: 1.4em; border: 1px solid #888 }
)";

}  // namespace

struct WebPage::Document {
  Document(const std::string& html, Vector2 viewSize) : painter(viewSize), viewSize(viewSize) {
    context.load_master_stylesheet(BrowserStyles);
    tree = litehtml::document::createFromUTF8(html.c_str(), &painter, &context);
    tree->render(static_cast<int>(viewSize.x));
  }

  int NumberOf(const litehtml::element::ptr& element) {
    const auto number = std::ranges::find(numbered, element) - numbered.begin();
    if (number == std::ssize(numbered)) numbered.push_back(element);
    return static_cast<int>(number);
  }

  PagePainter painter;
  Vector2 viewSize;
  litehtml::context context;
  litehtml::document::ptr tree;
  std::vector<litehtml::element::ptr> numbered;
};

WebPage::WebPage(std::string url, const std::string& html, Vector2 viewSize)
    : url(std::move(url)), document(std::make_unique<Document>(html, viewSize)) {}

WebPage::~WebPage() = default;

std::string WebPage::Resolve(const std::string& reference) const {
  return litehtml::resolve(litehtml::url(url), litehtml::url(reference)).string();
}

std::vector<PagePiece> WebPage::Paint() {
  needsPainting = false;
  const litehtml::position whole(0, 0, static_cast<int>(document->viewSize.x), static_cast<int>(Height()));
  document->tree->draw(0, 0, 0, &whole);
  return document->painter.TakePieces();
}

float WebPage::Height() const { return std::max(static_cast<float>(document->tree->height()), document->viewSize.y); }

std::vector<int> WebPage::Select(const std::string& selector) {
  std::vector<int> found;
  for (const auto& element : document->tree->root()->select_all(selector)) found.push_back(document->NumberOf(element));
  return found;
}

std::optional<int> WebPage::LinkAt(Vector2 point) {
  const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
  for (auto element = document->tree->root()->get_element_by_point(x, y, x, y); element; element = element->parent()) {
    if (std::string_view(element->get_tagName()) == "a" && element->get_attr("href"))
      return document->NumberOf(element);
  }
  return std::nullopt;
}

std::optional<std::string> WebPage::Attribute(int element, const std::string& name) const {
  const char* const value = document->numbered.at(element)->get_attr(name.c_str());
  return value ? std::optional<std::string>(value) : std::nullopt;
}

void WebPage::SetAttribute(int element, const std::string& name, const std::string& value) {
  document->numbered.at(element)->set_attr(name.c_str(), value.c_str());
  needsPainting = true;
}

}  // namespace platform
