/*
 * Fits the shared non-player behaviour to an enemy. `InitInternal` reads the monster's master row,
 * hands its AI lists to the AI controller and builds the UI and HP gauge. `SetUp` has to follow
 * it, since the first attack delay comes from the AI row chosen there.
 */
#include "field/combat/characters/field_enemy_controller.h"

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/rules/characters/local_logic_field_enemy.h"
#include "field/run/bodies/field_enemy.h"
#include "field/run/worldui/field_character_ui_controller.h"

namespace field {

FieldEnemyController::FieldEnemyController(std::shared_ptr<const FieldFloorParameter> floorParameter, bool isBoss,
                                           bool isChara)
    : FieldNonPlayerController(std::move(floorParameter)), isBoss(isBoss), isCharaBoss(isChara) {}

void FieldEnemyController::InitInternal(Ref<FieldObjectUIContainer> uiContainer) {
  // The body must carry enemy data, because the cast result is used without a check.
  const auto monster = MasterLoader::RequireMonster(ControlEnemyData()->MasterMonsterId());
  fieldNonPlayerAiController.Init(*controlCharacter, monster->masterAiListIds);
  InitUIController(controlCharacter->GetNode().AddComponent<FieldEnemyUIController>(), uiContainer);
  CreateHpGauge();
  if (isCharaBoss) controlCharacter->DenyDamageTween();
}

void FieldEnemyController::SetUp() {
  // With a first delay of 2 and a fluctuation of 1, the wait falls between 2 and 3 seconds. Later
  // waits come from the action brain span.
  attackWaitTime = fieldNonPlayerAiController.GetFirstActionDelayWithFluctuation();
  FieldNonPlayerController::SetUp();
}

Ref<FieldEnemy> FieldEnemyController::GetControlEnemy() const { return controlCharacter.As<FieldEnemy>(); }

// Null if the character's data is of another kind.
std::shared_ptr<IFieldEnemyData> FieldEnemyController::ControlEnemyData() const {
  return std::dynamic_pointer_cast<IFieldEnemyData>(ControlCharacterData());
}

std::shared_ptr<LocalLogicFieldEnemy> FieldEnemyController::ControlFieldEnemyData() const {
  return std::dynamic_pointer_cast<LocalLogicFieldEnemy>(ControlCharacterData());
}

}  // namespace field
