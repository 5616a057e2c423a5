/*
 * Drives the resource managers through loading, cancelling, preloading and scene changes on small
 * templates mounted in memory. Requests return a handle or take a callback, and the tests run
 * frames to let the queued work finish. Handle lists, callback counts and the number of nodes in
 * the world then show what was kept or released. The last tests cover storage keys, the cached
 * catalog hash and download sizes.
 */
#include "data/master/master_loader.h"
#include "data/master/rows/effects.h"
#include "data/master/rows/stages.h"
#include "data/save/models.h"
#include "engine/assets/content_cache.h"
#include "engine/assets/downloadable_content.h"
#include "engine/core/files.h"
#include "engine/core/pending.h"
#include "engine/scene/world.h"
#include "frame/resources/addressable_initializer.h"
#include "frame/resources/asset_scene_manager.h"
#include "frame/resources/resource_loader.h"
#include "frame/resources/resource_preloader.h"
#include "frame/resources/storage_providers.h"
#include "support/engine_test.h"
#include "support/packs.h"
#include "support/rows.h"

namespace frame {
namespace {

using enum ResourceManagedLevel;

using test::AddRow;

// Gives each test fresh managers on one node, with two plain templates and a home scene to load.
class Resources : public test::EngineTest {
 protected:
  Resources() {
    test::MountAssets({{"template", "Crate", R"({"name": "Crate"})"},
                       {"template", "Barrel", R"({"name": "Barrel"})"},
                       {"template", AssetSceneManager::HomeSceneAddress, R"({"name": "Home"})"}});
  }

  ResourceHandlePtr LoadCrate(ResourceManagedLevel level = NoneManaged) {
    return loader->Load<Node>(
        "Crate", [this](const ResourceHandlePtr&) { ++finished; }, level);
  }

  // Counts what is alive beyond the starting nodes, so a node that was made and destroyed again
  // does not show.
  int NodesMade() const { return World::Get().NodeCount() - nodesAtStart; }

