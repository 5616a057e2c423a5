/*
 * Times the volleys of a ranged action and scatters their bullets. Init loads the counters,
 * OnUpdate runs them down and calls Fire when a volley is due, and each bullet is drawn its own
 * angle, tilt and speed before it goes to the director. Init must run before OnUpdate, which does
 * nothing while no bullets remain.
 */
#include "field/combat/actions/field_ranged_action.h"

#include "data/master/master_loader.h"
#include "data/master/rows/actions.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/core/random.h"
#include "field/combat/actions/delayed_shake.h"
#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/bullets/field_bullet_control_paramter.h"
#include "field/combat/characters/field_character_controller.h"

namespace field {
namespace {

// The exchange returns the old index while storing the next, so three values are read as 0, 1, 2,
// 0. An empty list gives 0 and leaves the index alone.
int NextInCycle(const std::vector<int>& values, std::size_t& index) {
  if (values.empty()) return 0;
  return values[std::exchange(index, (index + 1) % values.size())];
}

float DrawSpread(float spread) { return spread > 0 ? Random::Range(-spread, spread) : 0; }
int DrawDegrees(int min, int max) { return max > 0 ? Random::Range(min, max + 1) : 0; }

}  // namespace

// `row` is moved into `actionData` first, so the two loads read the member; this relies on the
// order in which the header declares them.
FieldRangedAction::FieldRangedAction(Ref<FieldCharacterController> owner, RowPtr<MasterActionRanged> row,
                                     FieldCharacterActionDirector& director)
    : ownerController(owner),
      actionData(std::move(row)),
      actionBulletData(MasterLoader::LoadBullet(actionData->masterBulletId)),
      actionHitData(MasterLoader::LoadHit(actionData->masterHitId)),
      actionDirector(director) {}

// The two list indices are not reset, so a repeated action carries on through its angles where it
// left off.
void FieldRangedAction::Init() {
  remainBulletNumber = actionData->allBulletNumber;
  // Attack speed shortens only this first wait: a ratio of 2 halves it, while the gap between
  // volleys stays as the row has it.
  remainDelay = actionData->FireDelay() / ownerController->ControlCharacterData()->AttackSpeedBonusRatio();
  remainDelayPerShot = 0;
  // Without a gap or a volley size there is nothing to split by, so the whole stock leaves at
  // once.
  const bool firesAllAtOnce = actionData->deleyPerShot <= 0 || actionData->fireBulletNumberPerUnit <= 0;
  firingBulletNumber =
      firesAllAtOnce ? remainBulletNumber : std::min(actionData->fireBulletNumberPerUnit, remainBulletNumber);
}

void FieldRangedAction::OnUpdate(float delta) {
  // The count can drop below zero, since volleys are not cut short: 10 bullets in volleys of 4
  // leave as 4, 4 and 4, ending at -2.
  if (remainBulletNumber <= 0) return;
  if (remainDelay > 0) remainDelay -= delta;
  if (remainDelay > 0) return;
  if (remainDelayPerShot > 0) {
    remainDelayPerShot = remainDelayPerShot - delta - remainDelay;
    remainDelay = 0;
  }
  if (remainDelayPerShot > 0) return;
  Fire();
  remainDelayPerShot = actionData->DeleyPerShot();
}

void FieldRangedAction::Fire() {
  // Returns before the shake, so an empty volley does not move the camera.
  if (firingBulletNumber <= 0) return;
  ShakeCamera(*actionData, *ownerController);
  for (int i = 0; i < firingBulletNumber; ++i) FireBullet();
}

void FieldRangedAction::FireBullet() {
  const MasterActionRanged& row = *actionData;
  const bool isArch = row.trajectory == MasterActionRangedTrajectory::Arch;
  const int angle = GetAndIncrementFireAngle() + DrawDegrees(-row.fireAngleOfFluctuation, row.fireAngleOfFluctuation);
  // An arched shot has no tilt and does not advance the tilt cycle; for the others the fluctuation
  // only adds to the tilt.
  const int downward = isArch ? 0 : GetFireDownward() + DrawDegrees(0, row.fireDownwardOfFluctuation);
  const float speed = row.Speed() + DrawSpread(row.SpeedOfFluctuation());
  const float distanceOffset = isArch ? DrawSpread(row.FireDistanceOfFluctuation()) : 0;
  actionDirector.OnFiringBullet({ownerController, actionData, actionBulletData, actionHitData,
                                 actionDirector.GameParameter(), static_cast<float>(angle),
                                 static_cast<float>(downward), distanceOffset, speed});
  --remainBulletNumber;
}

int FieldRangedAction::GetAndIncrementFireAngle() {
  const int angle = NextInCycle(actionData->fireAngles, fireAngleListIndex);
  // Turns -30 into 330. The fluctuation is added afterwards, so the final angle may still leave 0
  // to 359.
  return angle < 0 ? angle + 360 : angle;
}

int FieldRangedAction::GetFireDownward() { return NextInCycle(actionData->fireDownwards, fireDownwardListIndex); }

}  // namespace field
