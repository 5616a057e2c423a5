/*
 * Checks how missions and gifts are cleared, claimed and paid. The mission tests add master rows
 * with known goals, set the saved counts, and ask whether a mission is left to claim when all
 * others are passed as claimed. The reward tests feed in ids that lack a row and expect no grant.
 * The last test uses a small disk of its own to make a save fail between granting a gift and
 * recording it.
 */
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/state/communication_local_storage.h"
#include "data/master/rows/offers.h"
#include "data/save/collection/local_hero_box.h"
#include "data/save/save_test.h"
#include "engine/core/files.h"
#include "home/home_test.h"
#include "home/rewards/gifts/gift_claims.h"
#include "home/rewards/gifts/message_box_screen.h"
#include "home/rewards/missions/mission_screen.h"
#include "home/rewards/reward_grants.h"
#include "support/own_disk.h"
#include "support/rows.h"

namespace home {
namespace {

using Rewards = test::HomeTest;

constexpr int FirstPowerUpMission = 401;

/// Every mission but `open`, as if the player had claimed them.
std::vector<int> AllBut(int open) {
  std::vector<int> claimed;
  for (const int category : MasterLoader::GetMissionCategoryIdList()) {
    for (const int id : MasterLoader::GetMissionIdsByCategoryId(category)) {
      if (id != open) claimed.push_back(id);
    }
  }
  return claimed;
}

TEST_F(Rewards, AMissionPaysOnceAndOnlyWhenTheBackEndAgrees) {
  // Counted before home opens, so that the mission is already complete when its screen builds the
  // list.
  Saves().Achievement()->CountUpEquipmentPowerUpCount(1);
  EnterHome();
  GoTo(HomeScreenType::Mission);
  auto& screen = Home().GetScreen<MissionScreen>();
  const int completed = screen.Panel()->GetCompletedCountByScrollList();
  const int gold = Saves().Player()->Gold();

  // Points the client at the local machine, where the request is meant to fail, and keeps the real
  // setting for the second half.
  const std::string address = std::exchange(PlayFabClientAPI::Settings().address, "http://127.0.0.1:1");
  // The handle is kept because the routine is started here but its end is awaited further down.
  const Routine refused = screen.ReceiveReward(FirstPowerUpMission);
  Home().StartRoutine(refused);
  RunUntil([] { return CommunicationManager::Instance()->IsDisplayErrorWindow(); });
  CommunicationManager::Instance()->CancelCommand();
  // The checks wait for the routine to end, since a reward paid late would otherwise slip past
  // them.
  RunUntil([&] { return !refused.IsRunning(); });
  EXPECT_EQ(screen.Panel()->GetCompletedCountByScrollList(), completed);
  EXPECT_EQ(Saves().Player()->Gold(), gold);

  PlayFabClientAPI::Settings().address = address;
  Finish(screen.ReceiveReward(FirstPowerUpMission));
  // A paid mission leaves the count of those ready to claim, whereas the refused claim left it as
  // it was.
  EXPECT_EQ(screen.Panel()->GetCompletedCountByScrollList(), completed - 1);
  const int paid = Saves().Player()->Gold();
  EXPECT_GT(paid, gold);

  // The second claim may run to its end, but it must not pay again.
  Finish(screen.ReceiveReward(FirstPowerUpMission));
  EXPECT_EQ(Saves().Player()->Gold(), paid);
}

TEST_F(Rewards, AMissionIsClearedFromItsOwnGoalOnByItsOwnCount) {
  EnterHome();
  constexpr int PowerUps = 9401, Fusions = 9501, Logins = 9801;
  test::AddRow<MasterMission>(PowerUps, R"({"conditionsType": "PowerUpCount", "masterMissionCategoryId": 2,
      "conditionsNum": 3})");
  test::AddRow<MasterMission>(Fusions, R"({"conditionsType": "FusionCount", "masterMissionCategoryId": 2,
      "conditionsNum": 5})");
  test::AddRow<MasterMission>(Logins, R"({"conditionsType": "LoginDay", "masterMissionCategoryId": 4,
      "conditionsNum": 3})");
  auto& records = *Saves().Achievement();
  // Each mission is tried at its goal, one below and one above. In the case below the goal the
  // other counts stand at 99, so a mission that read the wrong count would come out as cleared.
  const struct {
    int mission, powerUps, fusions, logins;
    bool cleared;
  } cases[] = {
      {PowerUps, 3, 0, 0, true}, {PowerUps, 2, 99, 99, false}, {PowerUps, 4, 0, 0, true},
      {Fusions, 0, 5, 0, true},  {Fusions, 99, 4, 99, false},  {Fusions, 0, 6, 0, true},
      {Logins, 0, 0, 3, true},   {Logins, 99, 99, 2, false},   {Logins, 0, 0, 4, true},
  };
  for (const auto& c : cases) {
    // The count takes a difference, not a total: going from 3 power-ups in the first case to 2 in
    // the second adds -1.
    records.CountUpEquipmentPowerUpCount(c.powerUps - records.EquipmentPowerUpCount());
    records.CountUpEquipmentFusionCount(c.fusions - records.EquipmentFusionCount());
    CommunicationLocalStorage::Instance().SetTotalLoginCount(c.logins);
    EXPECT_EQ(ExistCheckClearedMission(AllBut(c.mission)), c.cleared)
        << c.mission << ": " << c.powerUps << " power-ups, " << c.fusions << " fusions, " << c.logins << " logins";
  }
}

