/*
 * Follows battle effects from preloading through play to their return to the pool, then checks the
 * main camera and its shake. The effect made up here lives in a pack mounted in memory, while the
 * stunned one comes from the game's own data. Length and shake are stepped by hand through
 * OnUpdate; the clip's motion is watched over engine frames.
 */
#include "data/master/master_loader.h"

#include "data/master/rows/effects.h"
#include "data/master/rows/hits.h"
#include "engine/assets/assets.h"
#include "engine/core/field_values.h"
#include "frame/camera/camera_effect.h"
#include "frame/camera/main_camera.h"
#include "frame/effects/effect_object.h"
#include "frame/effects/effect_pools.h"
#include "frame/resources/resource_preloader.h"
#include "support/game_test.h"
#include "support/near.h"

namespace frame {
namespace {

using test::Near;
using Effects = test::StageTest;
using Cameras = test::StageTest;

TEST_F(Effects, AreMadeOnlyOncePreloadedAndEndOnTime) {
  constexpr int Id = 990001;
  const Pack::Entry puff{"template", "Prefab/Effect/TestPuff", "{}"};
  Assets::Mount(Pack::Decode(Pack::Encode({&puff, 1})));
  data::MasterLoader::CacheDataEffect(
      Id, FromJsonText<std::shared_ptr<data::MasterEffect>>(R"({"assetName": "TestPuff", "offsetPositionZ": 2})"));
  const auto pools = EffectPools::Instance();
  // Asked for before the preload, this makes nothing. The same call after it makes three, hence a
  // count of 3 and not 6.
  pools->PoolBattleEffect(Id, 3);
  Finish(ResourcePreloader::Instance()->PreloadEffectAndSound(Id));
  pools->PoolBattleEffect(Id, 3);
  EXPECT_EQ(pools->GetNode().ChildCount(), 3);

  const auto effect = pools->ReleaseBattleEffect(Id);
  effect->Attach({1, 0, 0}, Vector3::Right);
  // The row's offset of 2 along z is turned with the effect: facing right, it is added to x, 1 + 2
  // = 3.
  EXPECT_TRUE(Near(effect->GetNode().Position(), {3, 0, 0}));
  int endings = 0;
  effect->Play([&endings](auto) { ++endings; });
  // The end falls in the third step, between 0.8 and 1.2 s. It is reported once, so the fourth
  // step returns false and the callback is not called again.
  for (const bool ends : {false, false, true, false}) EXPECT_EQ(effect->OnUpdate(0.4f), ends);
  EXPECT_EQ(endings, 1);

  pools->Trash(Id);
  RunFrames();
  // Trash destroys the two effects still in the pool; the one handed out stays, though it hangs
  // under the same node.
  EXPECT_EQ(pools->GetNode().Children(), std::vector<Ref<Node>>{effect->GetNode()});
}

// The stars that circle a stunned head are a clip, not particles: they must stand still with the run's pause, and in
// the pool, where a screen that is otherwise still would be drawn again each frame for them.
TEST_F(Effects, MoveOnlyWhilePlayingAndNotPaused) {
  constexpr int Stunned = 900006;
  Finish(ResourcePreloader::Instance()->PreloadEffectAndSound(Stunned));
  const auto effect = EffectObject::Create(Stunned, nullptr, EffectManagedLevel::Battle);
  const Ref<Node> orbit = effect->GetNode().Find("Orbit");
  ASSERT_TRUE(orbit);
  const auto moves = [&] {
    const Quaternion before = orbit->LocalRotation();
    RunFrames(3);
    return Angle(before, orbit->LocalRotation()) > 1;
  };
  EXPECT_FALSE(moves()) << "made stopped";
  effect->Play();
  EXPECT_TRUE(moves());
  effect->Pause();
  const Quaternion paused = orbit->LocalRotation();
  EXPECT_FALSE(moves()) << "paused";
  effect->Resume();
  RunFrames();
  EXPECT_LT(Angle(paused, orbit->LocalRotation()), 30) << "goes on from where it stood";
  EXPECT_TRUE(moves());
  effect->Stop();
  EXPECT_FALSE(moves()) << "back in the pool";
}

TEST_F(Cameras, EaseToTheFloorsLimitAndShakeBothWays) {
  const auto camera = MainCamera::Find();
  camera->InitInBattle(Vector3::Zero);
  camera->SetLimit({-10, 10, -50, 50}, true);
  // Ten seconds of easing towards x = -30, beyond the floor's edge at -10, so x ends at the
  // camera's own limit. The z of 4 is within bounds and is reached.
  for (int i = 0; i < 100; ++i) camera->OnUpdate(0.1f, {-30, 0, 4});
  EXPECT_TRUE(Near(camera->GetOriginCameraPosition(), {camera->MinX(), 0, 4}));

  const auto shake = CameraEffect::Instance();
  shake->Shake(0.15f, 0.15f, data::CameraShakeType::Virtical);
  shake->OnUpdate(0);
  EXPECT_TRUE(Near(shake->OffsetShakePosition(), {0, -0.0533f, 0}));
  // The shake moves on with each call, even at a step of 0: down first, then up, and exactly back
  // to zero after ten calls in all.
  shake->OnUpdate(0);
  EXPECT_GT(shake->OffsetShakePosition().y, 0);
  for (int i = 0; i < 8; ++i) shake->OnUpdate(0);
  EXPECT_EQ(shake->OffsetShakePosition(), Vector3::Zero);
}

}  // namespace
}  // namespace frame
