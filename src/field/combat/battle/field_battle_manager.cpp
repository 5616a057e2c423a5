/*
 * Drives a floor's battle from the count of its enemies to the flight of its drops. SetUp fills
 * numberOfEnemiesPerWave, StartBattle announces the first wave, and OnUpdate then steps drops,
 * waves, hits and effects in a fixed order. Kills only lower the first entry of that list or raise
 * the boss count, and the next UpdateWave moves to another wave or ends the battle. Once
 * isBattleCompleted is set, hits are refused while drops and effects go on. StartBattle does not
 * clear that flag, so Reset has to run between two battles.
 */
#include "field/combat/battle/field_battle_manager.h"

#include <cmath>
#include <limits>
#include <map>
#include <ranges>

#include "data/master/ids/effect_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/rules/run/local_logic_field_info.h"
#include "data/rules/run/local_logic_field_party.h"
#include "engine/scene/world.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/areas/field_attack_area_player.h"
#include "field/combat/areas/field_attack_area_shape.h"
#include "field/combat/battle/field_battle_drops.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/combat/characters/field_character_controller.h"
#include "field/run/events/field_event_manager.h"
#include "field/run/events/field_shrines.h"
#include "field/run/events/field_spawn_enemy_point.h"
#include "field/run/field_manager.h"
#include "field/run/independent/field_independent_action_manager.h"
#include "field/run/manager_node.h"
#include "field/run/rosters/field_enemy_manager.h"
#include "field/run/rosters/field_party_manager.h"
#include "frame/camera/main_camera.h"
#include "frame/core/debug_log.h"
#include "frame/effects/effect_pools.h"

namespace field {
namespace {

constexpr std::string_view DoorTag = "FieldDoor";
// Tiny but above zero on purpose: OnUpdate absorbs the drops only when a positive delay runs out,
// so zero would never set them flying.
constexpr float DelayAbsorbAfterBoss = 0.01f;

/// A point that waits for another enemy to be hurt belongs to that enemy's wave.
std::vector<int> CountEnemiesPerWave(const std::vector<Ref<FieldSpawnEnemyPoint>>& points) {
  // Filled for all points before any is counted, because a waiting point may stand in the list
  // ahead of the one whose enemy it watches.
  std::map<int, int> waveOfEnemy;
  for (const auto& point : points) {
    for (const int id : point->EnemyUniqueIds()) waveOfEnemy[id] = point->EventTriggerPhaseParameter();
  }

  std::vector<int> counts;
  for (const auto& point : points) {
    int wave = point->EventTriggerPhaseParameter();
    if (point->EventTriggerType() == FieldEventTriggerType::EnemyRemainingHpRatio) {
      const auto watched = waveOfEnemy.find(point->EventTriggerTypeParameter1());
      if (watched == waveOfEnemy.end()) {
        DebugLog::LogErrorFormat("Not found target enemy id. SpawnPointName : {0}. targetEnemyId : {1}.",
                                 point->GetNode().Name(), point->EventTriggerTypeParameter1());
        // A point whose watched enemy is unknown adds nothing to any wave, and its trigger phase
        // stays as it was.
        continue;
      }
      wave = watched->second;
    }
    point->ChangeEventTriggerPhase(FieldEventTriggerPhase::ChangedWave);
    // Waves may come in any order and with gaps, which resize fills with zeros. Points of 3 and 2
    // enemies in wave 0 and one of 4 in wave 2 give 5, 0, 4, and UpdateWave passes the empty wave
    // by itself. A wave must not be negative, or at throws.
    if (wave >= std::ssize(counts)) counts.resize(wave + 1);
    counts.at(wave) += static_cast<int>(point->GetSpawnTransforms().size());
  }
  return counts;
}

void PlaceEffect(EffectObject& effect, Node& parent, Vector3 position) {
  Node& node = effect.GetNode();
  node.SetParent(parent);
  node.SetPosition(position);
  node.SetRotation(Quaternion::Identity);
}

/// The targets of a side's hits sorted along the axis of the floor on which they spread the most, so that each
/// area looks only at those within its reach; they are given back in their roster's order all the same.
class TargetSweep {
 public:
  // Takes the position and radius as member pointers, so the caller can use a struct of its own.
  // An index in this class is always an index into targets, which must therefore keep its order
  // while the sweep is in use.
  template <class Target>
  TargetSweep(const std::vector<Target>& targets, Vector3 Target::*position, float Target::*radius) {
    Vector2 low{Infinity, Infinity}, high{-Infinity, -Infinity};
    for (const Target& target : targets) {
      const Vector3 at = target.*position;
      largestRadius = std::max(largestRadius, std::abs(target.*radius));
      // The bound comes first in each call because std::min and std::max keep their first argument
      // when the second is NaN, so a broken position does not spoil the spread. The y of low and
      // high holds the floor's z.
      low = {std::min(low.x, at.x), std::min(low.y, at.z)};
      high = {std::max(high.x, at.x), std::max(high.y, at.z)};
    }
    // With x from 0 to 10 and z from 0 to 2, the sort runs along x. The choice affects only how
    // many targets are looked at, not which ones are hit.
    isAlongX = high.x - low.x > high.y - low.y;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const Vector3 at = targets[i].*position;
      positions.push_back(at);
      // NaN has no place in an order, and both the sort and the binary search below rely on one,
      // so such targets are kept apart.
      if (std::isfinite(at.x) && std::isfinite(at.z)) {
        sorted.emplace_back(Along(at), i);
      } else {
        everywhere.push_back(i);
      }
    }
    std::ranges::sort(sorted);
  }