TEST_F(Rewards, AFloorMissionCountsTheBestFloorOnceOneHasBeenEntered) {
  EnterHome();
  constexpr int FirstFloor = 9301, ThirdFloor = 9302;
  test::AddRow<MasterMission>(FirstFloor, R"({"conditionsType": "Floor", "masterMissionCategoryId": 2,
      "conditionsNum": 1})");
  test::AddRow<MasterMission>(ThirdFloor, R"({"conditionsType": "Floor", "masterMissionCategoryId": 2,
      "conditionsNum": 3})");
  auto& records = *Saves().Achievement();
  records.Setup({1});
  // The best floor is 1 before any floor has been entered, so the floor alone cannot tell whether
  // the player has played.
  ASSERT_EQ(records.GetMaxFloorInAllHero(), 1);
  // The first two cases differ only in the entry count, which shows that the first floor needs an
  // entry. The floors never fall from one case to the next, as the record is that of the best
  // floor.
  const struct {
    int mission, floor, entered;
    bool cleared;
  } cases[] = {{FirstFloor, 1, 0, false},
               {FirstFloor, 1, 1, true},
               {ThirdFloor, 2, 1, false},
               {ThirdFloor, 3, 1, true},
               {ThirdFloor, 4, 1, true}};
  for (const auto& c : cases) {
    records.UpdateMaxFloor(1, c.floor);
    // Adds the difference to the wanted number of entries: 0 for the first case, 1 for the second,
    // and 0 again after that.
    records.CountUpFloorEnterCount(c.entered - records.FloorEnterCount());
    EXPECT_EQ(ExistCheckClearedMission(AllBut(c.mission)), c.cleared)
        << c.mission << ": floor " << c.floor << ", entered " << c.entered;
  }
}

TEST_F(Rewards, AnObtainingMissionIsClearedByItsOwnHeroFromItsRankOnAndByItsOwnPiece) {
  EnterHome();
  constexpr int HeroMission = 9601, PieceMission = 9701, Piece = 9702, OtherPiece = 9703;
  auto& heroes = *Saves().HeroBox();
  const auto hero = heroes.Find(1);
  ASSERT_TRUE(hero);
  auto other = heroes.Find(2);
  // The second hero may not be in the box yet; it has to be there so that its rarity can be set as
  // a decoy.
  if (!other) heroes.Add(other = std::make_shared<LocalHero>(2));
  test::AddRow<MasterMission>(HeroMission, R"({"conditionsType": "CharaGet", "masterMissionCategoryId": 2,
      "conditionsTargetId": 1, "conditionsTargetRank": 3, "conditionsNum": 1})");
  test::AddRow<MasterMission>(PieceMission, R"({"conditionsType": "EquipGet", "masterMissionCategoryId": 2,
      "conditionsTargetId": 9702, "conditionsNum": 1})");
  auto& records = *Saves().Achievement();
  // In the first case of each mission everything but its own condition stands at 9: hero 1 is at
  // rarity 2 where 3 is asked, or the wanted piece has never been obtained. The other cases meet
  // the condition exactly and beyond, with the rest at 0.
  const struct {
    int mission, rarity, otherRarity, pieces, otherPieces;
    bool cleared;
  } cases[] = {
      {HeroMission, 2, 9, 9, 9, false},  {HeroMission, 3, 0, 0, 0, true},  {HeroMission, 4, 0, 0, 0, true},
      {PieceMission, 9, 9, 0, 9, false}, {PieceMission, 0, 0, 1, 0, true}, {PieceMission, 0, 0, 2, 0, true},
  };
  for (const auto& c : cases) {
    hero->SetRarity(c.rarity);
    other->SetRarity(c.otherRarity);
    // The history is moved by a difference as well: from 9 pieces in the first case to 0 in the
    // second adds -9.
    records.AddEquipmentAcquisitionHistory(Piece, c.pieces - records.GetCountEquipmentHistory(Piece));
    records.AddEquipmentAcquisitionHistory(OtherPiece, c.otherPieces - records.GetCountEquipmentHistory(OtherPiece));
    EXPECT_EQ(ExistCheckClearedMission(AllBut(c.mission)), c.cleared)
        << c.mission << ": rarity " << c.rarity << ", other " << c.otherRarity << ", " << c.pieces << " pieces, "
        << c.otherPieces << " others";
  }
}

