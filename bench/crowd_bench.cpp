/*
 * Times a frame in which a crowd of agents seeks new paths, together with a volley of box overlap
 * queries. The engine, level and agents are set up outside the timed loop. Each iteration sets the
 * destinations, runs one engine frame and then makes the queries.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "support/level.h"

namespace {

using namespace engine;

constexpr int AgentCount = 50;
constexpr int BulletCount = 300;

/// 14 by 24, with twelve pillars and a pond.
void MakeArena() {
  std::string nodes =
      R"({"NavArea": {"kind": "Ground", "size": [14, 24]}}, {"NavArea": {"kind": "Water", "size": [4, 2]}})";
  for (const int x : {-4, 0, 4}) {
    for (const int z : {-8, -4, 4, 8}) {
      nodes += fmt::format(R"(, {{"position": [{}, 0.5, {}], "BoxCollider": {{}}, "NavArea": {{}}}})", x, z);
    }
  }
  test::MakeLevel(nodes);
}

/// One frame in which every agent finds a new path and every bullet looks for what it struck. The aim is 1.5 ms.
void CrowdedFrame(benchmark::State& state) {
  Engine engine({});
  MakeArena();
  // Seeded by default, so every call of the benchmark draws the same sequence.
  std::minstd_rand random;
  std::uniform_real_distribution<float> spread(-1, 1);
  // An arena centred on the origin reaches 7 and 12, so these points keep half a unit from its
  // edges.
  const auto anywhere = [&] { return Vector3{spread(random) * 6.5f, 0, spread(random) * 11.5f}; };

  const auto body = Template::Decode("Body", R"({"NavMeshAgent": {}, "CapsuleCollider": {"isTrigger": true},
                                                 "children": [{"CapsuleCollider": {"center": [0, 0.5, 0]}}]})");
  std::vector<Ref<NavMeshAgent>> agents(AgentCount);
  for (auto& agent : agents) agent = body->Instantiate()->GetComponent<NavMeshAgent>();
  agents.front()->GetComponent<Collider>()->OnTriggerEnter().Add([](Ref<Collider>) {});

  std::array<Ref<Collider>, 20> struck;
  for (int frame = 0; [[maybe_unused]] auto iteration : state) {
    // Holds at frame 0 too, so the agents are scattered before their first path, then again every
    // 120 frames, two seconds of game time.
    if (frame++ % 120 == 0) {
      for (const auto& agent : agents) agent->Warp(anywhere());
    }
    for (const auto& agent : agents) agent->SetDestination(anywhere());
    engine.RunFrame(1.0f / 60);
    for (int i = 0; i < BulletCount; ++i) {
      const Quaternion heading = Quaternion::Euler(0, spread(random) * 180, 0);
      benchmark::DoNotOptimize(
          Physics::OverlapBoxNonAlloc(anywhere().WithY(0.5f), {0.2f, 0.5f, 0.5f}, struck, heading));
    }
  }
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