  /// The indices of those that may touch the shape, in increasing order.
  void FindNear(const FieldAttackAreaShape& shape, std::vector<std::size_t>& near) const {
    near.clear();
    // A little more than its reach, lest rounding in the exact test let in what this keeps out.
    const float reach = shape.Reach(largestRadius) * (1 + 1e-4f) + 1e-3f;
    // Written as a negation so that NaN is caught along with infinity. No range can be searched
    // then, and every target is passed on to the exact test.
    if (!(reach < Infinity)) {
      for (std::size_t i = 0; i < positions.size(); ++i) near.push_back(i);
      return;
    }
    const Vector3 center = shape.GetPosition();
    // Index 0 is the lowest partner for the key, so targets lying exactly on the lower edge are
    // included. For a center at 5 and a reach of 2, the walk covers 3 to 7.
    auto entry = std::ranges::lower_bound(sorted, std::pair(Along(center) - reach, std::size_t{0}));
    for (; entry != sorted.end() && entry->first <= Along(center) + reach; ++entry) {
      // The second axis narrows the strip to a square around the shape. What lies in its corners
      // is left to the exact test.
      if (std::abs(Across(positions[entry->second]) - Across(center)) <= reach) near.push_back(entry->second);
    }
    near.insert(near.end(), everywhere.begin(), everywhere.end());
    // The walk yields targets by position, so the sort is what restores the roster's order, in
    // which HitWithAreas then applies the hits.
    std::ranges::sort(near);
  }

 private:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  float Along(Vector3 at) const { return isAlongX ? at.x : at.z; }
  float Across(Vector3 at) const { return isAlongX ? at.z : at.x; }

  float largestRadius = 0;
  bool isAlongX = false;
  std::vector<Vector3> positions;
  std::vector<std::pair<float, std::size_t>> sorted;
  /// Those that stand nowhere on the floor, which every area considers as the exact test decides.
  std::vector<std::size_t> everywhere;
};

}  // namespace