  Ref<Node> managers =
      Make(R"({"ResourceManager": {}, "ResourceLoader": {}, "ResourcePreloader": {}, "AssetSceneManager": {}})");
  Ref<ResourceManager> manager = ResourceManager::Instance();
  Ref<ResourceLoader> loader = ResourceLoader::Instance();
  Ref<ResourcePreloader> preloader = ResourcePreloader::Instance();
  Ref<AssetSceneManager> scenes = AssetSceneManager::Instance();
  // Must stay below `managers`: members are initialized in order of declaration, and the managers'
  // own node has to be part of the starting count.
  int nodesAtStart = World::Get().NodeCount();
  int finished = 0;
};

// The callback runs while the handle is still not done, so code in it cannot rely on IsDone(). A
// missing address also calls back and is listed among the loaded handles, marked as failed.
TEST_F(Resources, ALoadCallsBackBeforeItIsDoneAndAFailedOneEndsToo) {
  const auto onFinish = [this](const ResourceHandlePtr& handle) {
    EXPECT_FALSE(handle->IsDone());
    EXPECT_EQ(handle->HasAsset(), handle->FilePath() == "Crate");
    ++finished;
  };
  const auto instance = loader->Load<Node>("Crate", managers, onFinish, Always);
  const auto asset = loader->Load<Template>("Crate", onFinish, Always);
  const auto missing = loader->Load<Node>("Nowhere", onFinish, Always);
  EXPECT_EQ(instance->Id(), 1);
  EXPECT_EQ(instance->Progress(), 0);
  RunFrames(3);

  EXPECT_EQ(finished, 3);
  EXPECT_EQ(manager->LoadedHandleList(), (std::vector{instance, asset, missing}));
  EXPECT_EQ(instance->Asset<Node>()->Parent(), managers);
  // The same address gives a node or the bare template, depending on the type asked for.
  EXPECT_TRUE(asset->Asset<Template>() && !asset->Asset<Node>());
  EXPECT_TRUE(missing->IsDone() && missing->IsFailed());
  // A finished load can no longer be cancelled.
  EXPECT_FALSE(loader->LoadCancel(instance));
}

// Withdraws a load after 0 to 3 frames, to meet it at its different stages from queued to
// finished. Whatever the stage, no later callback may come and no node may remain.
TEST_F(Resources, NothingIsLeftWheneverALoadIsWithdrawn) {
  const std::function<void(const ResourceHandlePtr&)> withdrawals[] = {
      [this](const auto& handle) { loader->Unload(handle); },
      [this](const auto&) {
        // Both calls are needed to cover the range: after 0 frames the load is still pending,
        // after 3 it is already listed as loaded.
        manager->LoadCancelAll();
        manager->UnloadAll();
      }};
  for (const auto& withdraw : withdrawals) {
    for (const int frames : {0, 1, 2, 3}) {
      const auto handle = LoadCrate();
      RunFrames(frames);
      withdraw(handle);
      // Clears callbacks that came before the withdrawal, as only later ones would be wrong.
      finished = 0;
      RunFrames(3);
      EXPECT_EQ(finished, 0) << frames;
      EXPECT_EQ(NodesMade(), 0) << frames;
    }
  }

  // Unloads from within the load's own callback, when the handle is not yet in the loaded list.
  loader->Load<Node>(
      "Crate", [this](const ResourceHandlePtr& handle) { loader->Unload(handle); }, Always);
  RunFrames(3);
  EXPECT_EQ(NodesMade(), 0) << "unloaded before the manager listed it";
  EXPECT_TRUE(manager->OperationList().empty() && manager->LoadedHandleList().empty());
}

TEST_F(Resources, ALevelReleasesOnlyItsFinishedLoads) {
  const auto battle = LoadCrate(InBattle), home = LoadCrate(InHome);
  RunFrames(3);
  // Still unfinished when its level is released, so it survives and completes although it shares
  // the level of `battle`.
  const auto queued = LoadCrate(InBattle);
  loader->UnloadByManagedLevel(InBattle);
  RunFrames(3);
  EXPECT_EQ(manager->LoadedHandleList(), (std::vector{home, queued}));
  EXPECT_EQ(NodesMade(), 2);
}

// Each Preload of an address adds a user, and the asset goes only when as many Unload calls have
// come. "Crate" is asked for three times here, so it outlasts two Unload calls and goes with the
// third.
TEST_F(Resources, APreloadStaysHiddenUntilItsLastUserUnloads) {
  const auto count = [this](bool isLoaded) { finished += isLoaded; };
  preloader->Preload<Node>("Crate", count, InBattle);
  preloader->Preload<Node>("Crate", count, InBattle);
  preloader->Preload<Node>("Barrel", count, InBattle);
  preloader->Preload<Node>("Nowhere", count, InBattle);
  preloader->LoadCancel("Barrel");
  RunFrames(3);
  // Already loaded, so this one calls back at once, with no frame in between. That makes three
  // successes; the cancelled and the missing address add none.
  preloader->Preload<Node>("Crate", count, InBattle);
  EXPECT_EQ(finished, 3);
  EXPECT_FALSE(preloader->IsPreloaded("Barrel") || preloader->IsPreloaded("Nowhere"));
  // The hidden original is not found by a search of the world, only through the managers' node
  // that holds it.
  EXPECT_FALSE(World::FindByName("Crate"));
  EXPECT_EQ(managers->Find("Crate")->Position(), ResourcePreloader::HidePosition);

  preloader->Unload("Crate");
  preloader->Unload("Crate");
  EXPECT_TRUE(preloader->Instantiate("Crate")->IsActiveSelf());
  preloader->Unload("Crate");
  RunFrames();
  EXPECT_FALSE(preloader->Instantiate("Crate"));
  EXPECT_EQ(NodesMade(), 1) << "the copy is its taker's";
}

// Releasing the level must also make the preloader forget the address. Otherwise the second run
// would take it as still loaded and have nothing to copy.
TEST_F(Resources, APreloadReleasedWithItsLevelLoadsAgain) {
  for (int run = 0; run < 2; ++run) {
    preloader->Preload<Node>("Crate", nullptr, InBattle);
    RunFrames(3);
    EXPECT_TRUE(preloader->Instantiate("Crate")) << run;
    loader->UnloadByManagedLevel(InBattle);
  }
}

// Two requests come before the scene is loaded and one after it, and all three receive the same
// scene. The third is answered at once. With activation turned off, no nodes exist until
// Activate() is called and a frame has run.
TEST_F(Resources, ASceneLoadsOnceForAllWhoAskAndWaitsToBeActivated) {
  std::vector<Scene> given;
  const auto keep = [&given](Scene scene, const ResourceHandlePtr&) { given.push_back(scene); };
  scenes->LoadHomeScene(false, keep);
  scenes->LoadHomeScene(false, keep);
  RunFrames(2);
  scenes->LoadHomeScene(false, keep);
  ASSERT_EQ(given, std::vector(3, given.at(0)));
  EXPECT_EQ(NodesMade(), 0);

  given[0].Activate();
  RunFrames();
  given[0].MakeActive();
  // Releasing all of the loader's assets must leave the active scene standing.
  loader->UnloadAll();
  EXPECT_EQ(Scene::ActiveRoot()->Name(), "Home");

  scenes->UnloadHomeScene([this] { ++finished; });
  RunFrames();
  // With no home scene left, the callback still comes, and without waiting for a frame.
  scenes->UnloadHomeScene([this] { ++finished; });
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(NodesMade(), 0);
}

// Resetting during a load drops it without a callback or a failure report. A missing scene does
// both, and its failure is not remembered: once the template is mounted, the same address loads.
// `failures` therefore holds "Late" just once.
TEST_F(Resources, AFailedSceneIsReportedAndCanBeTriedAgainButAnUnloadedOneIsSilent) {
  std::vector<std::string> failures;
  manager->OnSceneLoadFailed().Add([&failures](const std::string& address) { failures.push_back(address); });
  ResourceHandlePtr given;
  const auto keep = [&given](Scene, const ResourceHandlePtr& handle) { given = handle; };

  scenes->LoadHomeScene(true, keep);
  scenes->Reset();
  RunFrames(2);
  EXPECT_FALSE(given);
  EXPECT_EQ(NodesMade(), 0);

  scenes->LoadScene("Late", true, keep);
  RunFrames(2);
  EXPECT_TRUE(given && given->IsDone() && given->IsFailed() && !given->GetScene());
  test::MountAssets({{"template", "Late", "{}"}});
  scenes->LoadScene("Late", true, keep);
  RunFrames(2);
  EXPECT_TRUE(given->GetScene().Root());
  EXPECT_EQ(failures, std::vector<std::string>{"Late"});
}

// A step returns true while the routine has work left. The second preload ends on its first step
// but still counts as a user, so it takes two unloads to release the effect.
TEST_F(Resources, AnEffectsPreloadEndsAtOnceWhenItIsCached) {
  test::MountAssets({{"template", "Prefab/Effect/Puff", "{}"}});
  AddRow<data::MasterEffect>(1, R"({"assetName": "Puff"})");
  const Routine first = preloader->PreloadEffectAndSound(1);
  EXPECT_TRUE(first.Step());
  RunFrames(2);
  EXPECT_FALSE(first.Step());
  EXPECT_FALSE(preloader->PreloadEffectAndSound(1).Step());

  preloader->UnloadPreloadedEffectAndSound(1);
  EXPECT_TRUE(preloader->IsPreloaded("Prefab/Effect/Puff"));
  preloader->UnloadPreloadedEffectAndSound(1);
  EXPECT_FALSE(preloader->IsPreloaded("Prefab/Effect/Puff"));
}

// Stage 1 has one floor with one frozen field, so the draw can only give field 100. Moving the
// handles empties the manager's cache and passes the loads to the caller.
TEST_F(Resources, ARunTakesOverTheScenesOfTheDrawnOrTheSavedField) {
  AddRow<data::MasterStage>(1, R"({"floorIds": [10]})");
  AddRow<data::MasterFloor>(10, R"({"frozenFieldIds": [100]})");
  AddRow<data::MasterField>(100, R"({"levelId": "Drawn", "bgId": "Ice"})");
  AddRow<data::MasterField>(200, R"({"levelId": "Saved", "bgId": "Ice"})");
  test::MountAssets({{"template", "Scenes/Level/Drawn", "{}"}, {"template", "Scenes/BG/Ice", "{}"}});
  auto& saves = data::LocalModelLoader::Instance();
  saves.Load().Step();

  scenes->LoadBattleScene(1, 0, data::FloorElement::Frozen, false, nullptr, nullptr);
  const BattleSceneHandles taken = scenes->MoveBattleSceneResourceHandle();
  EXPECT_EQ(taken.masterFieldId, 100);
  EXPECT_FALSE(scenes->TryGetCachedBattleSceneAddress() || scenes->MoveBattleSceneResourceHandle().level);
  // The loads have not run a frame yet, but they now belong to `taken`, so this reset must not
  // cancel them.
  scenes->Reset();
  RunFrames(2);
  ASSERT_TRUE(taken.level && taken.bg);
  EXPECT_TRUE(taken.level->GetScene() && taken.bg->GetScene());

  const auto run = saves.Field()->FieldInfo();
  run->masterStageId = 1;
  run->currentFloorIndex = 0;
  // Field 200 is not in the floor's list, so "Saved" can only come from the saved run and not from
  // a draw.
  run->masterFieldId = 200;
  EXPECT_EQ(scenes->GetBattleSceneAddressByMasterStageId(1, 7, data::FloorElement::Frozen).level, "Scenes/Level/Saved");
}

// The version fills the placeholder with its dots turned into dashes. Without a version the whole
// path segment goes, so no double slash is left.
TEST_F(Resources, StorageKeysFollowTheVersion) {
  constexpr const char* Id = "playfab://remote:::PLACE_HOLDER:::/catalog.json";
  AddressableInitializer::SetDownloadingCustomPath("2.10.3");
  EXPECT_EQ(AddressableInitializer::StorageKey(Id), "remote/2-10-3/catalog.json");
  AddressableInitializer::Reset();
  EXPECT_EQ(AddressableInitializer::StorageKey(Id), "remote/catalog.json");
}

TEST_F(Resources, OfflineTheHashComesFromTheCacheAndAnUpdateFails) {
  AddressableInitializer::Init(false, nullptr);
  // Initializing again must not add the providers a second time.
  AddressableInitializer::Init(true, nullptr);
  EXPECT_EQ(DownloadableContent::AddedProviderCount(), 3);
  // A hash file holding only white space counts as having no hash, and "100" is reported instead.
  for (const auto& [cached, reported] : {std::pair{" \n", "100"}, {"abc", "abc"}}) {
    ReplaceFile(ContentCache::CatalogFile("catalog.hash"), cached);
    const auto hash = DownloadableContent::Provide(Assets::Get<ContentSettings>(ContentSettings::Address)->catalogHash);
    RunFrames(2);
    EXPECT_EQ(std::get<std::string>(hash.Result()), reported);
  }

  // Both results are filled even on failure, so a caller waiting for either one is not left
  // hanging.
  const Pending<CatalogUpdate> update;
  const Pending<bool> isUpdated;
  AddressableInitializer::UpdateCatalog(nullptr, update, isUpdated);
  ASSERT_TRUE(RunUntil([&] { return isUpdated.IsFilled(); }));
  EXPECT_TRUE(update.Value().IsFailed());
  EXPECT_FALSE(isUpdated.Value());
}

// A valid hash must match the cached content, so "new" has to be downloaded although "props" is
// cached. With an unreadable hash the name alone decides.
TEST_F(Resources, OnlyABundleThatIsNotCachedHasADownloadSize) {
  ContentCache::StoreBundle("props", "old");
  const struct {
    AssetBundleRequestOptions options;
    int size;
  } cases[] = {
      {{Hash128::Of("old").Text(), "props", 7}, 0},
      {{Hash128::Of("new").Text(), "props", 7}, 7},
      {{"no hash", "props", 7}, 0},
      {{"no hash", "music", 7}, 7},
  };
  for (const auto& c : cases) EXPECT_EQ(PlayFabStorageAssetBundleRequestOptions::ComputeSize(c.options), c.size);
}

}  // namespace
}  // namespace frame
