#pragma once

#include <litehtml/litehtml.h>

#include <utility>

#include "engine/text/text_layout.h"
#include "platform/web/web_page.h"

namespace platform {

/// Measures and "draws" for the HTML library, by listing pieces. It knows one typeface, plain colours and solid
/// borders.
class PagePainter final : public litehtml::document_container {
 public:
  /// In a view whose CSS pixels are layout units.
  static constexpr int DefaultFontSize = 26;

  explicit PagePainter(engine::Vector2 viewSize) : viewSize(viewSize) {}

  std::vector<PagePiece> TakePieces() { return std::exchange(pieces, {}); }

  litehtml::uint_ptr create_font(const char* face, int size, int weight, litehtml::font_style style,
                                 unsigned decoration, litehtml::font_metrics* metrics) override;
  int text_width(const char* text, litehtml::uint_ptr font) override;
  void split_text(const char* text, const std::function<void(const char*)>& onWord,
                  const std::function<void(const char*)>& onSpace) override;
  void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& place) override;
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
  void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                    bool isRoot) override;
  litehtml::element::ptr create_element(const char* tag, const litehtml::string_map& attributes,
                                        const litehtml::document::ptr& document) override;
  void get_client_rect(litehtml::position& client) const override;
  void get_media_features(litehtml::media_features& media) const override;

  int pt_to_px(int points) const override { return points * DefaultFontSize / 12; }
  int get_default_font_size() const override { return DefaultFontSize; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  void delete_font(litehtml::uint_ptr) override {}
  void load_image(const char*, const char*, bool) override {}
  void get_image_size(const char*, const char*, litehtml::size&) override {}
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(std::string&, litehtml::text_transform) override {}
  void import_css(std::string&, const std::string&, std::string&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_language(std::string&, std::string&) const override {}

 private:
  struct Typeface {
    float size;
    bool isBold;
  };

  /// Handles count from 1.
  const Typeface& TypefaceOf(litehtml::uint_ptr font) const { return typefaces.at(font - 1); }
  void Fill(const litehtml::position& place, litehtml::web_color color);

  engine::Vector2 viewSize;
  std::vector<Typeface> typefaces;
  engine::TextLayout layout;
  std::vector<PagePiece> pieces;
};

}  // namespace platform