Ref<FieldBattleManager> FieldBattleManager::Create(Routine& initializer, Ref<FieldManager> fieldManager,
                                                   Action<int> onWaveChanged,
                                                   Action<FieldBattleScore&> onBattleCompleted,
                                                   Action<> onBossBattlePreCompleted, Action<> onDropItemComplete) {
  const auto manager = CreateManagerNode<FieldBattleManager>("FieldBattleManager", fieldManager->GetNode());
  manager->fieldManagerRef = fieldManager;
  manager->onWaveChangedCallback = std::move(onWaveChanged);
  manager->onBattleCompletedCallback = std::move(onBattleCompleted);
  manager->onBossBattlePreCompletedCallback = std::move(onBossBattlePreCompleted);
  manager->onDropItemCompleteCallback = std::move(onDropItemComplete);
  manager->attackAreaPlayer = manager->GetNode().AddComponent<FieldAttackAreaPlayer>();
  manager->drops = std::make_unique<FieldBattleDrops>(fieldManager, manager->GetNode());
  // Comes last because Init works with the area player, the drops and the field manager set above.
  // The callbacks for enemy HP and boss damage are not part of Create and are registered
  // separately.
  initializer = manager->Init();
  return manager;
}

// Defined here and not in the header, where FieldBattleDrops is only declared: unique_ptr needs
// the complete type to delete it.
FieldBattleManager::FieldBattleManager() = default;
FieldBattleManager::~FieldBattleManager() = default;

Routine FieldBattleManager::Init() {
  // The camera is optional. Without it, ShowHitEffect leaves its effects where they were played.
  if (const auto camera = MainCamera::Find()) mainCamera = camera->GetNode();
  criticalDamageRatio = MasterLoader::LoadGameParameter()->CriticalDamageBaseRatio();
  co_await attackAreaPlayer->Init(GetNode(), fieldManagerRef->FloorParameter());
  fieldDoorEffect = EffectPools::Instance()->ReleaseBattleEffect(EffectId::Door);
  fieldEventCharaCompleteEffect = EffectPools::Instance()->ReleaseBattleEffect(EffectId::FieldEventCharaComplete);
  co_await drops->Init();
}

void FieldBattleManager::SetUp() {
  fieldLimitPosRect = fieldManagerRef->FloorParameter()->FieldLimitPosRect();
  // If the battle of this floor is already won, the list is left as it is. Being empty after a
  // Reset, it makes StartBattle end the battle at once.
  if (!fieldManagerRef->LocalLogicFieldInfoData()->IsBattleEventCompleted()) {
    numberOfEnemiesPerWave = CountEnemiesPerWave(FieldSpawnEnemyPoint::FindAllSpawnEnemyPoint());
  }
  PlaceDoorEffect();
  PlaceEventEffect();
}

void FieldBattleManager::PlaceDoorEffect() {
  fieldDoor = World::FindWithTag(DoorTag);
  if (!fieldDoor || !fieldDoorEffect) return;
  const Vector3 door = fieldDoor->Position();
  // Only the door's height and depth are used; the effect stays at x 0 wherever the door stands.
  PlaceEffect(*fieldDoorEffect, GetNode(), {0, door.y, door.z});
}

void FieldBattleManager::PlaceEventEffect() {
  fieldCamp = FieldCamp::FirstOrDefault();
  fieldDevil = FieldDevil::FirstOrDefault();
  fieldAngel = FieldAngel::FirstOrDefault();
  fieldGod = FieldGod::FirstOrDefault();
  Vector3 position;
  for (const auto& shrine : std::array<Ref<Component>, 4>{fieldCamp, fieldDevil, fieldAngel, fieldGod}) {
    // The last shrine found wins, in the order camp, devil, angel, god. If there is none, the
    // effect is placed at the default position.
    if (shrine) position = shrine->GetNode().Position();
  }
  if (fieldEventCharaCompleteEffect) PlaceEffect(*fieldEventCharaCompleteEffect, GetNode(), position);
}

