#include "platform/web/page_painter.h"

#include <linebreak.h>

#include <cmath>

namespace platform {

using namespace engine;

namespace {

// In ems.
constexpr float LineHeight = 1.3f;
constexpr float Descent = 0.27f;
constexpr int BoldWeight = 600;

Rect RectOf(const litehtml::position& place) {
  return {static_cast<float>(place.x), static_cast<float>(place.y), static_cast<float>(place.width),
          static_cast<float>(place.height)};
}

Color ColorOf(litehtml::web_color color) {
  const auto share = [](litehtml::byte channel) { return static_cast<float>(channel) / 255; };
  return {share(color.red), share(color.green), share(color.blue), share(color.alpha)};
}

/// Shows its value. It cannot be typed into.
class InputElement final : public litehtml::html_tag {
 public:
  using html_tag::html_tag;

  void draw(litehtml::uint_ptr canvas, int x, int y, const litehtml::position* clip) override {
    html_tag::draw(canvas, x, y, clip);
    const auto document = get_document();
    const litehtml::position place(m_pos.x + x, m_pos.y + y, m_pos.width, m_pos.height);
    document->container()->draw_text(canvas, get_attr("value", ""), get_font(),
                                     get_color("color", /*inherited=*/true, document->get_def_color()), place);
  }
};

}  // namespace

litehtml::uint_ptr PagePainter::create_font(const char*, int size, int weight, litehtml::font_style, unsigned,
                                            litehtml::font_metrics* metrics) {
  const Typeface& typeface = typefaces.emplace_back(Typeface{static_cast<float>(size), weight >= BoldWeight});
  if (metrics) {
    metrics->height = static_cast<int>(std::ceil(typeface.size * LineHeight));
    metrics->descent = static_cast<int>(typeface.size * Descent);
    metrics->ascent = metrics->height - metrics->descent;
    metrics->x_height = size / 2;
    metrics->draw_spaces = true;
  }
  return typefaces.size();
}

int PagePainter::text_width(const char* text, litehtml::uint_ptr font) {
  const Typeface& typeface = TypefaceOf(font);
  layout.Shape(text, /*readTags=*/false, typeface.isBold ? FontWeight::Bold : FontWeight::Regular, "en");
  float ems = 0;
  for (const auto& character : layout.Characters()) ems += character.advance;
  return static_cast<int>(std::lround(ems * typeface.size));
}

/// The library may end a line after any word, so a word here is whatever must stay together.
void PagePainter::split_text(const char* text, const std::function<void(const char*)>& onWord,
                             const std::function<void(const char*)>& onSpace) {
  const std::string_view bytes = text;
  std::string breaks(bytes.size(), 0);
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text), bytes.size(), nullptr, breaks.data());

  std::string word;
  const auto endWord = [&] {
    if (!word.empty()) onWord(std::exchange(word, {}).c_str());
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (std::string_view(" \t\r\n\f").find(bytes[i]) != bytes.npos) {
      endWord();
      onSpace(std::string(1, bytes[i]).c_str());
      continue;
    }
    word += bytes[i];
    if (breaks[i] == LINEBREAK_ALLOWBREAK) endWord();
  }
  endWord();
}

void PagePainter::draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                            const litehtml::position& place) {
  if (*text == '\0') return;
  const Typeface& typeface = TypefaceOf(font);
  const PagePiece word{RectOf(place), ColorOf(color), text, typeface.size, typeface.isBold};

  // The words of a line become one piece.
  PagePiece* const last = pieces.empty() ? nullptr : &pieces.back();
  if (last && last->box.y == word.box.y && last->box.Max().x == word.box.x && last->color == word.color &&
      last->fontSize == word.fontSize && last->isBold == word.isBold) {
    last->text += word.text;
    last->box.width += word.box.width;
  } else {
    pieces.push_back(word);
  }
}

void PagePainter::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
  Fill(marker.pos, marker.color);
}

void PagePainter::draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) {
  Fill(background.clip_box, background.color);
}

void PagePainter::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                               bool) {
  const auto& [left, top, right, bottom] = std::tie(borders.left, borders.top, borders.right, borders.bottom);
  const auto edge = [this](const litehtml::border& border, const litehtml::position& strip) {
    if (border.style > litehtml::border_style_hidden) Fill(strip, border.color);
  };
  edge(left, {place.x, place.y, left.width, place.height});
  edge(top, {place.x, place.y, place.width, top.width});
  edge(right, {place.right() - right.width, place.y, right.width, place.height});
  edge(bottom, {place.x, place.bottom() - bottom.width, place.width, bottom.width});
}

void PagePainter::Fill(const litehtml::position& place, litehtml::web_color color) {
  if (color.alpha > 0 && place.width > 0 && place.height > 0) pieces.push_back({RectOf(place), ColorOf(color)});
}

litehtml::element::ptr PagePainter::create_element(const char* tag, const litehtml::string_map&,
                                                   const litehtml::document::ptr& document) {
  return std::string_view(tag) == "input" ? std::make_shared<InputElement>(document) : nullptr;
}

void PagePainter::get_client_rect(litehtml::position& client) const {
  client = {0, 0, static_cast<int>(viewSize.x), static_cast<int>(viewSize.y)};
}

void PagePainter::get_media_features(litehtml::media_features& media) const {
  media = {};
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = static_cast<int>(viewSize.x);
  media.height = media.device_height = static_cast<int>(viewSize.y);
}

}  // namespace platform
