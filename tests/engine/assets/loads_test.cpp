/*
 * Starts template, instance and scene loads from a one-entry pack and checks when they end.
 * Handles are asked before and after RunFrames, because a load stays open in the frame that
 * started it. Scenes go through Load, Activate and Unload, and the node count shows what was
 * really planted.
 */
#include "engine/assets/loads.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Loads : test::EngineTest {
  Loads() {
    const Pack::Entry entry{Template::AssetKind, "Probe/Lamp", R"({"name": "Lamp"})"};
    Assets::Mount(Pack::Decode(Pack::Encode({&entry, 1})));
  }
};

TEST_F(Loads, FinishOnlyAtTheStartOfALaterFrameWhateverTheSpelling) {
  // The second address differs just in its case and must reach the same entry.
  for (const char* address : {"Probe/Lamp", "probe/LAMP"}) {
    const auto load = InstantiateAsync(address);
    bool heard = false;
    load.Then([&heard](const Async<Ref<Node>>&) { heard = true; });
    EXPECT_FALSE(load.IsDone()) << address;
    RunFrames();
    EXPECT_TRUE(heard) << address;
    ASSERT_TRUE(load.Result()) << address;
    EXPECT_EQ(load.Result()->Name(), "Lamp");
    EXPECT_TRUE(load.Result()->IsActiveInHierarchy());

    bool heardAgain = false;
    load.Then([&heardAgain](const Async<Ref<Node>>&) { heardAgain = true; });
    EXPECT_FALSE(heardAgain) << "a finished load still answers later";
    RunFrames();
    EXPECT_TRUE(heardAgain);
  }
}

TEST_F(Loads, AMissingAddressEndsWithNoAsset) {
  const auto asset = LoadAsync<Template>("Probe/Nowhere");
  const auto instance = InstantiateAsync("Probe/Nowhere");
  EXPECT_FALSE(asset.IsDone());
  RunFrames();
  EXPECT_TRUE(asset.IsDone());
  EXPECT_TRUE(instance.IsDone());
  // A missing address still finishes the load; the null result is what tells the caller that
  // nothing was found.
  EXPECT_EQ(asset.Result(), nullptr);
  EXPECT_FALSE(instance.Result());
}

TEST_F(Loads, AScenePlantsOnlyWhenActivatedAndMayBeUnloadedMidLoad) {
  const auto waiting = Scene::Load("Probe/Lamp", /*activateOnLoad=*/false);
  RunFrames();
  ASSERT_TRUE(waiting.Result());
  EXPECT_FALSE(World::FindByName("Lamp"));
  const auto activated = waiting.Result().Activate();
  RunFrames(2);
  EXPECT_TRUE(activated.IsDone());
  EXPECT_TRUE(World::FindByName("Lamp"));

  const auto abandoned = Scene::Load("Probe/Lamp", /*activateOnLoad=*/true);
  // Unload comes before a frame has run, while the load is still open: the load fails and the
  // unload still completes.
  const auto unloaded = Scene::Unload(abandoned);
  RunFrames(2);
  EXPECT_TRUE(abandoned.IsFailed());
  EXPECT_TRUE(unloaded.IsDone());
  // The one node is the lamp that Activate planted; the abandoned load added none.
  EXPECT_EQ(World::Get().NodeCount(), 1);
}

}  // namespace
}  // namespace engine