void FieldBattleManager::StartBattle(int bossCount) {
  existsBossCount = bossCount;
  killingBossCount = 0;
  isBossBattlePreCompleted = isBossSubjugationWaitCompleted = isDropItemCompleteTrigger = false;
  battleScore.Init();
  // No wave is announced and no absorb delay is set on this path. The boss wait is ended by hand,
  // since there is no boss whose defeat could end it.
  if (numberOfEnemiesPerWave.empty()) {
    EndWaitBossSubjugation();
    return EndBattle();
  }

  battleScore.StartBattle();
  battleScore.SetInitialHp(fieldManagerRef->LocalLogicFieldPartyData()->LocalLogicFieldHero()->GetHp());
  drops->SetAbsorbTarget(fieldManagerRef->PartyManager()->PlayerCharacter()->GetNode());
  currentWave = 0;
  onWaveChangedCallback(currentWave);
}

void FieldBattleManager::OnUpdate(float delta) {
  // The delay starts to run only when the battle is over and the boss wait has ended too. Having
  // dropped to zero or below, it fails this test, so Absorb is called once per delay.
  if (isBattleCompleted && isBossSubjugationWaitCompleted && delayAbsorb > 0) {
    delayAbsorb -= delta;
    if (delayAbsorb <= 0) drops->Absorb();
  }
  if (!isBattleCompleted) battleScore.AddTime(delta);
  UpdateDrops(delta);
  // Runs before the hits of the frame, so a wave cleared by them is noticed one update later.
  UpdateWave();
  UpdateStatusConditionHit();
  UpdateAttackHit();
  UpdateSelfHarm();
  UpdateEffects(delta);
}

void FieldBattleManager::UpdateDrops(float delta) {
  drops->OnUpdate(delta, fieldLimitPosRect);
  // Waits for the last item after the battle and reports it once. If nothing was lying there when
  // the battle ended, EndBattle has already set the trigger and the callback is not called.
  if (!isBattleCompleted || isDropItemCompleteTrigger || ExistsDropItem()) return;
  onDropItemCompleteCallback();
  isDropItemCompleteTrigger = true;
}

bool FieldBattleManager::ExistsDropItem() const { return drops->HasPlayingItem(); }

void FieldBattleManager::UpdateWave() {
  if (isBattleCompleted) return;
  const auto enemies = fieldManagerRef->EnemyManager();

  // Tested before the wave count, so that a boss's fall ends the battle even with enemies still to
  // come. A boss count of 0 turns this path off.
  if (existsBossCount > 0 && killingBossCount >= existsBossCount) {
    for (const auto& enemy : ControllerList(enemies->EnemyControllers())) {
      if (!enemy || enemy->IsUnableToBattle()) continue;
      // The rest fall to a hit as large as their HP, without a text. Going through HitInternal
      // gives them the usual drops and kill reports.
      HitInternal(*enemy, MakePlainHit(enemy->ControlCharacterData()->GetHp()), std::nullopt);
    }
    // The boss wait is not ended here, so the drops stay until OnBossSubjugationEnd or
    // EndWaitBossSubjugation is called.
    return PreEndBossBattle();
  }

  if (numberOfEnemiesPerWave.empty()) return;
  if (numberOfEnemiesPerWave.front() > 0) {
    // Enemies are still owed but none is on the field, so the remaining ones are waiting for an
    // event, and that wait is cut short.
    if (enemies->EnemyControllers().empty()) fieldManagerRef->EventManager()->ShortenWaitingEventsDelayTime();
    return;
  }
  numberOfEnemiesPerWave.erase(numberOfEnemiesPerWave.begin());
  // At most one wave is passed per update: 0, 3 becomes 3 and the wave number rises by one.
  if (!numberOfEnemiesPerWave.empty()) return onWaveChangedCallback(++currentWave);
  EndWaitBossSubjugation();
  PreEndBattle();
}

void FieldBattleManager::UnregisterSpawnPointEnemy(const FieldSpawnEnemyPoint& spawnEnemyPoint) {
  // Takes off as many as CountEnemiesPerWave added for the point, and always from the current
  // wave.
  ReduceWaveCount(static_cast<int>(spawnEnemyPoint.GetSpawnTransforms().size()));
}

