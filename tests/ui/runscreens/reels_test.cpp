/*
 * Tests the panel on which reels spin through the offered skills and each come to rest on one to
 * choose from. Offer fills it with numbered cards, and the index of a chosen card arrives in
 * choices. Nearly all checks depend on whether the reels still spin.
 */
#include "ui/runscreens/reels/field_skill_select_panel.h"
#include "ui/runscreens/run_screen_test.h"
#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/icons/ui_icon.h"

namespace ui {
namespace {

class Reels : public RunScreenTest {
 protected:
  static constexpr int IconId = 100015;

  void Offer(int chooseCount, int cardCount) {
    std::vector<FieldSkillSelectElementParameter> cards;
    for (int i = 0; i < cardCount; ++i) {
      // Every card has the same icon id, so one pool count covers all of them.
      cards.push_back({IconId, IconResource::CreateIcon(nullptr, IconId), "Skill " + std::to_string(i), ""});
    }
    panel->Init();
    panel->Setup("Title", "Info", chooseCount, cards, [this](int index) { choices.push_back(index); });
  }

  Ref<FieldSkillSelectPanel> panel = Make<FieldSkillSelectPanel>();
  std::vector<int> choices;
};

TEST_F(Reels, RestOnTheChoicesAndTakeOneTapOnceAllHaveStopped) {
  Offer(3, 9);
  RunSeconds(1);
  // After one second the reels still spin, and a tap must not choose anything.
  TapAtOnce("Reel1");
  RunSeconds(0.6f);
  EXPECT_TRUE(choices.empty());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(TextOf("Reel" + std::to_string(i + 1)), "Skill " + std::to_string(i));

  // The third reel rests on card 2, counted from 0. The tap on the second reel comes after the
  // choice and is ignored.
  TapAtOnce("Reel3/Mask/Cards/FieldSkillSelectElement/IconPoint");
  TapAtOnce("Reel2");
  RunSeconds(0.5f);
  EXPECT_THAT(choices, testing::ElementsAre(2));
}

TEST_F(Reels, GiveEveryIconBackEvenInMidSpin) {
  Offer(2, 7);
  RunSeconds(0.5f);
  // Seven cards hold seven icons, and all must return, not just those of the two reels' choices.
  panel->Reset();
  RunSeconds(1.5f);
  EXPECT_EQ(UIIconPool::Instance()->GetPoolingCount(IconId), 7);
  EXPECT_FALSE(Shows("Reel1"));
}

TEST_F(Reels, MayBeSweptAwayByARestart) {
  Offer(3, 9);
  RunSeconds(0.5f);
  UIManager::Instance()->Reset();
  // Destroys the panel in mid spin; running on shows that no step of the animation still reaches
  // for it.
  RunSeconds(1.5f);
  EXPECT_FALSE(panel);
}

}  // namespace
}  // namespace ui
