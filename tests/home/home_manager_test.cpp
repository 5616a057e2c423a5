/*
 * Moves between the home's screens and out to a run, and checks the order of callbacks, the
 * moments of saving, the reasons for refusing a departure and what a trip leaves in memory. A
 * switch takes frames to complete, and requests made meanwhile are dropped, so the tests either
 * settle on a screen first or act in the middle on purpose. Gold serves as the sign of a save: it
 * is added in memory and read back from disk.
 */
#include "backend/commands/state/communication_local_storage.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/stages.h"
#include "engine/assets/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "frame/boot/game_main.h"
#include "frame/resources/resource_manager.h"
#include "home/home_test.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace home {
namespace {

using enum HomeScreenType;
using Navigation = test::HomeTest;
using Departure = test::HomeTest;

constexpr int LeatherCap = 21101;

// Loads the file anew, so gold that has been added but not yet saved does not count.
int GoldOnDisk() { return LocalPlayer::Load()->Gold(); }

/// What the game holds on to, by kind.
std::map<std::string, int> Census() {
  // The brackets keep these kinds apart from nodes, which are counted by name in the same map.
  std::map<std::string, int> counts{
      {"(loads)", static_cast<int>(ResourceManager::Instance()->LoadedHandleList().size())},
      {"(assets)", Assets::DecodedCount()},
      {"(tweens)", Tween::ActiveCount()},
  };
  // The icon pool gains each newly met skill, up to its own limit.
  const Node& iconPool = UIIconPool::Instance()->GetNode();
  // Inactive nodes count too, or a hidden leftover would go unseen.
  World::Get().Root().Walk(Inactive::Include, [&](const Node& node) {
    if (!node.IsWithin(iconPool)) ++counts[node.Name()];
  });
  return counts;
}

TEST_F(Navigation, ASwitchRunsItsFunctionsInOrderAndTakesNoOtherRequest) {
  EnterHome();
  GoTo(CollectionList);
  Play("until-gone FooterPanel");

  std::string steps;
  Home().GoNextScreen(CollectionList, [&] { steps += "same "; });
  Home().GoNextScreen(
      Ally, [&] { steps += "begin "; }, [&] { steps += "finish"; });
  // Asked for during the switch to Ally, this is dropped and not queued: its step never runs and
  // Ally stays current.
  Home().GoNextScreen(Common, [&] { steps += "second "; });
  RunFrames(2);

  EXPECT_EQ(steps, "begin finish");
  EXPECT_EQ(Home().CurrentScreen(), Ally);
  EXPECT_EQ(Home().OldScreen(), CollectionList);
  EXPECT_FALSE(Home().IsSwitching());
  Play("until-gone Stage\ntap FooterPanel/Home\nuntil Stage");
}

TEST_F(Navigation, SavesOnLeavingTheMainScreenAndOnAPauseAtRest) {
  EnterHome();
  Saves().Player()->AddGold(10);
  GoTo(Ally);
  EXPECT_EQ(GoldOnDisk(), 10);

  Saves().Player()->AddGold(10);
  GoTo(CollectionList);
  // Leaving Ally for the list has not saved, so memory holds 20 and the disk 10. The pause now
  // falls into a running switch and must leave the disk as it is.
  Home().GoNextScreen(Common);
  Engine::OnPause()(true);
  EXPECT_EQ(GoldOnDisk(), 10);

  Settle(Common);
  Engine::OnPause()(true);
  EXPECT_EQ(GoldOnDisk(), 20);
}

TEST_F(Departure, IsRefusedDuringATransferAndWithTooMuchEquipment) {
  EnterHome();
  auto& mirror = CommunicationLocalStorage::Instance();
  mirror.SetMigrationCode("ABCD");
  Play("tap Start\nwait 0.5");
  EXPECT_FALSE(Home().IsSwitching());
  mirror.SetMigrationCode("");

  const auto box = Saves().CollectiveEquipBox();
  const int limit = MasterLoader::LoadGameParameter()->haveEquipWainingCount;
  while (std::ssize(box->CollectiveEquipList()) <= limit) box->AddCollectiveEquip(LeatherCap, 1);
  // The box holds one piece above the limit, the first count that is refused. Without that piece
  // it stands at the limit, which may depart.
  Play("tap Start\nexpect PopCommonWindow *(" + std::to_string(limit + 1) + "/*\nwait 1\ntap Buttons/Ok\nwait 1");
  EXPECT_FALSE(Home().IsSwitching());

  box->CollectiveEquipList().pop_back();
  Play("tap Start");
  EXPECT_TRUE(Home().IsSwitching());
}

TEST_F(Departure, ARestartOnTheWayComesBackToAWorkingHome) {
  EnterHome();
  Home().GoStage();
  // No frame runs after GoStage, so the restart meets a departure that has just begun.
  GameMain::Instance()->Restart();
  // The old home has to go first, or the wait for the home scene could be met by it.
  Play("until-gone HomeManager");
  AwaitScene(GameSceneType::Home);
  Play("tap FooterPanel/Edit\nuntil HeroCard/Icon/UIIcon");
}

TEST_F(Departure, ALevelThatFailsToLoadLeadsBackThroughTheTitle) {
  EnterHome();
  for (const int id : MasterLoader::GetAllMasterFieldIds()) {
    // Changes the loaded rows themselves. The last start can reach the field only if the way
    // through the title has brought the right levels back.
    std::const_pointer_cast<MasterField>(MasterLoader::RequireField(id))->levelId = "Missing";
  }
  Play("tap Start\nuntil PopCommonErrorWindow\nwait 3\ntap Center\nuntil-gone HomeManager");
  AwaitScene(GameSceneType::Home);
  Play("tap Start");
  AwaitScene(GameSceneType::Field);
}

TEST_F(Departure, TripsToARunAndBackLeaveNothingBehind) {
  EnterHome();
  Saves().Party()->Ally()->Set(3);
  Play("tap Start\nuntil FieldManager\nautoplay 1\ninclude common/give-up.play\nwait 2");
  const auto afterATrip = [this] {
    GoTo(Ally);
    GoTo(Common);
    Play("tap Start\nuntil FieldManager\nautoplay 1\ninclude common/give-up.play\nwait 5");
    return Census();
  };
  // Two trips fill the pools and caches; whatever grows after that is left behind by each trip.
  afterATrip();
  auto settled = afterATrip();
  for (int trip = 3; trip <= 8; ++trip) {
    std::string growth;
    for (const auto& [kind, count] : afterATrip()) {
      // Each trip is compared with the second, not with the one before, so slow growth adds up. A
      // kind that is new since then is entered as zero and reported in full.
      if (count > settled[kind]) growth += " " + kind + " +" + std::to_string(count - settled[kind]);
    }
    EXPECT_EQ(growth, "") << "after trip " << trip;
  }
}

}  // namespace
}  // namespace home
