#include "engine/physics/physics.h"

#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using Collisions = test::EngineTest;

TEST_F(Collisions, OverlapsFollowShapeTurnAndScale) {
  constexpr const char* Beam = R"({"rotation": [0, 45, 0], "scale": [1, 1, 4], "BoxCollider": {}})";
  constexpr const char* Post = R"({"CapsuleCollider": {"center": [0, 1, 0], "radius": 0.5, "height": 2}})";
  const struct {
    const char* collider;
    Vector3 at;
    bool isHit;
  } cases[] = {
      {Beam, {1.3f, 0, 1.3f}, true},
      {Beam, {1.3f, 0, -1.3f}, false},
      {Post, {0.58f, 1, 0}, true},
      {Post, {0.5f, 1, 0.5f}, false},
      {Post, {0.5f, 2, 0}, false},
      {Post, {0, 1, 0}, true},
      {R"({"scale": 2, "SphereCollider": {"isTrigger": true}})", {0, 0, 1.05f}, true},
      {R"({"scale": 0, "SphereCollider": {}})", {}, false},
      {R"({"SphereCollider": {}, "disabled": ["SphereCollider"]})", {}, false},
      {R"({"SphereCollider": {}, "active": false})", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.collider << " at " << c.at.x << ", " << c.at.y << ", " << c.at.z);
    const auto node = Make(c.collider);
    const Vector3 step{0, 0.01f, 0};
    EXPECT_EQ(Physics::OverlapSphere(c.at, 0.1f).size(), c.isHit);
    EXPECT_EQ(Physics::OverlapBox(c.at, Vector3::One * 0.1f).size(), c.isHit);
    EXPECT_EQ(Physics::OverlapCapsule(c.at - step, c.at + step, 0.1f).size(), c.isHit);
    node->DestroyImmediate();
  }
}

TEST_F(Collisions, ABufferHoldsWhatFitsAndATeleportShowsAtOnce) {
  const auto group = Make(R"({"children": [{"BoxCollider": {}}, {"BoxCollider": {}}, {"BoxCollider": {}}]})");
  std::array<Ref<Collider>, 2> buffer;
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({}, Vector3::One, buffer), 2);
  group->SetPosition({0, 9, 0});
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({}, Vector3::One, buffer), 0);
  EXPECT_EQ(Physics::OverlapCapsule({}, {0, 8.2f, 0}, 0.5f).size(), 3);
}

TEST_F(Collisions, ARayAlongTheFloorGivesItsHitsNearestFirst) {
  Make(R"({"children": [{"name": "Far", "position": [0, 1, 6], "BoxCollider": {"size": [3, 2, 1]}},
                        {"name": "Near", "position": [0, 0, 3], "CapsuleCollider": {}},
                        {"name": "Around", "BoxCollider": {}, "SphereCollider": {}},
                        {"name": "Behind", "position": [0, 0, -3], "BoxCollider": {}},
                        {"name": "Beyond", "position": [0, 0, 9], "BoxCollider": {}}]})");
  const auto hits = Physics::RaycastAll({}, {0, 0, 2}, 8);
  ASSERT_EQ(hits.size(), 2);
  EXPECT_EQ(hits[0].collider->GetNode().Name(), "Near");
  EXPECT_NEAR(hits[0].distance, 2.5f, 0.02f);
  EXPECT_TRUE(test::Near(hits[1].point, {0, 0, 5.5f}));
}

TEST_F(Collisions, ATriggerFiresOnceOnEachEntry) {
  const auto hero = Make(R"({"position": [5, 0, 0], "CapsuleCollider": {}})");
  const auto shrine = Make(R"({"name": "Shrine", "SphereCollider": {"isTrigger": true}})");
  Make(R"({"name": "Rock", "BoxCollider": {}})");
  std::string events;
  const auto collider = hero->GetComponent<Collider>();
  collider->OnTriggerEnter().Add([&](Ref<Collider> other) { events += "+" + other->GetNode().Name(); });
  collider->OnTriggerExit().Add([&](Ref<Collider> other) { events += "-" + other->GetNode().Name(); });

  const struct {
    std::function<void()> change;
    const char* expected;
  } steps[] = {
      {[] {}, ""},
      {[&] { hero->SetPosition({}); }, "+Shrine"},
      {[&] { shrine->SetLocalScale({}); }, "-Shrine"},
      {[&] { shrine->SetLocalScale(Vector3::One * 0.1f); }, "+Shrine"},
      {[&] { shrine->SetActive(false); }, "-Shrine"},
      {[&] { shrine->SetActive(true); }, "+Shrine"},
      {[&] { collider->SetEnabled(false); }, "-Shrine"},
      {[&] { collider->SetEnabled(true); }, "+Shrine"},
      {[&] { shrine->DestroyImmediate(); }, ""},
  };
  for (const auto& step : steps) {
    step.change();
    RunFrames(3);
    EXPECT_EQ(std::exchange(events, {}), step.expected) << "step " << &step - steps;
  }
}

}  // namespace
}  // namespace engine
