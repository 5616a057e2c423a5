/*
 * Moves the main camera and switches its drawing to a texture and back. Each update turns the
 * target point into a goal, holds that within the floor's limits and eases `prevPos` toward it.
 * The shake is added only to the node's position. The `Init` methods and the limit switches skip
 * the easing and jump.
 */
#include "frame/camera/main_camera.h"

#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "frame/camera/camera_effect.h"
#include "frame/camera/result_view_camera.h"

namespace frame {

REGISTER_COMPONENT(MainCamera)

Ref<MainCamera> MainCamera::Find() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? camera->GetComponent<MainCamera>() : nullptr;
}

void MainCamera::InitHome() {
  JumpTo(homePosition);
  GetNode().SetRotation(Quaternion::Euler(homeRotation));
  focusRatio = normalFocusRatio;
}

void MainCamera::InitFollow(Vector3 targetPos, bool isInBattle) {
  // Comes first, because the jump and the rotation below use the values that it picks.
  ChangeTargetBattleParam(isInBattle);
  JumpTo(targetPos + targetOffsetPosition);
  GetNode().SetRotation(Quaternion::Euler(targetBattleRotation));
  focusRatio = normalFocusRatio;
}

// Called alone, it moves nothing at once: `OnUpdate` eases toward the new rotation and offset.
void MainCamera::ChangeTargetBattleParam(bool isInBattle) {
  targetBattleRotation = isInBattle ? inBattleRotation : battleRotation;
  targetOffsetPosition = isInBattle ? inBattleOffset : offsetPosition;
}

void MainCamera::ChangeFocusRatioParam(bool isInConversation) {
  focusRatio = isInConversation ? conversationFocusRatio : normalFocusRatio;
}

void MainCamera::SetLimit(const CameraLimit& floorLimit, bool flag) {
  limit = floorLimit;
  ChangeLimit(flag);
}

void MainCamera::ChangeLimit(bool flag) {
  isSettingLimit = flag;
  // Switching the limit off leaves the camera where it is.
  if (flag) JumpTo(WithinLimit(prevPos));
}

void MainCamera::ChangeLimitUp(bool flag) {
  isSettingLimitUp = flag;
  if (flag) JumpTo({prevPos.x, prevPos.y, std::min(prevPos.z, MaxZ())});
}

// With the default margins, a floor from x 0 to 20 allows 5.5 to 14.5. One from 0 to 8 gives the
// crossed limits 5.5 and 2.5, and x 4 becomes 5.5. The far edge is left out because it has its own
// switch.
Vector3 MainCamera::WithinLimit(Vector3 position) const {
  // Not `std::clamp`: on a narrow floor the two limits cross.
  return {position.x < MinX() ? MinX() : std::min(position.x, MaxX()), position.y, std::max(position.z, MinZ())};
}

// Sets `prevPos` too; otherwise the next update would ease on from the old place.
void MainCamera::JumpTo(Vector3 position) { GetNode().SetPosition(prevPos = position); }

void MainCamera::OnUpdate(float delta, Vector3 targetPos) {
  Node& node = GetNode();
  node.SetRotation(Slerp(node.Rotation(), Quaternion::Euler(targetBattleRotation), rotationRatio * delta));

  Vector3 goal = targetPos + targetOffsetPosition;
  if (isSettingLimit) goal = WithinLimit(goal);
  if (isSettingLimit && isSettingLimitUp) goal.z = std::min(goal.z, MaxZ());
  // Covers a share of the gap: at rate 2 and a delta of 0.02, a gap of 10 shrinks by 0.4. The goal
  // is limited beforehand, so the camera slows down toward an edge.
  prevPos = Lerp(prevPos, goal, focusRatio * delta);

  const auto shake = CameraEffect::Instance();
  shake->OnUpdate(delta);
  // Kept out of `prevPos`, so that jolts neither pile up nor disturb the easing; they may carry
  // the camera slightly past a limit.
  node.SetPosition(prevPos + shake->OffsetShakePosition());
}

void MainCamera::ChangeRenderTexture(int w, int h, int antiAliasing) {
  constexpr int TextureAntiAliasing = 1;
  auto& target = GetComponent<Camera>()->targetTexture;
  if (target && target->Width() == w && target->Height() == h && antiAliasing == TextureAntiAliasing) return;
  target = std::make_shared<RenderTexture>(w, h);
  resultViewCamera->Setup();
  ResultViewCamera::SetGlobalResultTexture(target);
  resultViewCamera->On(true);
}

void MainCamera::RemoveRenderTexture() {
  // The view is switched off before the texture that it shows is let go.
  resultViewCamera->On(false);
  resultViewCamera->RemoveMesh();
  GetComponent<Camera>()->targetTexture = nullptr;
  ResultViewCamera::SetGlobalResultTexture(nullptr);
}

void MainCamera::ChangePostProcessMode(bool enabled) {
  // Does nothing on a camera without the component.
  if (const auto volume = GetComponent<PostProcessVolume>()) volume->SetEnabled(enabled);
}

void MainCamera::ChangePostProcessLayer(bool enabled) {
  if (const auto layer = GetComponent<PostProcessLayer>()) layer->SetEnabled(enabled);
}

}  // namespace frame
