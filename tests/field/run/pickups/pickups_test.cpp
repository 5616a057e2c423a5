/*
 * Checks pickups from the moment they are scattered until they are credited and back in the pool.
 * Each test makes one controller with Start, splashes values, and advances it in frames of a
 * sixtieth of a second between narrow walls. The callback given in Start records a value when its
 * pickup is credited.
 */
#include "engine/render/renderer.h"
#include "field/run/pickups/field_item_controller.h"
#include "field/run/worldui/field_object_ui_following_text.h"
#include "field/run/worldui/world_ui_test.h"
#include "frame/localize/atlas_manager.h"
#include "support/near.h"

namespace field {
namespace {

using Label = FieldObjectUIFollowingText;
constexpr FieldItem::LimitRect Walls{-1, 1, -0.5f, 0.5f};
constexpr int ThreeIronOres = 201;
constexpr int LeatherCap = 21101;

class Pickups : public WorldUITest {
 protected:
  template <class Controller>
  Ref<Controller> Start(int poolCount) {
    const auto made = host->AddComponent<Controller>();
    Finish(made->Init(container, poolCount, "Pickup", [this](int value) { credited.push_back(value); }));
    made->SetAbsorbTarget(hero);
    // Step drives whichever controller was started last, so Start has to come before it.
    controller = made;
    return made;
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      controller->OnUpdate(1.0f / 60, Walls);
      container->OnUpdate(1.0f / 60);
    }
  }
  std::vector<Ref<FieldItem>> Lying() const { return host->GetComponentsInChildren<FieldItem>(); }
  int Pooled() const { return host->GetComponent<FieldItemPool>()->GetPoolCount(); }

  Ref<Node> host = Node::Create("Battle");
  Ref<Node> hero = Node::Create("Hero");
  Ref<FieldItemController> controller;
  std::vector<int> credited;
};

TEST_F(Pickups, GoldRestsWithinTheWallsUntilItIsCalled) {
  Start<FieldGoldController>(2);
  // One more is pooled than asked for, here 3 for 2.
  EXPECT_EQ(Pooled(), 3);
  // So many that an angle doubled each time would overflow.
  const std::vector<int> coins(130, 5);
  controller->Splash(coins, {0, 3, 0});
  Step(180);
  for (const auto& coin : Lying()) {
    const Vector3 at = coin->GetNode().Position();
    EXPECT_EQ(coin->GetState(), FieldItem::State::WaitAbsorbing);
    // The coins start at height 3 in the middle and must all end within 1 along x, within 0.5
    // along z and at exactly the resting height.
    EXPECT_TRUE(std::abs(at.x) <= 1 && std::abs(at.z) <= 0.5f && at.y == FieldItem::ScattedOffsetY);
  }
  EXPECT_EQ(controller->GetPlayingItemValues(), coins);
  EXPECT_TRUE(credited.empty());

  controller->Absorb();
  Step(37);
  EXPECT_EQ(credited, coins);
  EXPECT_FALSE(controller->HasPlayingItem());
  // The pool grew to serve 130 coins at once and gets every one back, the first 3 among them.
  EXPECT_EQ(Pooled(), 130);
}

TEST_F(Pickups, AHeartFliesByItselfEvenToAHeroWhoHasGone) {
  Start<FieldHealItemController>(1)->Splash({1}, {});
  const auto heart = Lying().at(0);
  hero->SetPosition({4, 0, 2});
  // After 2 seconds the heart is still in its splash; 22 frames later it flies off although Absorb
  // was not called.
  Step(120);
  EXPECT_EQ(heart->GetState(), FieldItem::State::Splashing);
  Step(22);
  ASSERT_EQ(heart->GetState(), FieldItem::State::Absorbing);
  // The hero goes in mid-flight. The heart must keep to the place he last stood and still be
  // credited on arrival.
  hero->DestroyImmediate();
  Step(60);
  EXPECT_EQ(credited, std::vector{1});
  EXPECT_TRUE(test::Near(heart->GetNode().Position(), {4, FieldItem::ArrivedOffsetY, 2}));
}

TEST_F(Pickups, AResetTakesPickupsAndLabelsBackUncredited) {
  Start<FieldDropMaterialController>(1)->SetBonusCount(2);
  controller->Splash({ThreeIronOres}, {});
  // Three ores from the drop and a bonus of 2 make 5.
  EXPECT_EQ(TextOf(*Shown<Label>().at(0)), "Iron Ore x5");
  controller->Absorb();
  // One pickup is now being absorbed and another freshly scattered, so the reset has to deal with
  // both states.
  controller->Splash({ThreeIronOres}, {});
  Step(10);
  controller->Reset();
  // Another second shows that no flight goes on after the reset and credits its value late.
  Step(60);
  EXPECT_TRUE(credited.empty());
  EXPECT_TRUE(Lying().empty());
  EXPECT_TRUE(Shown<Label>().empty());
  EXPECT_EQ(Pooled(), 2);
}

TEST_F(Pickups, EquipmentReusedWhileItsLabelFadesKeepsTheNewLabel) {
  Start<FieldDropCollectiveEquipController>(0)->Splash({LeatherCap}, {});
  controller->Absorb();
  while (credited.empty()) Step(1);
  // Comes right after the first cap is credited, while its old label is still fading. When that
  // fade ends within the next 60 frames, it must not take the new label with it.
  controller->Splash({LeatherCap + 100}, {});
  Step(60);
  ASSERT_EQ(Shown<Label>().size(), 1u);
  EXPECT_EQ(TextOf(*Shown<Label>()[0]), "Ranger's Hat x1");
  // The reused pickup has to change its picture too, not only its label.
  EXPECT_EQ(Lying().at(0).As<FieldDropItem>()->GetSpriteRenderer()->sprite,
            AtlasManager::Instance()->GetSprite("CollectiveEquip", "HeadRangerHat"));
}

}  // namespace
}  // namespace field
