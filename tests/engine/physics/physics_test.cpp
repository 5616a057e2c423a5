/*
 * Compares overlap, ray and trigger results with cases worked out by hand and with slower
 * reference searches. Two tests use random shapes from fixed seeds, so a failure comes back on the
 * next run. One sets the exact shape tests against the general search, the other sets Physics
 * queries against a plain scan of the enabled spheres. The rest build small scenes from JSON and
 * move, scale or switch off their colliders between queries.
 */
#include "engine/physics/physics.h"

#include <functional>
#include <random>

#include "engine/physics/collider.h"

#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using Collisions = test::EngineTest;

TEST_F(Collisions, OverlapsFollowShapeTurnAndScale) {
  // Stretched along z and turned by 45 degrees, the beam lies along x = z: it is met at (1.3, 1.3)
  // but not at the mirrored (1.3, -1.3).
  constexpr const char* Beam = R"({"rotation": [0, 45, 0], "scale": [1, 1, 4], "BoxCollider": {}})";
  // The caps begin 0.5 below the top at y = 2, so a probe at x = 0.5 meets nothing at that height.
  // At half height a probe of 0.1 at x = 0.58 does, being nearer than 0.5 + 0.1.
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
    // Makes the capsule probe almost a sphere, so that the three queries can share one expected
    // answer.
    const Vector3 step{0, 0.01f, 0};
    // The flag is compared as a number: exactly one hit or none, so a collider reported twice
    // fails as well.
    EXPECT_EQ(Physics::OverlapSphere(c.at, 0.1f).size(), c.isHit);
    EXPECT_EQ(Physics::OverlapBox(c.at, Vector3::One * 0.1f).size(), c.isHit);
    EXPECT_EQ(Physics::OverlapCapsule(c.at - step, c.at + step, 0.1f).size(), c.isHit);
    node->DestroyImmediate();
  }
}

