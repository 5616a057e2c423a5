#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <limits>
#include <utility>

#include "engine/text/utf8.h"

namespace engine {
namespace {

/// Stands for an icon: it wraps like a word of its own.
constexpr char32_t ObjectCharacter = U'\uFFFC';
/// The line breaker takes this one for the end of the text, and aborts when it comes sooner.
constexpr char32_t BreakersEnd = U'\uFFFF';
constexpr char32_t Replacement = U'\uFFFD';
/// Keeps a text that was given exactly its preferred width on one line.
constexpr float Tolerance = 0.002f;

constexpr std::pair<std::string_view, Color> NamedColors[] = {
    {"white", {1, 1, 1}},
    {"black", {0, 0, 0}},
    {"grey", {0.5f, 0.5f, 0.5f}},
    {"red", {1, 0, 0}},
    {"green", {0, 1, 0}},
    {"blue", {0, 0, 1}},
    {"yellow", {1, 0.92f, 0.02f}},
    {"cyan", {0, 1, 1}},
    {"purple", {0.63f, 0.13f, 0.94f}},
    {"orange", {1, 0.5f, 0}},
};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, color] : NamedColors) {
    if (name == text) return color;
  }
  return Color::Parse(text);
}

/// What follows `prefix` in a tag, without quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return {};
  tag.remove_prefix(prefix.size());
  const bool isQuoted = tag.size() >= 2 && tag.starts_with('"') && tag.ends_with('"');
  return isQuoted ? tag.substr(1, tag.size() - 2) : tag;
}

bool IsBlank(char32_t code) { return code == ' ' || code == '\n' || code == U'\u3000'; }
bool IsHangul(char32_t code) { return code >= U'\uAC00' && code <= U'\uD7A3'; }
bool IsHiragana(char32_t code) { return code >= U'\u3041' && code <= U'\u309F'; }
bool IsKatakana(char32_t code) { return code >= U'\u30A0' && code <= U'\u30FF'; }
bool IsHan(char32_t code) {
  return (code >= U'\u4E00' && code <= U'\u9FFF') || (code >= U'\u3400' && code <= U'\u4DBF');
}

/// Whether a word likely starts between the two, where Japanese runs without spaces: after a space or a mark, or
/// where kana gives way to a kanji or a loanword, as a particle or an ending is followed by the next word.
bool StartsWord(char32_t before, char32_t code) {
  constexpr std::u32string_view Marks = U"、。，．・」』）！？";
  return IsBlank(before) || Marks.find(before) != Marks.npos ||
         (IsHiragana(before) && (IsHan(code) || IsKatakana(code)));
}

/// Stricter than Unicode's rules: Korean words stay whole, and no line starts with a small kana or a long-vowel mark.
bool BelongTogether(char32_t first, char32_t second) {
  constexpr std::u32string_view NonStarters = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
  return !IsBlank(first) && (IsHangul(first) || IsHangul(second) || NonStarters.find(second) != NonStarters.npos);
}

}  // namespace

std::string TextLayout::WithoutTags(std::string_view text) {
  TextLayout reader;
  reader.Read(text, /*readTags=*/true);
  std::string read;
  for (std::size_t i = 0; i < reader.codes.size(); ++i) {
    const std::size_t at = reader.characters[i].byteIndex;
    if (reader.codes[i] == ObjectCharacter) {
      read += "\uFFFC";
    } else if (text[at] == '<') {
      read += static_cast<char>(reader.codes[i]);
    } else {
      read += text.substr(at, NextUtf8(text, at) - at);
    }
  }
  return read;
}

void TextLayout::Shape(std::string_view text, bool readTags, FontWeight weight, std::string_view language) {
  Read(text, readTags);
  glyphs.clear();
  if (!codes.empty()) {
    Font::Get(weight).Shape(codes, language, glyphs);
    MeasureCharacters();
    FindBreaks(language);
  }
  Wrap(std::numeric_limits<float>::infinity());
  unwrappedWidth = Width();
}

void TextLayout::Read(std::string_view text, bool readTags) {
  characters.clear();
  codes.clear();
  openColors.clear();
  for (std::size_t index = 0; index < text.size();) {
    const std::size_t start = index;
    const char32_t code = ReadUtf8(text, index);
    const std::size_t tagEnd = readTags && code == '<' ? text.find_first_of("<>", index) : text.npos;
    if (tagEnd != text.npos && text[tagEnd] == '>' && ReadTag(text.substr(index, tagEnd - index), start)) {
      index = tagEnd + 1;
    } else if (code == BreakersEnd) {
      Append(Replacement, start);
    } else if (code != '\r') {
      Append(code == '\t' ? ' ' : code, start);
    }
  }
}