TEST_F(Rewards, SkippingTheOpeningOfTheMissionsFreesTheButtons) {
  EnterHome();
  Home().GoNextScreen(HomeScreenType::Mission);
  // Waits for the change of screen and no longer, so that the opening animation can be cut short
  // while it plays.
  RunUntil([] { return Home().CurrentScreen() == HomeScreenType::Mission; });
  Home().GetScreen<MissionScreen>().Panel()->ForceCompleteAnimation();
  // This tap gets through only if cutting the animation short has released the buttons.
  Play("tap Back");
  Settle(HomeScreenType::Common);
}

TEST_F(Rewards, AnUnknownRewardOfAGiftIsSkipped) {
  EnterHome();
  GoTo(HomeScreenType::MessageBox);
  InventoryItem gift;
  // The first id has no reward row and the second is expected to have one, so opening the window
  // must pass over the first without failing.
  gift.catalogCustomData = R"({"MasterRewardId1": "987654", "MasterRewardId2": "11"})";
  Home().GetScreen<MessageBoxScreen>().Panel()->OpenDetailWindow(gift);
  EXPECT_FALSE(GrantRewardByMasterRewardId(987654));
  // Two ids go in and one line comes out, because the unknown id adds none.
  EXPECT_EQ(RewardLines({987654, 11}).size(), 1u);
}

TEST_F(Rewards, ARewardOfAPieceOrHeroWithoutARowGrantsNothing) {
  EnterHome();
  const auto pieces = [] { return Saves().CollectiveEquipBox()->CollectiveEquipList().size(); };
  const auto heroes = [] { return Saves().HeroBox()->HeroList().size(); };
  const auto piecesBefore = pieces(), heroesBefore = heroes();
  // The reward rows themselves exist, but the piece and the hero that they name do not, so the
  // lookup fails one step later than for an unknown reward.
  test::AddRow<MasterReward>(987655, R"({"rewardType": "Equip", "rewardId": 987655})");
  test::AddRow<MasterReward>(987656, R"({"rewardType": "Chara", "rewardId": 987656})");
  EXPECT_FALSE(GrantRewardByMasterRewardId(987655));
  EXPECT_FALSE(GrantRewardByMasterRewardId(987656));
  // The sizes are compared too, as a false result alone would not show that the box was left
  // untouched.
  EXPECT_EQ(pieces(), piecesBefore);
  EXPECT_EQ(heroes(), heroesBefore);
}

using GiftSaves = data::SaveTest;

// The back end answers a claim that it has already granted as it did the first time, so that a device that was
// killed before it could save the goods gets them at its next start.
TEST_F(GiftSaves, AGiftWhoseGrantCouldNotBeSavedIsGrantedOnceAfterALaterSaveOfOneFile) {
  test::OwnDisk disk(2);
  // Where the disk cannot be mounted, the test is skipped with the reason and does not fail.
  if (!disk.WhyNotMounted().empty()) GTEST_SKIP() << disk.WhyNotMounted();
  engine::SetDataFolder(disk.Path());
  // The saves are read again so that they belong to the new folder before anything is changed.
  ReadFilesAgain();
  constexpr int GoldReward = 987657;
  test::AddRow<MasterReward>(GoldReward, R"({"rewardType": "Money", "rewardNum": 100})");
  // As the gift box notes a claim before it sends it.
  ASSERT_TRUE(Saves().ServerManages()->AddGiftClaim("gift", {GoldReward}));
  // Everything is saved while the disk is still writable; the noted claim must be on it for the
  // later start to find.
  ASSERT_TRUE(Saves().Save());
  const int gold = Saves().Player()->Gold();

  // The save fails on purpose, so whatever is written to the error stream meanwhile is caught and
  // dropped.
  testing::internal::CaptureStderr();
  disk.SetReadOnly(true);
  GrantGiftClaim("gift");
  disk.SetReadOnly(false);
  // The gold is added in memory even though the disk refused the save.
  EXPECT_EQ(Saves().Player()->Gold(), gold + 100);
  // As the title saves the player's file alone.
  ASSERT_TRUE(Saves().Player()->Save());
  testing::internal::GetCapturedStderr();

  // Reading the files again stands in for a restart: what was held in memory alone is lost.
  ReadFilesAgain();
  // The next start settles each claim that it finds noted, and the back end repeats its answer.
  for (const auto& claim : Saves().ServerManages()->GiftClaimList()) GrantGiftClaim(claim->itemInstanceId.Get());
  // Still 100 more and not 200. The player's file was the one saved after the grant, so it must
  // carry the sign that this claim has been paid along with the gold.
  EXPECT_EQ(Saves().Player()->Gold(), gold + 100);
}

}  // namespace
}  // namespace home
