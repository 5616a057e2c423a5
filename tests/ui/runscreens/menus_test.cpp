/*
 * Tests two screens of a run: the pause menu with its skills and the way home, and the result
 * panel with its score, records and gains. Both fixtures count what the panels report through
 * callbacks. For a result, Gain has to come before Show, because Show hands the collected items to
 * the panel. Icons come from a shared pool, and the tests check that they are given back.
 */
#include "data/master/rows/equipment.h"
#include "data/rules/run/local_logic_field_item.h"
#include "support/rows.h"
#include "ui/runscreens/menus/field_pose_panel.h"
#include "ui/runscreens/menus/field_result_panel.h"
#include "ui/runscreens/run_screen_test.h"
#include "ui/toolkit/icons/ui_icon.h"

namespace ui {
namespace {

constexpr int FanStrike = 100015, SideStrike = 100016;

class PauseMenu : public RunScreenTest {
 protected:
  PauseMenu() {
    // 0 is an empty slot and gets no icon. Equal skills share one, in order of first appearance:
    // Fan Strike ×2, then Side Strike ×1.
    menu->Init({FanStrike, 0, SideStrike, FanStrike});
    menu->RegisterCloseCallback([this] { ++closings; });
    menu->RegisterClickGoHomeButtonCallback([this] { ++homecomings; });
    menu->Open();
  }

  Ref<FieldPosePanel> menu = Make<FieldPosePanel>();
  int closings = 0, homecomings = 0;
};

TEST_F(PauseMenu, CountsSkillsAnewAtEachOpening) {
  RunSeconds(0.5f);
  EXPECT_EQ(TextOf("Icons"), "×2\n×1");
  Play("tap Resume\n until-gone FieldPosePanel");
  EXPECT_EQ(closings, 1);
  // The two equal skills had a single icon between them, and closing the menu has put it back into
  // the pool.
  EXPECT_EQ(UIIconPool::Instance()->GetPoolingCountBySkillId(FanStrike), 1);

  // Equipped while the menu is closed; the next opening has to count it: 2 + 1 = 3.
  menu->EquipSkill(FanStrike);
  menu->Open();
  RunSeconds(0.5f);
  EXPECT_EQ(TextOf("Icons"), "×3\n×1");
}

TEST_F(PauseMenu, ALongPressExplainsASkill) { Play("hold Content/UIIcon 1\n expect DetailSkillItemPanel Fan Strike"); }

TEST_F(PauseMenu, GoesHomeOnceAndOnlyAfterAYes) {
  Play("tap GoHome\n tap No\n until-gone No");
  EXPECT_EQ(homecomings, 0);
  // After the first Yes the question stays up but is dead: another Yes must not go home twice, and
  // No must not close it.
  Play("tap GoHome\n tap Yes\n wait 1\n tap Yes\n tap No\n wait 1");
  EXPECT_EQ(homecomings, 1);
  EXPECT_TRUE(Shows("Yes"));
}

class Result : public RunScreenTest {
 protected:
  void Gain(int itemId, int count) {
    // Makes a new entry at each call, even for an item already held; adding these up is left to
    // the panel.
    items.push_back(std::make_shared<LocalLogicFieldItem>(std::make_shared<LocalFieldItem>(itemId)));
    items.back()->Add(count);
  }
  void Show(int gold, int score, int floor) {
    // With these bests, a score of 500 only equals its record, while floor 5 beats 4.
    panel->Init(gold, 1, items, score, floor, /*bestScore=*/500, /*bestFloor=*/4, 250, [this] { ++homecomings; });
  }
  std::size_t IconCount() { return panel->GetComponentsInChildren<UIIcon>().size(); }

  Ref<FieldResultPanel> panel = Make<FieldResultPanel>();
  std::vector<std::shared_ptr<LocalLogicFieldItem>> items;
  int homecomings = 0;
};

TEST_F(Result, TheFirstTapSkipsToTheRecordsAndTheSecondGoesHome) {
  Show(/*gold=*/0, /*score=*/500, /*floor=*/5);
  RunSeconds(1);
  // The score counts up from 0 and is halfway to 500 after one second; the tolerance allows for a
  // few frames.
  EXPECT_NEAR(std::stoi(TextOf("Score/Value")), 250, 10);
  TapAtOnce("GoHome");
  EXPECT_EQ(TextOf("Score/Value"), "500");
  RunSeconds(1);
  EXPECT_TRUE(Shows("FloorRecord"));
  EXPECT_FALSE(Shows("ScoreRecord")) << "equalling a record is not beating it";
  // No gold and no items, so there is not even an icon for gold.
  EXPECT_EQ(IconCount(), 0u);
  EXPECT_EQ(homecomings, 0);

  TapAtOnce("GoHome");
  RunSeconds(1);
  EXPECT_EQ(homecomings, 1);
}

TEST_F(Result, ALongPressExplainsAPieceOfEquipment) {
  // Ties item 9 to a piece of equipment, which makes a long press open the equipment panel and not
  // the one for skills.
  test::AddRow<MasterItem>(9, R"({"masterIconId": 21101, "masterCollectiveEquipId": 21101})");
  Gain(9, 1);
  Show(/*gold=*/0, 10, 1);
  Play("until-gone Skip\n hold Content/UIIcon 1\n expect DetailEquipStatusPanel Leather Cap");
}

TEST_F(Result, PlacesNineKindsAFrameAndShowsThoseInView) {
  Gain(101, 2);
  // Six pieces in five rarities make 30 kinds, and item 101 makes 31. Its two gains of 2 and 3
  // become one icon with ×5.
  for (int piece = 21101; piece <= 21601; piece += 100) {
    for (int rarity = 0; rarity < 5; ++rarity) Gain(piece + rarity, 1);
  }
  Gain(101, 3);
  Show(/*gold=*/120, 10, 1);
  // Right after Show there are the gold icon and the first nine kinds; the others follow nine a
  // frame, so that a long list does not stall one frame.
  EXPECT_EQ(IconCount(), 1u + 9);
  RunSeconds(1.2f);
  EXPECT_EQ(IconCount(), 1u + 31);
  EXPECT_THAT(TextOf("Icons"), testing::StartsWith("×120\n×5\n×1"));

  // The last icon exists but lies below the visible part, so its node is switched off until the
  // drag scrolls it into view.
  const auto last = panel->GetComponentsInChildren<UIIcon>().back()->DummyRootRectTransform();
  EXPECT_FALSE(last->GetNode().IsActiveSelf());
  Play("drag 360 1040 360 400 0.3\n wait 1");
  EXPECT_TRUE(last->GetNode().IsActiveSelf());

  panel->Destroy();
  RunFrames(2);
  EXPECT_EQ(IconCount(), 0u);
}

}  // namespace
}  // namespace ui