void FieldBattleManager::ReduceWaveCount(int enemyCount) {
  // The entry may drop below zero, which UpdateWave treats like zero. After the battle's end the
  // list is empty and late kills change nothing.
  if (!numberOfEnemiesPerWave.empty()) numberOfEnemiesPerWave.front() -= enemyCount;
}

void FieldBattleManager::PreEndBossBattle() {
  if (isBattleCompleted || isBossBattlePreCompleted) return;
  onBossBattlePreCompletedCallback();
  // Keeps the callback to one call per battle; StartBattle clears the flag.
  isBossBattlePreCompleted = true;
  PreEndBattle();
}

void FieldBattleManager::PreEndBattle() {
  if (isBattleCompleted) return;
  delayAbsorb = DelayAbsorbDuration;
  EndBattle();
}

void FieldBattleManager::EndBattle() {
  // The callback runs before the flag is set, so IsBattleCompleted still answers false inside it.
  onBattleCompletedCallback(battleScore);
  isBattleCompleted = true;
  numberOfEnemiesPerWave.clear();
  if (!ExistsDropItem()) isDropItemCompleteTrigger = true;
}

void FieldBattleManager::OnBossSubjugationEnd() {
  // Replaces the longer delay that PreEndBattle set, which has not begun to run while the boss
  // wait was open.
  delayAbsorb = DelayAbsorbAfterBoss;
  EndWaitBossSubjugation();
}

void FieldBattleManager::UpdateStatusConditionHit() {
  // Copies, here and below: what a hit sets off may change the rosters.
  const ControllerList sides[] = {fieldManagerRef->EnemyManager()->EnemyControllers(),
                                  fieldManagerRef->PartyManager()->PartyControllers()};
  for (const ControllerList& side : sides) {
    for (const auto& character : side | std::views::reverse) {
      if (character && !character->IsUnableToBattle()) HitStatusConditions(*character);
    }
  }
}

void FieldBattleManager::UpdateAttackHit() {
  const auto party = fieldManagerRef->PartyManager();
  const auto enemies = fieldManagerRef->EnemyManager();
  allysAttackAreas.clear();
  enemiesAttackAreas.clear();
  party->GetAttackAreaDataList(allysAttackAreas);
  enemies->GetAttackAreaDataList(enemiesAttackAreas);
  // Independent actions serve both sides, so they add to both lists, after the clear above and
  // before anything reads them.
  fieldManagerRef->IndependentActionManager()->GetAttackAreaDataList(allysAttackAreas, enemiesAttackAreas);
  // Bullets get both sides' areas and report their contacts through the same HitAttack, so they
  // follow the same guards and rolls as areas.
  fieldManagerRef->BulletManager()->AdjustPositionAndHit(
      fieldLimitPosRect, allysAttackAreas, enemiesAttackAreas, party->PartyCharacterToControllerLookupTable(),
      enemies->EnemyCharacterToControllerLookupTable(), Bind(&FieldBattleManager::HitAttack));

  HitWithAreas(allysAttackAreas, enemies->EnemyControllers());
  HitWithAreas(enemiesAttackAreas, party->PartyControllers());

  // The signs are only handed to the area player for display and take no part in the hits.
  allAttackSigns.clear();
  party->GetAttackSignShapeDataList(allAttackSigns);
  enemies->GetAttackSignShapeDataList(allAttackSigns);
  attackAreaPlayer->OnUpdate(allAttackSigns);
}

void FieldBattleManager::HitWithAreas(const AttackAreaList& areas, const ControllerList& defenders) {
  if (areas.empty()) return;
  // A snapshot of the side, taken once for all areas. It holds its own references, so a hit that
  // changes the roster does not disturb the loop, and every area tests the same positions.
  struct Target {
    Ref<FieldCharacterController> controller;
    Vector3 position;
    float radius;
  };
  std::vector<Target> targets;
  targets.reserve(defenders.size());
  for (const auto& defender : defenders) {
    // Those who fall during the loop stay in the snapshot, and HitAttack turns them away.
    if (!defender || defender->IsUnableToBattle()) continue;
    targets.push_back({defender, defender->GetControlCharacterPosition(), defender->GetControlCharacterHitRadius()});
  }

  const TargetSweep sweep(targets, &Target::position, &Target::radius);
  std::vector<std::size_t> near;
  for (const auto& area : areas) {
    const FieldAttackAreaShape& shape = *area->ShapeData();
    sweep.FindNear(shape, near);
    for (const std::size_t i : near) {
      if (shape.IsInArea(targets[i].position, targets[i].radius)) HitAttack(*targets[i].controller, *area);
    }
  }
}

