/*
 * Checks the numbers that layout groups and text fitting settle on, by showing nodes written as
 * JSON and reading back their rectangles, with y counted upwards. Changes to the nodes need
 * another RunFrames before the new layout can be read, whereas a text answers for its lines and
 * sizes straight after a change.
 */
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "interface_test.h"

namespace engine {
namespace {

using Layouts = InterfaceTest;

TEST_F(Layouts, AGridSkipsInactiveChildrenAndLeavesMovedOnesUntilTheirPlaceChanges) {
  Show(R"({"name": "Grid", "rect": {"anchor": "top-left", "size": [230, 0]}, "SizeFitter": {},
           "GridLayout": {"cellSize": 100, "spacing": 10, "padding": 5}, "children": [
             {"name": "A", "rect": {}}, {"rect": {}, "active": false},
             {"name": "B", "rect": {}}, {"name": "C", "rect": {}}]})");
  // The padding leaves 220 units, room for two cells of 100 and a gap of 10, so C wraps. B starts
  // at 5 + 100 + 10 = 115, with its lower edge at 1280 - 5 - 100 = 1175.
  EXPECT_EQ(RectOf("B"), (Rect{115, 1175, 100, 100}));
  EXPECT_EQ(RectOf("C"), (Rect{5, 1065, 100, 100}));
  EXPECT_EQ(RectOf("Grid").height, 220);

  const auto first = Named("A")->GetRect();
  const Vector2 home = first->AnchoredPosition();
  first->SetAnchoredPosition({500, 500});
  Named("B")->SetActive(false);
  RunFrames();
  EXPECT_EQ(first->AnchoredPosition(), (Vector2{500, 500}));
  EXPECT_EQ(RectOf("C"), (Rect{115, 1175, 100, 100}));
  EXPECT_EQ(RectOf("Grid").height, 110);

  // A pooled icon leaves and comes back to the same cell within one frame.
  Named("A")->SetParent(screen, Keep::Local);
  Named("A")->SetParent(Named("Grid"), Keep::Local);
  // A returns behind its siblings, so it must be moved to the front to own its old cell again.
  Named("A")->SetAsFirstSibling();
  RunFrames();
  EXPECT_EQ(first->AnchoredPosition(), home);
}

TEST_F(Layouts, AListSettlesRoundWrappedTextInOneFrame) {
  Show(R"({"name": "List", "rect": {"size": [100, 0]}, "SizeFitter": {},
           "VerticalLayout": {"spacing": 8, "stretch": true}, "children": [
             {"name": "Words", "rect": {"size": 999}, "Text": {"text": "一二三四五六", "fontSize": 20}, "SizeFitter": {}},
             {"name": "Row", "rect": {"anchor": "fill-top", "size": [-30, 40]}}]})");
  // Five glyphs of 20 fill the width and the sixth wraps, giving two lines of 26. With the gap of
  // 8 and the row of 40 the list is 100 high, from 590 to 690.
  EXPECT_EQ(RectOf("Words"), (Rect{310, 638, 100, 52}));
  EXPECT_EQ(RectOf("Row"), (Rect{310, 590, 100, 40}));
}

TEST_F(Layouts, TextShrinksUntilItFitsAndTellsWhenItCannot) {
  Show(R"({"name": "Label", "rect": {"size": [100, 30]}, "Text": {"text": "一二三四五", "fontSize": 32}})");
  const auto text = The<Text>("Label");
  EXPECT_EQ(text->LineCount(), 2);
  EXPECT_TRUE(text->Overflows());

  text->SetShrinkToFit(true);
  // The preferred size still belongs to the set size of 32: 5 * 32 = 160. The fitted size is 20
  // because 5 * 20 just fills the width of 100.
  EXPECT_EQ(text->PreferredWidth(), 160);
  EXPECT_NEAR(text->PreferredHeight(), 83.2f, 0.01f);
  EXPECT_EQ(text->FittedFontSize(), 20);
  EXPECT_EQ(text->LineCount(), 1);
  EXPECT_FALSE(text->Overflows());

  text->SetText("Far too many words for so small a box");
  EXPECT_TRUE(text->Overflows());
}

TEST_F(Layouts, AWordBrokenInTwoOverflowsEvenWhenItsLinesFit) {
  Show(R"({"name": "Label", "rect": {"size": [100, 300]}, "Text": {"text": "Unbreakable", "fontSize": 32}})");
  const auto text = The<Text>("Label");
  EXPECT_GT(text->LineCount(), 1);
  EXPECT_TRUE(text->Overflows());

  text->SetShrinkToFit(true);
  EXPECT_EQ(text->LineCount(), 1);
  EXPECT_FALSE(text->Overflows());

  text->SetShrinkToFit(false);
  // Ideographs may part anywhere, so wrapping them breaks no word.
  text->SetText("一二三四五六七八");
  EXPECT_GT(text->LineCount(), 1);
  EXPECT_FALSE(text->Overflows());
}

}  // namespace
}  // namespace engine
