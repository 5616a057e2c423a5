#pragma once

#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/text/font.h"

namespace engine {

/// A text with its tags read, its glyphs chosen and its lines broken. Lengths are in ems, so one shaping serves every
/// font size. It keeps its buffers from one text to the next.
class TextLayout {
 public:
  struct Character {
    std::size_t byteIndex = 0;
    /// None outside colour tags.
    std::optional<Color> color;
    /// The address of the sprite that stands in its place; it points into the text.
    std::string_view icon;
    float advance = 0;
    /// Set by `Wrap`.
    int line = 0;
    float x = 0;
  };

  static constexpr float IconWidth = 1.25f;
  /// Of the width, the least that a wrapped text's last line should fill: a shorter one, such as a lone kana and its
  /// full stop, takes the last words of the line before it as long as that line stays the longer.
  static constexpr float ShortestLastLine = 0.25f;

  /// The text as it reads on screen: without its tags, "<br>" as a line break and U+FFFC where an icon stands.
  static std::string WithoutTags(std::string_view text);

  /// The text must stay as it is for as long as the characters' icons are read.
  void Shape(std::string_view text, bool readTags, FontWeight weight, std::string_view language);
  /// Breaks where the line breaker allows, as late as each line allows, and then lengthens a short last line.
  /// Answers false when a word was longer than the width and had to be cut.
  bool Wrap(float width);

  std::span<const Character> Characters() const { return characters; }
  /// Offsets are from the glyph's character. Line breaks and icons have none.
  std::span<const Font::ShapedGlyph> Glyphs() const { return glyphs; }
  /// Without the spaces at their ends. An empty text has no lines.
  std::span<const float> LineWidths() const { return lineWidths; }
  float Width() const;
  /// The width if only explicit breaks ended lines.
  float UnwrappedWidth() const { return unwrappedWidth; }

 private:
  void Read(std::string_view text, bool readTags);
  /// Answers false for what is not one of our tags.
  bool ReadTag(std::string_view tag, std::size_t byteIndex);
  void Append(char32_t code, std::size_t byteIndex, std::string_view icon = {});
  void MeasureCharacters();
  void FindBreaks(std::string_view language);
  void LengthenLastLine(float width);
  /// Of those characters on one line, without the spaces at its end.
  float WidthOf(std::size_t begin, std::size_t end) const;
  void AddLine(std::size_t begin, std::size_t end);

  std::vector<Character> characters;
  std::vector<std::uint32_t> codes;
  /// Whether a line may end after each character.
  std::string breaks;
  std::vector<Color> openColors;
  std::vector<Font::ShapedGlyph> glyphs;
  std::vector<float> lineWidths;
  /// The first character of each line.
  std::vector<std::size_t> lineStarts;
  float unwrappedWidth = 0;
};

}  // namespace engine