void FieldBattleManager::UpdateSelfHarm() {
  const FieldCharacterController::SelfHarmFunc harm = Bind(&FieldBattleManager::HitActionSelfHarm);
  fieldManagerRef->EnemyManager()->DoActionSelfHarm(harm);
  fieldManagerRef->PartyManager()->DoActionSelfHarm(harm);
}

void FieldBattleManager::UpdateEffects(float delta) {
  if (fieldDoorEffect) fieldDoorEffect->OnUpdate(delta);
  playingDeadEffects.OnUpdate(delta);
  playingHitEffects.OnUpdate(delta);
}

void FieldBattleManager::OpenDoor() {
  // Also true when the floor has no door, so fieldDoor is known to be set below, and a second call
  // does not replay the effect.
  if (IsDoorOpened()) return;
  if (fieldDoorEffect) fieldDoorEffect->Play();
  fieldDoor->SetActive(false);
}

template <class Shrine>
void FieldBattleManager::CompleteEvent(const Ref<Shrine>& shrine) {
  if (shrine) shrine->OnComplete();
  // Plays even if the shrine is absent, at the place that PlaceEventEffect chose.
  if (fieldEventCharaCompleteEffect) fieldEventCharaCompleteEffect->Play();
}

void FieldBattleManager::CompleteCampEvent() { CompleteEvent(fieldCamp); }
void FieldBattleManager::CompleteDevilEvent() { CompleteEvent(fieldDevil); }
void FieldBattleManager::CompleteAngelEvent() { CompleteEvent(fieldAngel); }
void FieldBattleManager::CompleteGodEvent() { CompleteEvent(fieldGod); }

void FieldBattleManager::ChangeGameSpeed(float speed) {
  if (fieldDoorEffect) fieldDoorEffect->ChangeGameSpeed(speed);
  playingDeadEffects.ChangeGameSpeed(speed);
}

void FieldBattleManager::Pause() {
  if (fieldDoorEffect) fieldDoorEffect->Pause();
  playingDeadEffects.Pause();
}

void FieldBattleManager::Resume() {
  if (fieldDoorEffect) fieldDoorEffect->Resume();
  playingDeadEffects.Resume();
}

void FieldBattleManager::Reset() {
  if (fieldDoor) fieldDoor->SetActive(true);
  if (fieldDoorEffect) fieldDoorEffect->Stop();
  playingDeadEffects.Clear();
  playingHitEffects.Clear();
  attackAreaPlayer->PushAll();
  numberOfEnemiesPerWave.clear();
  currentWave = 0;
  // Lets hits, waves and the score's clock run again; without it the next battle would count as
  // already over.
  isBattleCompleted = false;
  drops->Reset();
}

void FieldBattleManager::Destroy() {
  if (fieldDoorEffect) fieldDoorEffect->Destroy();
  if (fieldEventCharaCompleteEffect) fieldEventCharaCompleteEffect->Destroy();
  playingDeadEffects.Destroy();
  playingHitEffects.Destroy();
  attackAreaPlayer->Destroy();
  drops->Destroy();
  // Lets go of whatever the callbacks have captured.
  onWaveChangedCallback = nullptr;
  onBattleCompletedCallback = nullptr;
  onBossBattlePreCompletedCallback = nullptr;
  isBattleCompleted = false;
  // Last, because the manager is itself a component of this node.
  GetNode().Destroy();
}

}  // namespace field
