/*
 * Drives a character's body from the developer's input instead of from decisions of its own. Init
 * passes the viewer's callbacks to the base class, and the InitInternal overrides add the UI
 * controller and HP gauge. Walking sets the Move state, and MoveInputEnd uses that state to decide
 * whether there is a walk to finish.
 */
#include "devtools/viewer/viewer_character_controller.h"

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/math/scalar.h"
#include "field/run/worldui/field_character_ui_controller.h"

namespace devtools {

void ViewerCharacterController::Init(Ref<FieldCharacter> body, Ref<FieldObjectUIContainer> uiContainer,
                                     FireBulletFunc onFireBullet, SpawnDamageFloorFunc spawnDamageFloor,
                                     RegisterIndependentActionFunc registerIndependentAction) {
  InitBodyOnly(body, uiContainer, std::move(onFireBullet), std::move(spawnDamageFloor),
               std::move(registerIndependentAction));
}

void ViewerCharacterController::InitInternal(Ref<FieldObjectUIContainer> uiContainer) {
  InitUIController(controlCharacter->GetNode().AddComponent<FieldPlayerUIController>(), uiContainer);
  CreateHpGauge();
}

void ViewerCharacterController::MoveInput(Vector3 direction, float) {
  if (knockbackDuration > 0) return;
  state = State::Move;
  // A zero direction has already set Move, so MoveInputEnd still returns the body to idle.
  if (Approximately(direction.x, 0) && Approximately(direction.y, 0)) return;
  // The input's y becomes the ground's z, and its length is dropped: (0.3, 0.4) walks along (0.6,
  // 0, 0.8).
  controlCharacter->MoveInput(Vector3{direction.x, 0, direction.y}.Normalized(), 1);
}

void ViewerCharacterController::MoveInputEnd() {
  // Without a walk to end, this must not blend to idle over whatever else the body is doing.
  if (state != State::Move) return;
  controlCharacter->Idle(IdleBlendSeconds);
  LookAtTarget(TurnSeconds);
  state = State::Idle;
}

void ViewerCharacterController::LookAtTarget(float) {
  if (target) controlCharacter->LookAt(target->Position(), TurnSeconds);
}

void ViewerCharacterController::OnUpdateState(float delta, const CharacterList&) { controlCharacter->OnUpdate(delta); }

std::shared_ptr<IFieldEnemyData> ViewerTargetCharacterController::ControlEnemyData() const {
  // Null if the character's data is not an enemy's; InitInternal relies on it being one.
  return std::dynamic_pointer_cast<IFieldEnemyData>(ControlCharacterData());
}

void ViewerTargetCharacterController::InitInternal(Ref<FieldObjectUIContainer> uiContainer) {
  const auto monster = MasterLoader::FindMonster(ControlEnemyData()->MasterMonsterId());
  fieldNonPlayerAiController.Init(*controlCharacter, monster ? monster->masterAiListIds : std::vector<int>{});
  InitUIController(controlCharacter->GetNode().AddComponent<FieldEnemyUIController>(), uiContainer);
  CreateHpGauge();
}

}  // namespace devtools
