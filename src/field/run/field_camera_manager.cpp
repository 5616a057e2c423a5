/*
 * Steers the main camera through a run: `SetUp` gives it a starting pose and the floor's limits,
 * `OnUpdate` feeds it the point to follow, and the conversation calls swap that point. `Init` has
 * to run before the rest, since it finds the camera and keeps the pose data.
 */
#include "field/run/field_camera_manager.h"

#include "data/rules/run/local_logic_field.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/field_manager.h"
#include "field/run/manager_node.h"
#include "frame/camera/main_camera.h"

namespace field {

Ref<FieldCameraManager> FieldCameraManager::Create(Routine& initializer, FieldManager& fieldManager,
                                                   std::shared_ptr<LocalLogicFieldCamera> data) {
  const auto manager = CreateManagerNode<FieldCameraManager>("FieldCameraManager", fieldManager.GetNode());
  initializer = manager->Init(std::move(data));
  return manager;
}

Routine FieldCameraManager::Init(std::shared_ptr<LocalLogicFieldCamera> data) {
  cameraData = std::move(data);
  targetCamera = MainCamera::Find();
  co_return;
}

void FieldCameraManager::SetUp(const FieldManager& fieldManager, bool isInBattle) {
  Vector3 target = cameraData->Position();
  // Only z comes from the hero: data at (0, 12, -8) and a hero at z 5 give (0, 12, 5).
  target.z = fieldManager.LocalLogicFieldPartyData()->LocalLogicFieldHero()->Position().z;
  isInBattle ? targetCamera->InitInBattle(target) : targetCamera->InitBattle(target);

  const auto& floor = fieldManager.FloorParameter()->FieldLimitPosRect();
  targetCamera->SetLimit({floor.minX, floor.maxX, floor.minZ, floor.maxZ}, isInBattle);
  targetCamera->ChangeLimitUp(isInBattle);
}

void FieldCameraManager::OnUpdate(float delta, Vector3 playerPos) {
  // A conversation's target outranks the player until `EndConversation` clears it.
  targetCamera->OnUpdate(delta, conversationTargetPosition.value_or(playerPos));
}

void FieldCameraManager::EndBattle() {
  targetCamera->ChangeTargetBattleParam(false);
  targetCamera->ChangeLimit(false);
  targetCamera->ChangeLimitUp(false);
}

void FieldCameraManager::StartConversation(Vector3 target) {
  conversationTargetPosition = target;
  targetCamera->ChangeFocusRatioParam(true);
}

void FieldCameraManager::EndConversation() {
  conversationTargetPosition.reset();
  targetCamera->ChangeFocusRatioParam(false);
}

void FieldCameraManager::Destroy() {
  // Lets go of the camera without destroying it; only this manager's own node goes.
  targetCamera = nullptr;
  GetNode().Destroy();
}

}  // namespace field
