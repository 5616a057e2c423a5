/*
 * Checks the rules that the home models keep in memory: caps, duplicates, slots and what a call
 * answers. A test starts from the fixture's fresh models, adds just the master rows that its case
 * needs and then calls the models or the logic over them. Rows decide what the logic sees, so the
 * order of adding a row, setting up and updating is part of several cases.
 */
#include "data/rules/collection/local_logic_achievement.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "data/save/save_test.h"

namespace data {
namespace {

using testing::ElementsAre;
using testing::Pair;

using HomeModels = SaveTest;

TEST_F(HomeModels, GoldStopsAtBothEndsAndTheTutorialNeverGoesBack) {
  LocalPlayer player;
  player.AddGold(5);
  // With the 5 already held, the sum no longer fits in an int, so the cap has to apply before the
  // addition can wrap.
  player.AddGold(std::numeric_limits<int>::max());
  EXPECT_EQ(player.Gold(), 999'999'999);
  player.ReduceGold(1'000'000'000);
  EXPECT_EQ(player.Gold(), 0);
  player.UpdateTutorialProgress(2);
  player.UpdateTutorialProgress(1);
  EXPECT_EQ(player.TutorialProgress(), 2);
}

TEST_F(HomeModels, WhatTheServerHandsOutIsRecordedOnce) {
  LocalServerManages record;
  for (const bool isNew : {true, false}) {
    EXPECT_EQ(record.AddDoneMission(4), isNew);
    EXPECT_EQ(record.AddReadMessageInstanceId("A1"), isNew);
    // The second round passes 2 instead of 1 and is still refused, so the id alone makes an entry
    // a duplicate.
    EXPECT_EQ(record.AddReceiveGachaList("A1", isNew ? 1 : 2, 1), isNew);
  }
  EXPECT_FALSE(record.ReadMessageInstanceIdExists("a1"));
  EXPECT_EQ(record.ReceiveGachaList().size(), 1u);
}

TEST_F(HomeModels, AchievementsKeepTheBestOfEachHero) {
  const auto achievement = Saves().Achievement();
  EXPECT_EQ(achievement->GetMaxFloorInAllHero(), 0);
  Row<MasterHero>(2);
  LocalLogicAchievement::Setup();
  achievement->UpdateMaxScore(2, 50);
  achievement->UpdateMaxScore(2, 40);
  // Hero 1 has no row and so no record yet. The 90 is dropped, which is why the best score stays
  // 50 after the second setup adds that record.
  achievement->UpdateMaxScore(1, 90);
  Row<MasterHero>(1);
  LocalLogicAchievement::Setup();

  EXPECT_EQ(achievement->AchievementHeroes().size(), 2u);
  EXPECT_EQ(achievement->GetMaxScoreInAllHero(), 50);
  EXPECT_EQ(achievement->GetMaxFloorInAllHero(), 1);
  EXPECT_FALSE(achievement->FindHero(2)->UpdateMaxScore(50));
  // A run shows no best floor before the first climb has ended, though each record starts at floor 1.
  EXPECT_EQ(achievement->BestFloorSoFar(), 0);
  achievement->CountUpFloorEnterCount(1);
  EXPECT_EQ(achievement->BestFloorSoFar(), 1);
  achievement->UpdateMaxFloor(1, 4);
  EXPECT_EQ(achievement->BestFloorSoFar(), 4);

  achievement->AddEquipmentAcquisitionHistory(9, 2);
  achievement->AddEquipmentAcquisitionHistory(9, 2);
  EXPECT_EQ(achievement->GetCountEquipmentHistory(9), 4);
  EXPECT_EQ(achievement->GetCountEquipmentHistory(8), 0);
}

TEST_F(HomeModels, ARunsStacksGoToTheirOwnBoxes) {
  Row<MasterItem>(1, R"({"category": "RawWeaponMaterial"})");
  Row<MasterItem>(2, R"({"category": "RawWeaponMaterial"})");
  Row<MasterItem>(3, R"({"category": "CollectiveEquip", "masterCollectiveEquipId": 30, "level": 4})");
  Row<MasterCollectiveEquip>(30);
  Records<LocalFieldItem> stacks;
  for (const int id : {1, 2, 3}) stacks.emplace_back(std::make_shared<LocalFieldItem>(id))->Add(3);

  LocalCollectiveEquipBox equipment;
  equipment.AddFieldItemList(stacks);
  // The stack of three becomes three pieces, each with its own box id, and the two material stacks
  // are passed over.
  ASSERT_EQ(equipment.CollectiveEquipList().size(), 3u);
  const auto piece = equipment.CollectiveEquipList()[1];
  EXPECT_EQ(piece->MasterCollectiveEquipId(), 30);
  EXPECT_EQ(piece->Level(), 4);
  EXPECT_TRUE(equipment.TryRemoveCollectiveEquip(piece->EquipBoxId()));
  EXPECT_FALSE(equipment.TryRemoveCollectiveEquip(piece->EquipBoxId()));

  LocalItemBox materials;
  materials.AddFieldItemList(stacks);
  // Taking all 3 removes the stack, so the 5 added later start a new one at the end of the list,
  // behind item 2.
  materials.ReduceItem(1, 3);
  materials.ReduceItem(2, 1);
  materials.AddItem(1, 5);
  std::vector<std::pair<int, int>> owned;
  for (const auto& stack : materials.MaterialList()) owned.emplace_back(stack->MasterItemId(), stack->Count());
  EXPECT_THAT(owned, ElementsAre(Pair(2, 2), Pair(1, 5)));
}

TEST_F(HomeModels, AnOwnedPieceStandsInOneSlotAtMost) {
  Row<MasterCollectiveEquip>(30);
  const std::string id = Saves().CollectiveEquipBox()->AddCollectiveEquip(30, 1)->EquipBoxId();
  const std::string withoutRow = Saves().CollectiveEquipBox()->AddCollectiveEquip(31, 1)->EquipBoxId();
  LocalParty party;
  EXPECT_TRUE(party.EquipCollectiveEquip(2, id));
  // Refused in turn: already in slot 2, owned but without a master row, and not owned at all.
  for (const std::string& refused : {id, withoutRow, std::string("unowned")}) {
    EXPECT_FALSE(party.EquipCollectiveEquip(3, refused));
  }
  EXPECT_EQ(party.FindEquipSlotIndex(id), 2);
  // Empty slots hold an empty id, so looking one up must not find the first free slot.
  EXPECT_EQ(party.FindEquipSlotIndex(""), -1);
  EXPECT_THAT(party.ValidateCollectiveEquipBoxIds(), ElementsAre(id));

  party.ChangeCollectiveEquips({"", id});
  EXPECT_THAT(party.CollectiveEquipBoxIds(), ElementsAre("", id, "", "", "", "", "", ""));
  EXPECT_TRUE(party.UnequipCollectiveEquip(party.CollectiveEquipBoxIds()[1]));
  EXPECT_FALSE(party.UnequipCollectiveEquip(id));
}

TEST_F(HomeModels, ObtainingAHeroAgainRaisesItsRarity) {
  Row<MasterHero>(1, R"({"isInitialUnlock": true})");
  Row<MasterHero>(2);
  Row<MasterHero>(3, R"({"isInitialUnlock": true})");
  for (const int locked : {2, 3}) Saves().HeroBox()->Add(std::make_shared<LocalHero>(locked));

  // Building the logic unlocks the initial heroes: 1 gets a record at rarity 1, 3 goes from 0 to
  // 1, and 2 stays locked at 0.
  LocalLogicHeroBox box(Saves().HeroBox());
  EXPECT_EQ(box.Find(1)->Rarity(), 1);
  EXPECT_EQ(box.Find(3)->Rarity(), 1);
  EXPECT_EQ(box.Find(2)->Rarity(), 0);
  EXPECT_EQ(box.Add(2).hero->Rarity(), 2);
  EXPECT_EQ(box.Add(99).hero->Rarity(), 1);

  box.Find(1)->SetRarity(6);
  // Rarity goes from 6 to 7, the top; the next gain is refused and changes nothing.
  EXPECT_TRUE(box.Add(1).gained);
  EXPECT_FALSE(box.Add(1).gained);
  EXPECT_EQ(Saves().HeroBox()->Find(1)->Rarity(), 7);
}

}  // namespace
}  // namespace data
