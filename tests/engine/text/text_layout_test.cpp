/*
 * Shapes and wraps short texts and compares the result with lines written out by hand. The Lines
 * helper runs the layout and turns its characters back into a string with "|" at each line change,
 * so that a whole layout fits in one table row. The layout stays in the fixture, where the tests
 * for colors and glyphs read it after Lines has filled it. Tag removal is tested apart, since it
 * needs no layout.
 */
#include "engine/text/text_layout.h"

#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Typesetting : test::EngineTest {
  /// The characters that are shown, with "|" between lines.
  std::string Lines(std::string_view text, float width, const char* language) {
    layout.Shape(text, /*readTags=*/true, FontWeight::Bold, language);
    layout.Wrap(width);
    std::string shown;
    // The line counter outlives each step of the loop, and the inner loop adds one bar for every
    // line passed, so an empty line shows as "||". Characters without an advance, such as line
    // breaks, move the count on but print nothing.
    for (int line = 0; const TextLayout::Character& character : layout.Characters()) {
      for (; line < character.line; ++line) shown += '|';
      const std::size_t at = character.byteIndex;
      if (character.advance > 0) shown += text.substr(at, NextUtf8(text, at) - at);
    }
    return shown;
  }

  TextLayout layout;
};

// A full stop or a small kana may not begin a line, so the character before it moves down too: at
// width 4, "門を開く。" breaks before く, not before 。. Korean breaks at the space and not inside the
// word. A width of 0 still puts one character on each line, and unknown tags and a cut-off UTF-8
// sequence stay in the text as they are.
TEST_F(Typesetting, BreaksLinesByEachLanguagesRules) {
  const struct {
    const char* language;
    const char* text;
    float width;
    const char* lines;
  } cases[] = {
      {"en", "Climb the tower", 5, "Climb the |tower"},
      {"en", "one<br><br>two\r\nthree", 9, "one||two|three"},
      {"en", "WWWW", 2, "WW|WW"},
      {"en", "ab", 0, "a|b"},
      {"en", "<1> a<b <color=mauve>", 99, "<1> a<b <color=mauve>"},
      {"en", "cut \xE5\xA1", 99, "cut \xE5\xA1"},
      {"ja", "門を開く。塔へ", 4, "門を開|く。塔へ"},
      {"ja", "塔にチャレンジ", 3, "塔に|チャレ|ンジ"},
      {"zh-CN", "三道门，无尽塔", 3, "三道|门，无|尽塔"},
      {"ko", "끝없는 탑으로", 5.5f, "끝없는 |탑으로"},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.width, c.language), c.lines);
}

// In a width of 20, a last line of five characters stays, but one of four takes 十 from the line
// above. Nothing is taken across a <br> or a newline, nor when the line before would become the
// shorter one or consists of a single word.
TEST_F(Typesetting, ALastLineOfAFewLettersTakesWordsFromTheLineBefore) {
  const struct {
    const char* what;
    const char* language;
    const char* text;
    float width;
    const char* lines;
  } cases[] = {
      {"a lone kana and its full stop", "ja", "合成するとレア度が上がります。", 12, "合成するとレア度が|上がります。"},
      {"a lone word", "en", "Two copies of one piece fuse into one.", 17, "Two copies of one piece fuse |into one."},
      {"a last line just long enough", "ja", "一二三四五六七八九十一二三四五六七八九十一二三四。", 20,
       "一二三四五六七八九十一二三四五六七八九十|一二三四。"},
      {"a last line just too short", "ja", "一二三四五六七八九十一二三四五六七八九十一二三。", 20,
       "一二三四五六七八九十一二三四五六七八九|十一二三。"},
      {"a word's start over the least move", "ja", "合成するとレア度が上がる。", 12, "合成するとレア度が|上がる。"},
      {"a paragraph's own end", "ja", "一二三四五六七八<br>九。", 8, "一二三四五六七八|九。"},
      {"a paragraph's own end, too short", "ja", "一二三四五六七八<br>九", 8, "一二三四五六七八|九"},
      {"a line break's own end, too short", "ja", "一二三四五六七八\n九", 8, "一二三四五六七八|九"},
      {"the same words wrapped", "ja", "一二三四五六七八九", 8, "一二三四五六七|八九"},
      {"a line before that would become the shorter", "ja", "一二三。", 3, "一二|三。"},
      {"a word that fills the line before", "en", "Unbreakable ok", 7, "Unbreakable |ok"},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.width, c.language), c.lines) << c.what;
}

// The bytes in the middle encode U+FFFF. The text after it must still be laid out, so the last
// character shown is the final d.
TEST_F(Typesetting, WrapsTheCharacterThatTheLineBreakerTakesForTheEnd) {
  EXPECT_EQ(Lines("ab \xEF\xBF\xBF cd", 2.5f, "en").back(), 'd');
}

// The stray closing tag at the front does nothing, so "a" has no color. Closing the inner color
// goes back to red, which the icon then takes although red is never closed. The icon counts as a
// character, the tags do not, which makes four.
TEST_F(Typesetting, ColorTagsNestAndNeedNoClosing) {
  Lines("</color>a<color=red>b<color=#00ff0000>c</color><sprite=UICommon/IconGem>", 99, "en");
  std::vector<std::optional<Color>> colors;
  for (const auto& character : layout.Characters()) colors.push_back(character.color);
  EXPECT_EQ(colors, (decltype(colors){{}, Color{1, 0, 0}, Color{0, 1, 0, 0}, Color{1, 0, 0}}));
  EXPECT_EQ(layout.Characters().back().icon, "UICommon/IconGem");
}

// A <br> reads as a newline and a sprite as U+FFFC, the object replacement character. Tags that
// the layout does not know are left as text.
TEST(TextWithoutTags, ReadsAsTheScreenShowsIt) {
  const struct {
    const char *text, *read;
  } cases[] = {
      {"<color=#ffd873>2.673 MB</color> of data", "2.673 MB of data"},
      {"Gems ×1500<br>Tickets ×3", "Gems ×1500\nTickets ×3"},
      {"Win <sprite=UICommon/IconGem>50!", "Win \uFFFC50!"},
      {"a < b, <i>not ours</i>, <", "a < b, <i>not ours</i>, <"},
      {"階<color=red>層", "階層"},
  };
  for (const auto& c : cases) EXPECT_EQ(TextLayout::WithoutTags(c.text), c.read) << c.text;
}

// One code point has to give a different glyph in each of the three languages.
TEST_F(Typesetting, HanCharactersTakeTheLanguagesForm) {
  const auto glyphIn = [this](const char* language) {
    Lines("骨", 99, language);
    return layout.Glyphs().front().id;
  };
  EXPECT_NE(glyphIn("ja"), glyphIn("zh-CN"));
  EXPECT_NE(glyphIn("ja"), glyphIn("zh-TW"));
  EXPECT_NE(glyphIn("zh-TW"), glyphIn("zh-CN"));
}

}  // namespace
}  // namespace engine