// Points, segments and boxes, with and without radius, turned every way: the exact tests must agree with the general
// search wherever a slightly smaller and a slightly larger pair agree with each other, so that rounding near touching
// cannot decide.
TEST(Solids, ExactOverlapsAgreeWithTheGeneralSearch) {
  std::minstd_rand random(11);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases every time
  std::uniform_real_distribution<float> spread(-1.5f, 1.5f), size(0, 1), turn(0, 360);
  const auto anyTurn = [&] { return Quaternion::Euler({turn(random), turn(random), turn(random)}); };
  // Zero extents and radius give the special forms: in order a sphere, capsules along y and z, a
  // box, a flat box, a rounded box, a segment and a point.
  const std::function<Solid()> kinds[] = {
      [&] { return Solid{.radius = size(random)}; },
      [&] {
        return Solid{.halfExtents = {0, size(random), 0}, .radius = size(random)};
      },
      [&] {
        return Solid{.halfExtents = {0, 0, size(random)}, .radius = size(random)};
      },
      [&] {
        return Solid{.halfExtents = {size(random), size(random), size(random)}};
      },
      [&] {
        return Solid{.halfExtents = {size(random), 0, size(random)}};
      },
      [&] {
        return Solid{.halfExtents = {size(random), size(random), size(random)}, .radius = size(random) / 2};
      },
      [&] {
        return Solid{.halfExtents = {0, 0, size(random)}};
      },
      [&] { return Solid{}; },
  };
  // Shrinks or grows the shape about its own centre, which stays in place.
  const auto scaled = [](Solid solid, float by) {
    solid.halfExtents = solid.halfExtents * by;
    solid.radius *= by;
    return solid;
  };
  int decided = 0;
  for (const auto& kindA : kinds) {
    for (const auto& kindB : kinds) {
      for (int pair = 0; pair < 400; ++pair) {
        Solid a = kindA(), b = kindB();
        a.center = {spread(random), spread(random), spread(random)};
        b.center = {spread(random), spread(random), spread(random)};
        a.rotation = anyTurn();
        b.rotation = anyTurn();
        const bool meet = scaled(a, 0.99f).OverlapsAnyShape(scaled(b, 0.99f));
        // If 1% less and 1% more size give different answers, the pair is too close to touching
        // for either answer to count.
        if (meet != scaled(a, 1.01f).OverlapsAnyShape(scaled(b, 1.01f))) continue;
        ++decided;
        ASSERT_EQ(a.Overlaps(b), meet) << &kindA - kinds << " with " << &kindB - kinds << ", pair " << pair;
        // Asked both ways round, since the result must not depend on which solid comes first.
        ASSERT_EQ(b.Overlaps(a), meet) << &kindB - kinds << " with " << &kindA - kinds << ", pair " << pair;
      }
    }
  }
  // There are 8 x 8 x 400 = 25600 pairs. The bound makes sure that the skipped ones stay few and
  // the comparison keeps its worth.
  EXPECT_GT(decided, 24'000);
}

TEST_F(Collisions, ABufferHoldsWhatFitsAndATeleportShowsAtOnce) {
  const auto group = Make(R"({"children": [{"BoxCollider": {}}, {"BoxCollider": {}}, {"BoxCollider": {}}]})");
  std::array<Ref<Collider>, 2> buffer;
  // Three boxes match, but the count is held to the two places in the buffer.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({}, Vector3::One, buffer), 2);
  group->SetPosition({0, 9, 0});
  // No frame runs after the move, so the query itself must notice the new place, here of the
  // parent and with it the children.
  EXPECT_EQ(Physics::OverlapBoxNonAlloc({}, Vector3::One, buffer), 0);
  EXPECT_EQ(Physics::OverlapCapsule({}, {0, 8.2f, 0}, 0.5f).size(), 3);
}

// Spheres of all sizes, some carried by moving parents, moving, growing, and switched off and on, which sends them to
// the end of the order. Every query must find what a scan of them all in the order of enabling finds.
TEST_F(Collisions, AQueryFindsWhatAScanOfAllFindsInTheOrderOfEnabling) {
  std::minstd_rand random(7);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases every time
  std::uniform_real_distribution<float> spread(-30, 30), size(0, 1.5f), chance(0, 1);
  const auto anywhere = [&] { return Vector3{spread(random), spread(random) / 10, spread(random)}; };
  std::vector<Ref<Node>> carriers;
  for (int i = 0; i < 4; ++i) carriers.push_back(Make(R"({})"));
  std::vector<Ref<SphereCollider>> enabled, disabled;
  for (int i = 0; i < 300; ++i) {
    // Every fourth sphere hangs on one of the four carriers and moves when that carrier does.
    const auto node = Make(R"({"SphereCollider": {}})", i % 4 == 0 ? carriers[i / 4 % 4] : nullptr);
    node->SetPosition(anywhere());
    const auto sphere = node->GetComponent<SphereCollider>();
    // Out of 300, four get a radius of 90 that covers the whole field, and eight get 0, which must
    // not be found while it stays so.
    sphere->SetRadius(i % 75 == 0 ? 90 : i % 25 == 0 ? 0 : size(random));
    enabled.push_back(sphere);
  }
  // The reference answer: walks the enabled list from front to back, so its order is the order of
  // enabling.
  const auto expected = [&](Vector3 center, float radius) {
    std::vector<Ref<Collider>> found;
    for (const auto& sphere : enabled) {
      const Solid solid{.center = sphere->GetNode().Position(), .radius = sphere->Radius()};
      if (sphere->Radius() > 0 && solid.Overlaps({.center = center, .radius = radius})) found.emplace_back(sphere);
    }
    return found;
  };

  for (int round = 0; round < 20; ++round) {
    // Moves the children without touching them, which a query has to take into account too.
    for (const auto& carrier : carriers) carrier->SetPosition(anywhere() / 4);
    for (std::size_t i = 0; i < enabled.size(); ++i) {
      if (chance(random) < 0.3f) enabled[i]->GetNode().SetPosition(anywhere());
      if (chance(random) < 0.05f) enabled[i]->SetRadius(size(random) * 4);
    }
    for (int i = 0; i < 10; ++i) {
      const auto which = static_cast<std::size_t>(chance(random) * static_cast<float>(enabled.size() - 1));
      // The lists must change together with the collider. Ten go off and eight come on per round,
      // so 300 enabled spheres shrink to 260 and disabled never runs empty below.
      enabled[which]->SetEnabled(false);
      disabled.push_back(enabled[which]);
      enabled.erase(enabled.begin() + static_cast<std::ptrdiff_t>(which));
    }
    for (int i = 0; i < 8; ++i) {
      disabled.front()->SetEnabled(true);
      // Joins at the back, as the newly enabled collider must also come last in the query's order.
      enabled.push_back(disabled.front());
      disabled.erase(disabled.begin());
    }
    for (int query = 0; query < 40; ++query) {
      const Vector3 center = anywhere();
      // Every tenth query is large enough to take in most of the field; the others reach 4.5 at
      // most.
      const float radius = query % 10 == 0 ? 70 : size(random) * 3;
      // The lists are compared item by item, so a right set in the wrong order fails.
      ASSERT_EQ(Physics::OverlapSphere(center, radius), expected(center, radius)) << round << ", " << query;
    }
  }
}

TEST_F(Collisions, ARayAlongTheFloorGivesItsHitsNearestFirst) {
  Make(R"({"children": [{"name": "Far", "position": [0, 1, 6], "BoxCollider": {"size": [3, 2, 1]}},
                        {"name": "Near", "position": [0, 0, 3], "CapsuleCollider": {}},
                        {"name": "Around", "BoxCollider": {}, "SphereCollider": {}},
                        {"name": "Behind", "position": [0, 0, -3], "BoxCollider": {}},
                        {"name": "Beyond", "position": [0, 0, 9], "BoxCollider": {}}]})");
  // The direction has length 2, yet distances come in world units: Near is met at 3 - 0.5 = 2.5.
  // Around holds the starting point and is not reported, Behind lies the other way, and Beyond
  // starts past 8. Far is made first but comes second, and the ray just runs along its underside.
  const auto hits = Physics::RaycastAll({}, {0, 0, 2}, 8);
  ASSERT_EQ(hits.size(), 2);
  EXPECT_EQ(hits[0].collider->GetNode().Name(), "Near");
  EXPECT_NEAR(hits[0].distance, 2.5f, 0.02f);
  EXPECT_TRUE(test::Near(hits[1].point, {0, 0, 5.5f}));
}

TEST_F(Collisions, ATriggerFiresOnceOnEachEntry) {
  const auto hero = Make(R"({"position": [5, 0, 0], "CapsuleCollider": {}})");
  const auto shrine = Make(R"({"name": "Shrine", "SphereCollider": {"isTrigger": true}})");
  // Not a trigger, so its name must never appear among the events, although it overlaps the hero
  // too.
  Make(R"({"name": "Rock", "BoxCollider": {}})");
  std::string events;
  const auto collider = hero->GetComponent<Collider>();
  collider->OnTriggerEnter().Add([&](Ref<Collider> other) { events += "+" + other->GetNode().Name(); });
  collider->OnTriggerExit().Add([&](Ref<Collider> other) { events += "-" + other->GetNode().Name(); });

  // The steps build on one another: each starts from the scene the last one left. Scale 0, an
  // inactive shrine and a disabled hero collider all count as leaving, but destroying the shrine
  // at once sends no exit.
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
    // Three frames pass per step, so an event repeated for as long as the overlap lasts would show
    // up.
    RunFrames(3);
    EXPECT_EQ(std::exchange(events, {}), step.expected) << "step " << &step - steps;
  }
}

}  // namespace
}  // namespace engine
