/*
 * Opens the equipment, player and hero detail pop-ups over the booted game and checks what they
 * show, when they close and what they give back. A test first puts pieces, heroes or records into
 * the saves, adding master rows where exact numbers matter, then drives the shared pop-up instance
 * and reads the visible text or the image back. Frames must run between a request and its animated
 * or loaded result, so the waits are part of what is tested.
 */
#include "data/master/rows/characters.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/skills.h"
#include "engine/core/pending.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/details/detail_equip_status_panel.h"
#include "home/details/detail_hero_panel.h"
#include "home/details/detail_player_info_panel.h"
#include "home/lists/box_test.h"
#include "support/rows.h"
#include "ui/dialogs/ui_pop_window.h"

namespace home {
namespace {

using testing::HasSubstr;
using DisplayScene = DetailHeroPanel::DisplayScene;
using Details = BoxTest;

TEST_F(Details, APopupClosesOnceItHasOpenedAndGivesItsIconsBack) {
  const auto popup = UIPopWindow::DetailEquipStatusInstance();
  for (const char* close : {"tap Close", "tap 360 60"}) {
    popup->OpenWindow();
    popup->SetStatusByMasterId(Cap);
    popup->CloseWindow();
    // The close came right after the opening, yet the panel is still there 1.2 seconds later: a
    // close asked for during the opening does not take effect.
    Play("wait 1.2 \n expect Level 1/10 \n until NoSkill 0");
    EXPECT_FALSE(IsShown("Worn"));
    Play(close);
    Play("until-gone DetailEquipStatusPanel 1");
    // The second round must also end at one. Two would mean that a further icon was made instead
    // of taking the pooled one.
    EXPECT_EQ(UIIconPool::Instance()->GetPoolingCount(Cap), 1);
  }
}

TEST_F(Details, TheBestFloorIsZeroUntilOneHasBeenEntered) {
  const auto popup = UIPopWindow::DetailPlayerInfoInstance();
  popup->OpenWindow();
  RunSeconds(0.6f);
  // The panel reads the saves when it is set, so it is set again before each reading.
  const auto bestFloor = [&popup] {
    popup->SetPlayerInfoPanel();
    return TextOf("BestFloor/Value");
  };
  EXPECT_THAT(bestFloor(), HasSubstr("Floor 1"));
  Saves().Achievement()->Setup({Rowan, Wren});
  EXPECT_THAT(bestFloor(), HasSubstr("Floor 0"));
  // The floor comes from one hero and the score from the other, so each best has to be sought over
  // both.
  Saves().Achievement()->UpdateMaxFloor(Wren, 12);
  Saves().Achievement()->UpdateMaxScore(Rowan, 45'602);
  EXPECT_THAT(bestFloor(), HasSubstr("Floor 12"));
  EXPECT_THAT(TextOf("BestScore/Value"), HasSubstr("45602"));
}

TEST_F(Details, AHeroShowsTheEquipmentsBonusForItsRole) {
  // Left out, each of the seven attacks is 100.
  test::AddRow<MasterHero>(Rowan, R"({"baseHp": 1000, "rawAttackBase": 105, "illustFilePath": "Rowan"})");
  test::AddRow<MasterCollectiveEquip>(Cap, R"({"baseHp": 80, "growthRateHp": 10, "masterSkillId": 1,
    "rawAttackBase": 5, "beastAttackBase": 0, "demonAttackBase": 0, "fairyAttackBase": 0, "fireAttackBase": 0,
    "freezeAttackBase": 0, "thunderAttackBase": 0})");
  test::AddRow<MasterSkill>(1, R"({"paramterAdditionalType": "DownRatio", "paramterAmount": 1250})");
  AddHero(Rowan, 1);
  Saves().Party()->EquipCollectiveEquip(2, AddPiece(Cap, 3));

  // Alone, the hero's attack is 105 + 6 × 100 = 705. The level 3 cap adds 80 + 2 × 10 = 100 HP and
  // 5 attack, giving 710 for an ally. As main hero the skill counts too: 528.75 + 5 = 533.75,
  // shown as 534, and 534 - 705 = -171.
  const struct {
    DisplayScene scene;
    const char *hp, *attack, *attackBonus;
  } cases[] = {
      {DisplayScene::ListDetail, "1000", "705", ""},
      {DisplayScene::FormationAlly, "1100", "710", "<color=#00ffff>+5</color>"},
      // A quarter less than 705 is 528.75.
      {DisplayScene::SelectMainHero, "1100", "534", "<color=#ff4646>-171</color>"},
  };
  const auto popup = UIPopWindow::DetailHeroInstance();
  const auto shown = [&popup](std::string_view path) {
    return popup->GetNode().FindDescendant("Frame")->Find(path)->GetComponent<Text>()->GetText();
  };
  popup->OpenWindow();
  for (const auto& c : cases) {
    popup->SetDetail(Rowan, c.scene);
    EXPECT_EQ(shown("Hp/Value"), c.hp);
    EXPECT_EQ(shown("Attack/Value"), c.attack);
    EXPECT_EQ(shown("Attack/Bonus"), c.attackBonus);
  }
}

TEST_F(Details, ALatePictureWaitsForItsOwnHero) {
  AddHero(Rowan, 1);
  AddHero(Wren, 1);
  const auto popup = UIPopWindow::DetailHeroInstance();
  const auto image = popup->GetNode().FindDescendant("Illustration")->GetComponent<Image>();
  popup->OpenWindow();
  popup->SetDetail(Rowan, DisplayScene::ListDetail);
  RunUntil([&image] { return image->IsEnabled(); });

  popup->SetDetail(Wren, DisplayScene::ListDetail);
  EXPECT_FALSE(image->IsEnabled());
  // Rowan is asked for again while the picture of Wren may still be loading. When that one arrives
  // late it must not replace Rowan's.
  popup->SetDetail(Rowan, DisplayScene::ListDetail);
  RunSeconds(0.5f);
  EXPECT_EQ(image->GetSprite()->Name(), "Rowan");

  const Pending<> closed;
  popup->SetDetail(Wren, DisplayScene::ListDetail, closed);
  // No frame has run since SetDetail: a picture that has been loaded before shows at once.
  EXPECT_EQ(image->GetSprite()->Name(), "Wren");
  popup->ImmediatelyCloseWindow();
  EXPECT_TRUE(closed.IsFilled());
}

}  // namespace
}  // namespace home
