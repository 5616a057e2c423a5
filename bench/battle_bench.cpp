#include <benchmark/benchmark.h>

#include <chrono>

#include "measures.h"

#include "engine/core/random.h"
#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/bullets/field_bullet_control_paramter.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/run/run_test.h"

namespace field {
namespace {

/// A run in which slimes fall on the party and nobody dies. The bullets pierce and bounce, so that they stay in
/// the fight; a third of them are the hero's.
class Brawl final : public RunTest {
 public:
  explicit Brawl(int enemyCount) : enemyCount(enemyCount) {
    test::AddRow<MasterHit>(RowId, R"({"shapeType": "Rectangle", "hitEffectType": "Type1", "halfLength": 300,
        "halfWidth": 150, "forwardOffset": 0, "affectRate": 1})");
    test::AddRow<MasterBullet>(RowId, R"({"assetName": "Arrow"})");
    test::AddRow<MasterActionRanged>(RowId, R"({"masterBulletId": 9, "masterHitId": 9, "Penetrate": true,
        "BounceWall": true, "existTime": 3000})");
    test::AddRow<MasterAction>(RowId, R"({"masterActionRangedIds": [9]})");
    test::AddRow<MasterActionSequence>(RowId, R"({"masterActionIds": [9]})");

    std::string slimes;
    for (int i = 0; i < enemyCount; ++i) {
      slimes +=
          fmt::format(R"(,{{"tag": "FieldEvent", "position": [{}, 0, {}], "FieldSpawnEnemyPoint": {{"enemyId": 1}}}})",
                      i % 5 * 2 - 4, i / 5 * 1.5f - 37);  // NOLINT(bugprone-integer-division): rows of five
    }
    Start(slimes);
    RunUntil([this] { return std::ssize(Enemies()) == this->enemyCount; });
    for (const auto& side : {Enemies(), run->PartyManager()->PartyControllers()}) {
      for (const auto& fighter : side) fighter->ControlCharacterData()->SetHpBonusRatio(Toughness);
    }
    Finish(run->BulletManager()->Pool({RowId}));
  }

  /// One frame, with the shots that bring the bullets back up to that number.
  void Step(int bulletCount) {
    const auto bullets = run->BulletManager();
    const int herosShare = bulletCount / 3;
    // A few at a time, lest they all end in the same frame.
    for (int shot = 0; shot <= bulletCount / 100; ++shot) {
      if (std::ssize(bullets->AllysBulletControllers()) < herosShare) Shoot(HeroController());
      if (std::ssize(bullets->EnemiesBulletControllers()) < bulletCount - herosShare) {
        Shoot(*Enemies().at(Random::Range(0, enemyCount)));
      }
    }
    RunFrames();
  }

  int FlyingBullets() const {
    const auto bullets = run->BulletManager();
    return static_cast<int>(bullets->AllysBulletControllers().size() + bullets->EnemiesBulletControllers().size());
  }

 private:
  static constexpr int RowId = 9;
  static constexpr float Toughness = 10'000;

  int enemyCount;

  void TestBody() override {}
  const ControllerList& Enemies() const { return run->EnemyManager()->EnemyControllers(); }

  void Shoot(FieldCharacterController& owner) const {
    FieldBulletControlParamter order(owner, MasterLoader::LoadActionRanged(RowId), MasterLoader::LoadBullet(RowId),
                                     MasterLoader::LoadHit(RowId), MasterLoader::LoadGameParameter(),
                                     Random::Range(0.0f, 360.0f), 0, 0, /*fireSpeed=*/8);
    order.Set(FieldCharacterActionDirector::PublishUniqueHitId(), {}, {});
    run->BulletManager()->FireBullet(order);
  }
};

/// Whole frames of the game, drawing aside, with so many enemies and bullets. With 50 and 300 the aim is 2 ms on
/// average and 4 ms for the slowest hundredth; four times as many of both may cost 4.5 times as much.
void Battle(benchmark::State& state) {
  constexpr int WarmUpFrames = 300;
  const int enemyCount = static_cast<int>(state.range(0));
  const int bulletCount = static_cast<int>(state.range(1));
  Brawl brawl(enemyCount);
  for (int frame = 0; frame < WarmUpFrames; ++frame) brawl.Step(bulletCount);

  std::vector<double> frames;
  for ([[maybe_unused]] auto iteration : state) {
    const bench::Counted counted(fmt::format("fight-{}-{}", enemyCount, bulletCount));
    const auto start = std::chrono::steady_clock::now();
    brawl.Step(bulletCount);
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(frames);
  state.counters["p99ms"] = frames[frames.size() * 99 / 100];
  state.counters["bullets"] = brawl.FlyingBullets();
}
BENCHMARK(Battle)
    ->Args({50, 300})
    ->Args({100, 600})
    ->Args({200, 1200})
    ->Iterations(bench::Iterations(1200))
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace field
