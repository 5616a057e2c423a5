/*
 * Checks who may stand in the party and what its heroes may wear. The first two tests call the
 * screens' static functions directly and then read the party back, while the last plays through
 * the home and into a run. All of them work on the one party of LocalModelLoader, so a test that
 * needs a certain line-up sets it first.
 */
#include "data/rules/characters/local_logic_field_hero.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "data/rules/run/local_logic_field_party.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "field/run/field_manager.h"
#include "home/home_test.h"
#include "home/screens/collective_equip_screen.h"
#include "home/screens/hero_box_screen.h"

namespace home {
namespace {

using Formation = test::StageTest;
using FormationScreen = test::HomeTest;

constexpr int Nobody = 0, Rowan = 1, Kaede = 2, Wren = 3, Flint = 4, Lumi = 5, Orrin = 6;
constexpr int Cap = 21101, Tunic = 22101;

LocalParty& Party() { return *LocalModelLoader::Instance().Party(); }

// Puts a new piece into the box and returns its box id, which differs from the catalog id: three
// Tunics give three ids.
std::string AddPiece(int masterId, int level = 1) {
  return LocalModelLoader::Instance().CollectiveEquipBox()->AddCollectiveEquip(masterId, level)->EquipBoxId();
}

TEST_F(Formation, KeepsHeroAndAllyOfDifferentCategories) {
  LocalLogicHeroBox box(LocalModelLoader::Instance().HeroBox());
  for (const int id : {Kaede, Flint, Lumi}) box.Add(id);
  const auto asHero = HeroBoxScreen::ChangeHero, asAlly = HeroBoxScreen::ChangeAlly;
  const struct {
    const char* what;
    int allyBefore;
    bool (*change)(int);
    int target;
    std::pair<int, int> after;
  } cases[] = {
      {"the hero again", Wren, asHero, Rowan, {Rowan, Wren}},
      {"a hero who is not owned", Wren, asHero, Orrin, {Rowan, Wren}},
      {"a hero of a third category", Wren, asHero, Lumi, {Lumi, Wren}},
      {"a hero of the ally's category", Wren, asHero, Flint, {Flint, Rowan}},
      {"an ally of a third category", Wren, asAlly, Lumi, {Rowan, Lumi}},
      {"an ally of the hero's category", Wren, asAlly, Kaede, {Wren, Kaede}},
      {"the same with nobody to take over", Nobody, asAlly, Kaede, {Rowan, Nobody}},
  };
  // Both slots are set anew, so no case sees the swap of the one before. Choosing Flint beside
  // Wren sends Rowan to the ally's slot, as Flint and Wren share a category.
  for (const auto& c : cases) {
    Party().PlayerHero()->Set(Rowan);
    Party().Ally()->Set(c.allyBefore);
    // The change must report true exactly when the pair differs from the one set above.
    EXPECT_EQ(c.change(c.target), c.after != std::pair(Rowan, c.allyBefore)) << c.what;
    EXPECT_EQ(std::pair(Party().PlayerHero()->MasterHeroId(), Party().Ally()->MasterAllyId()), c.after) << c.what;
  }
}

TEST_F(Formation, ASlotTakesOnlyAnUnwornPieceOfItsKind) {
  using enum HomeAllyPanel::EquipSelect;
  const auto wear = CollectiveEquipScreen::SetEquipment;
  const std::string first = AddPiece(Tunic), second = AddPiece(Tunic), third = AddPiece(Tunic);

  // The third argument names the piece that the slot is thought to hold, empty for none. With
  // Body2 already holding second, an empty one is refused below, while Body1 takes third when
  // first is named.
  EXPECT_FALSE(wear(Body1, AddPiece(Cap), ""));
  EXPECT_FALSE(wear(Body1, "sold", ""));
  EXPECT_TRUE(wear(Body1, first, ""));
  EXPECT_FALSE(wear(Body2, first, ""));
  EXPECT_TRUE(wear(Body2, second, ""));
  EXPECT_FALSE(wear(Body2, third, ""));
  EXPECT_TRUE(wear(Body1, third, first));
  EXPECT_EQ(Party().ValidateCollectiveEquipBoxIds(), (std::vector{third, second}));
}

TEST_F(FormationScreen, APieceWithoutASkillRaisesTheStatsAndGoesIntoTheRun) {
  EnterHome();
  const std::string tunic = AddPiece(Tunic, 3);
  GoTo(HomeScreenType::Ally);
  Play("tap Body2\nwait 1.5\ntap Content/UIIcon\nexpect Body2 Lv.3\nexpect HeroCard/Hp/Bonus +*");
  EXPECT_EQ(Party().FindEquipSlotIndex(tunic), 1);
  // Read while the piece is worn, since the next steps take it off.
  const std::string shownHp = World::FindByName("HeroCard")->Find("Hp/Value")->GetComponent<Text>()->GetText();

  Play("wait 1\ntap Body2/Piece/UIIcon\nwait 1\ntap Remove\nuntil Body2/Empty\nexpect HeroCard/Hp 3200");
  EXPECT_FALSE(Party().IsEquipedCollectiveEquip(tunic));

  // Slot 0 this time, where the screen had used slot 1: the bonus must not depend on the slot.
  Party().EquipCollectiveEquip(0, tunic);
  Play("tap FooterPanel/Home\ntap Start");
  AwaitScene(GameSceneType::Field);
  EXPECT_EQ(std::to_string(
                World::FindComponent<FieldManager>()->LocalLogicFieldPartyData()->LocalLogicFieldHero()->GetMaxHp()),
            shownHp);
}

}  // namespace
}  // namespace home
