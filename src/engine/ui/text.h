#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {

class TextLayout;

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Shows UTF-8 text in its rectangle. It understands `<br>`, `<color=name|#RRGGBB|#RRGGBBAA>`, `</color>` and
/// `<sprite=Atlas/Name>`; anything else is shown as written. The measuring functions lay it out when called.
class Text : public Graphic, public HasPreferredSize {
 public:
  Text();
  ~Text() override;

  /// Chooses the forms of Han characters and the rules of wrapping: "ja", "ko", "zh-TW", "zh-CN" or "en".
  static void SetLanguage(std::string_view languageTag);

  const std::string& GetText() const { return text; }
  /// The text as the player reads it, without the tags that rich text reads.
  std::string ShownText() const;
  /// Copies into the buffer that it has, so a changing number allocates nothing.
  void SetText(std::string_view value);

  /// The size that was asked for; see `FittedFontSize`.
  float FontSize() const { return fontSize; }
  void SetFontSize(float value) { Change(fontSize, value); }
  /// Units added between lines, which otherwise stand 1.3 font sizes apart.
  float LineSpacing() const { return lineSpacing; }
  void SetWrap(bool value) { Change(wrap, value); }
  /// Lowers the size, down to `minFontSize`, until the text fits its rectangle.
  void SetShrinkToFit(bool value) { Change(shrinkToFit, value); }
  /// Off for what the player typed: tags are then shown as written.
  void SetRichText(bool value) { Change(richText, value); }

  int LineCount();
  float FittedFontSize();
  /// Whether it reaches beyond its rectangle or breaks a word in two, even after shrinking.
  bool Overflows();
  /// Without wrapping or shrinking.
  float PreferredWidth() override;
  float PreferredHeight() override;
  /// Where a caret before that byte of the text stands, from the start of its line.
  float CaretOffset(std::size_t byteIndex);

 private:
  std::uint32_t MeshStamp() const override;
  void BuildMesh(GraphicMesh& mesh) override;
  /// `outline` in shares of the font size, and the colour that it is drawn in; without one, the letters themselves.
  void AddGlyphs(GraphicMesh& mesh, Vector2 offset, std::optional<float> outline, Color outlineTint = {});
  void AddIcons(GraphicMesh& mesh);

  const TextLayout& LaidOut();
  /// Breaks the lines for a font size, and answers whether they fit with every word whole.
  bool WrapAt(float size);
  bool IsTooLarge() const;
  float BlockHeight(float size) const;
  /// Where a character's baseline starts, in the node's space.
  Vector2 PenOf(std::size_t character) const;

  std::string text;
  float fontSize = 28;
  float minFontSize = 14;
  float lineSpacing = 0;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  bool shrinkToFit = false;
  bool richText = true;
  bool bold = true;
  Color outlineColor = Color::Black;
  /// In units, up to a sixth of the font size.
  float outlineWidth = 0;
  /// How far below the text a second copy of its outline lies.
  float shadow = 0;
  /// A narrower outline between the outline and the letters, so that a text of any colour reads over any ground: a
  /// light ring inside a dark outline stands out on the dark, the outline on the light. 0 draws none.
  Color ringColor = Color::White;
  float ringWidth = 0;
  FIELDS_WITH(Graphic, text, fontSize, minFontSize, lineSpacing, align, wrap, shrinkToFit, richText, bold, outlineColor,
              outlineWidth, shadow, ringColor, ringWidth)

  std::unique_ptr<TextLayout> layout;
  std::optional<std::uint32_t> shapedStamp;
  std::optional<Vector2> wrappedSize;
  float fittedSize = 0;
  bool splitsWord = false;
};

}  // namespace engine