bool TextLayout::ReadTag(std::string_view tag, std::size_t byteIndex) {
  if (tag == "br") {
    Append('\n', byteIndex);
  } else if (tag == "/color") {
    if (!openColors.empty()) openColors.pop_back();
  } else if (const auto icon = ValueOf(tag, "sprite=")) {
    Append(ObjectCharacter, byteIndex, *icon);
  } else if (const auto color = ParseColor(ValueOf(tag, "color=").value_or(""))) {
    openColors.push_back(*color);
  } else {
    return false;
  }
  return true;
}

void TextLayout::Append(char32_t code, std::size_t byteIndex, std::string_view icon) {
  codes.push_back(code);
  characters.push_back({byteIndex, openColors.empty() ? std::nullopt : std::optional(openColors.back()), icon,
                        code == ObjectCharacter ? IconWidth : 0});
}

void TextLayout::MeasureCharacters() {
  std::erase_if(glyphs, [this](const Font::ShapedGlyph& glyph) {
    return codes[glyph.character] == '\n' || codes[glyph.character] == ObjectCharacter;
  });
  for (Font::ShapedGlyph& glyph : glyphs) {
    float& advance = characters[glyph.character].advance;
    glyph.offset.x += advance;
    advance += glyph.advance;
  }
}

void TextLayout::FindBreaks(std::string_view language) {
  breaks.resize(codes.size());
  set_linebreaks_utf32(codes.data(), codes.size(), language.starts_with("zh") ? "zh" : nullptr, breaks.data());
  for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
    if (BelongTogether(codes[i], codes[i + 1])) breaks[i] = LINEBREAK_NOBREAK;
  }
}

bool TextLayout::Wrap(float width) {
  lineWidths.clear();
  lineStarts.clear();
  bool wordsAreWhole = true;
  std::size_t lineStart = 0;
  std::size_t wordStart = 0;
  float x = 0;
  for (std::size_t i = 0; i < codes.size();) {
    x += characters[i].advance;
    if (codes[i] == '\n') {
      wordStart = ++i;
    } else if (x > width + Tolerance && i > lineStart && !IsBlank(codes[i])) {
      wordsAreWhole &= wordStart > lineStart;
      i = wordStart = wordStart > lineStart ? wordStart : i;
    } else {
      if (breaks[i++] == LINEBREAK_ALLOWBREAK) wordStart = i;
      continue;
    }
    AddLine(std::exchange(lineStart, i), i);
    x = 0;
  }
  if (lineStart < codes.size()) AddLine(lineStart, codes.size());
  if (wordsAreWhole) LengthenLastLine(width);
  return wordsAreWhole;
}

void TextLayout::LengthenLastLine(float width) {
  const std::size_t lines = lineStarts.size();
  if (lines < 2 || lineWidths.back() >= width * ShortestLastLine) return;
  const std::size_t before = lineStarts[lines - 2], last = lineStarts[lines - 1];
  // A line that the text itself breaks ends a paragraph, however short.
  if (codes[last - 1] == '\n') return;
  // The latest break that makes the last line long enough and starts a word; else the latest that makes it long
  // enough; else the one that makes it the longest.
  std::optional<std::size_t> start, longEnough, longest;
  for (std::size_t at = last - 1; at > before; --at) {
    if (breaks[at - 1] != LINEBREAK_ALLOWBREAK) continue;
    const float tail = WidthOf(at, codes.size());
    // Neither may the last line grow too wide, nor the one before it become the shorter.
    if (tail > width + Tolerance || WidthOf(before, at) < tail) break;
    longest = at;
    if (tail < width * ShortestLastLine) continue;
    if (!longEnough) longEnough = at;
    if (StartsWord(codes[at - 1], codes[at])) {
      start = at;
      break;
    }
  }
  if (!start) start = longEnough ? longEnough : longest;
  if (!start) return;
  lineWidths.resize(lines - 2);
  lineStarts.resize(lines - 2);
  AddLine(before, *start);
  AddLine(*start, codes.size());
}

float TextLayout::WidthOf(std::size_t begin, std::size_t end) const {
  float x = 0;
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) {
    x += characters[i].advance;
    if (!IsBlank(codes[i])) width = x;
  }
  return width;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  lineStarts.push_back(begin);
  float x = 0;
  for (std::size_t i = begin; i < end; ++i) {
    characters[i].line = static_cast<int>(lineWidths.size());
    characters[i].x = x;
    x += characters[i].advance;
  }
  lineWidths.push_back(WidthOf(begin, end));
}

float TextLayout::Width() const {
  return lineWidths.empty() ? 0 : *std::max_element(lineWidths.begin(), lineWidths.end());
}

}  // namespace engine
