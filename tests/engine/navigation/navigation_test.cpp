/*
 * Walks, moves and steers agents through a small hall built from JSON and checks where they end
 * up. Walk follows a destination over many frames, while Move, Steer and Warp act on the agent
 * directly. The fixture keeps the hall in level, so tests can open its door, or destroy it and put
 * another mesh in its place.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "support/engine_test.h"
#include "support/level.h"
#include "support/near.h"

namespace engine {
namespace {

using test::Near;

/// A hall with a block in the middle, a pond on the right, and a door to a porch at the far end.
constexpr const char* Hall = R"(
    {"NavArea": {"kind": "Ground", "size": [12, 12]}},
    {"position": [0, 0, 8], "NavArea": {"kind": "Ground", "size": [3, 4]}},
    {"BoxCollider": {"size": [1, 2, 4]}, "rotation": [0, 90, 0], "NavArea": {}},
    {"position": [4, 0, 0], "NavArea": {"kind": "Water", "size": [4, 2]}},
    {"name": "Door", "position": [0, 0, 6.25], "BoxCollider": {"size": [3, 2, 0.5]}, "NavArea": {"kind": "Door"}})";

class Navigation : public test::EngineTest {
 protected:
  static Ref<NavMeshAgent> AgentAt(Vector3 position) {
    const auto node = Node::Create("Agent");
    node->SetPosition(position);
    return node->AddComponent<NavMeshAgent>();
  }

  static Vector3 At(const Ref<NavMeshAgent>& agent) { return agent->GetNode().Position(); }

  /// Every place that it passes on its way.
  std::vector<Vector3> Walk(const Ref<NavMeshAgent>& agent, Vector3 goal) {
    std::vector<Vector3> trail;
    agent->SetDestination(goal);
    // The condition also records the trail, so it adds a place whenever RunUntil asks it. It ends
    // once the agent has no path, which also happens short of an unreachable goal; callers check
    // the final place themselves.
    EXPECT_TRUE(RunUntil([&] {
      trail.push_back(At(agent));
      return !agent->HasPath();
    }));
    return trail;
  }

  Ref<Node> level = test::MakeLevel(Hall);
};

TEST_F(Navigation, WalksRoundAnObstacleAndKeepsOutOfWater) {
  const auto agent = AgentAt({4, 0, -3});
  for (const Vector3 place : Walk(agent, {4, 0, 3})) {
    // Turned by 90 degrees, the block spans x from -2 to 2 and z from -0.5 to 0.5. The pond closes
    // the right side from there to the wall, so z = 0 can be crossed just to the left of the
    // block.
    EXPECT_FALSE(place.x > -2.1f && std::abs(place.z) < 0.6f) << place.x << ", " << place.z;
  }
  EXPECT_TRUE(Near(At(agent), {4, 0, 3}));
  EXPECT_GT(agent->GetNode().Forward().x, 0.7f);

  agent->SetAreaMask(NavAreaMask::Ground | NavAreaMask::Water);
  agent->SetDestination({4, 0, -3});
  // With water allowed the way leads straight through the pond: 6 units from z = 3 to z = -3.
  EXPECT_NEAR(agent->RemainingDistance(), 6, 0.3f);
}

TEST_F(Navigation, TellsWhatIsWalkable) {
  // Mask 1 covers the ground and 9 the water as well. The block, the shut door and the outside are
  // asked with 9, so not even the wider mask opens them.
  const struct {
    const char* where;
    Vector3 at;
    int mask;
    bool isWalkable;
  } cases[] = {
      {"open ground, from any height", {-3, 5, 3}, 1, true},
      {"the block", {1, 0, 0}, 9, false},
      {"the pond", {4, 0, 0}, 1, false},
      {"the pond, for a water walker", {4, 0, 0}, 9, true},
      {"the shut door", {0, 0, 6.25f}, 9, false},
      {"outside", {7, 0, 0}, 9, false},
  };
  for (const auto& c : cases) EXPECT_EQ(NavMesh::IsWalkable(c.at, c.mask), c.isWalkable) << c.where;
}

TEST_F(Navigation, AMoveSlidesAlongAWallWithoutTurning) {
  const auto agent = AgentAt({-5, 0, -4});
  // The wall stops x after the first few moves, but the part along it is kept in full: z goes from
  // -4 by 60 x 0.1 to 2.
  for (int i = 0; i < 60; ++i) agent->Move({-0.1f, 0, 0.1f});
  RunFrames();
  EXPECT_TRUE(Near(At(agent), {-6 + NavMesh::Clearance, 0, 2}, 0.15f));
  EXPECT_EQ(agent->GetNode().Rotation(), Quaternion::Identity);

  agent->Warp({0, 0, -3});
  // The goal at z = 3 is free ground, so checking the end point alone would let the agent through
  // the block.
  agent->Move({0, 0, 6});
  EXPECT_LT(At(agent).z, -0.5f) << "a long move must not jump the block";
}

// Steered straight at the block: near its left corner the agent slips round it and goes on; at its middle, and at its
// right corner, where the pond leaves no way past, it stops; and steered aslant it slides as a move does.
TEST_F(Navigation, ASteeredMoveSlipsRoundANearCornerButStopsAtAWall) {
  // The furthest right that the agent's centre may be and still pass the block on its left. The
  // cases below are placed from here.
  const float corner = -2 - NavMesh::Clearance;
  const struct {
    const char* where;
    float x;
    Vector3 step;
    bool goesPast;
  } cases[] = {
      {"just inside the corner", corner + 0.2f, {0, 0, 0.1f}, true},
      {"as far in as a corner is sought", corner + NavMeshAgent::CornerReach - 0.05f, {0, 0, 0.1f}, true},
      {"beyond that", corner + NavMeshAgent::CornerReach + 0.15f, {0, 0, 0.1f}, false},
      {"the middle", 0, {0, 0, 0.1f}, false},
      {"by the pond", -corner - 0.2f, {0, 0, 0.1f}, false},
      {"aslant", corner + 1.5f, {-0.05f, 0, 0.1f}, true},
  };
  for (const auto& c : cases) {
    const auto agent = AgentAt({c.x, 0, -3});
    // 80 steps of 0.1 would lead from z = -3 to 5, so z > 1 tells a passed block from a stop in
    // front of it. The slanted case drifts left by up to 4, more than the 1.5 it needs to clear
    // the corner.
    for (int i = 0; i < 80; ++i) agent->Steer(c.step);
    EXPECT_EQ(At(agent).z > 1, c.goesPast) << c.where << ": at " << At(agent).x << ", " << At(agent).z;
    // Removed at once, so that it cannot stand in the way of the next agent.
    agent->GetNode().DestroyImmediate();
  }
}

TEST_F(Navigation, TheDoorBlocksUntilItOpensAndAgainOnceShut) {
  const auto agent = AgentAt({0, 0, 4});
  // Nothing leads through the shut door, so this walk ends in front of it, and the move then
  // presses against its near face at z = 6.
  Walk(agent, {0, 0, 9});
  agent->Move({0, 0, 1});
  EXPECT_NEAR(At(agent).z, 6 - NavMesh::Clearance, 0.15f);

  level->Find("Door")->SetActive(false);
  Walk(agent, {0, 0, 9});
  EXPECT_TRUE(Near(At(agent), {0, 0, 9}));

  // The way back is ordered while the door is open and the door shuts before a frame runs, so a
  // path already found must not carry the agent through. It stays beyond the far face at z = 6.5.
  agent->SetDestination({0, 0, 3});
  level->Find("Door")->SetActive(true);
  RunSeconds(3);
  EXPECT_GT(At(agent).z, 6.5f);
}

TEST_F(Navigation, AGapOfOneUnitCanBePassed) {
  level->DestroyImmediate();
  // The two blocks reach from the side walls to x = -0.5 and x = 0.5, which leaves the gap between
  // them as the one way to the other half.
  test::MakeLevel(R"({"NavArea": {"kind": "Ground", "size": [7, 7]}},
      {"position": [-2, 0, 0], "NavArea": {"size": [3, 1]}}, {"position": [2, 0, 0], "NavArea": {"size": [3, 1]}})");
  EXPECT_TRUE(Near(Walk(AgentAt({-2, 0, -2}), {2, 0, 2}).back(), {2, 0, 2}));
}

TEST_F(Navigation, StopsShortPausesAndIgnoresOrdersWhileDisabled) {
  const auto agent = AgentAt({-4, 0, -4});
  agent->SetStoppingDistance(2);
  agent->SetDestination({-4, 0, 4});
  agent->SetStopped(true);
  RunSeconds(1);
  // A stopped agent keeps its path and its full distance of 8.
  EXPECT_NEAR(agent->RemainingDistance(), 8, 0.01f);
  agent->SetStopped(false);
  RunSeconds(1);
  EXPECT_NEAR(At(agent).z, -4 + agent->Speed(), 0.01f);
  RunSeconds(2);
  // It halts 2 short of z = 4, as the stopping distance asks.
  EXPECT_TRUE(Near(At(agent), {-4, 0, 2}, 0.01f));

  agent->SetEnabled(false);
  agent->SetDestination({0, 0, 4});
  EXPECT_FALSE(agent->HasPath());
  // A disabled agent can be put anywhere, even off the mesh; enabling it moves it to the nearest
  // walkable place.
  agent->Warp({-7, 1, 0});
  EXPECT_TRUE(Near(At(agent), {-7, 1, 0}));
  agent->SetEnabled(true);
  EXPECT_TRUE(Near(At(agent), {-6 + NavMesh::Clearance, 0, 0}, 0.15f));
}

TEST_F(Navigation, GivesWayToAMoreImportantAgent) {
  // The hero stands right on the walker's straight line.
  const auto hero = AgentAt({-4, 0, 0}), walker = AgentAt({-4, 0, -3});
  hero->SetAvoidancePriority(1);
  for (const Vector3 place : Walk(walker, {-4, 0, 3})) EXPECT_GT(Distance(place, At(hero)), 0.7f);
  EXPECT_TRUE(Near(At(walker), {-4, 0, 3}));

  // Even when sent to the hero's own place, the walker must not push it away.
  Walk(walker, At(hero));
  EXPECT_TRUE(Near(At(hero), {-4, 0, 0}));
}

TEST_F(Navigation, MovesOnToTheNextLevelsMesh) {
  const auto agent = AgentAt({0, 0, -3});
  // Both meshes exist for a moment, as when one level follows another. The move then ends at the
  // origin, where the old block stood, so nothing of the old mesh is left.
  const auto next = test::MakeLevel(R"({"NavArea": {"kind": "Ground", "size": [12, 12]}})");
  level->DestroyImmediate();
  agent->Move({0, 0, 3});
  EXPECT_TRUE(Near(At(agent), {0, 0, 0}));
  next->DestroyImmediate();
  EXPECT_FALSE(agent->IsOnNavMesh());
}

}  // namespace
}  // namespace engine
