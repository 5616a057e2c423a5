/*
 * Each update places the widget over its node, if it has one, and during a fade sets its opacity
 * from the share of time left, calling back at the end.
 */
#include "field/run/worldui/field_object_ui_widget.h"

namespace field {

void FieldObjectUIFollower::Follow(Ref<Node> followObject) {
  followSceneObject = followObject;
  fadeoutRemainTime = 0;
  // A widget reused in mid-fade must not fire its former user's callback.
  onFadeoutFinishedFunc = nullptr;
  SetTransparency(1);
  KeepUp();
}

void FieldObjectUIFollower::Fadeout(Action<> onFinished) {
  fadeoutRemainTime = fadeoutDuration;
  onFadeoutFinishedFunc = std::move(onFinished);
}

void FieldObjectUIFollower::OnUpdate(float delta) {
  KeepUp();
  if (fadeoutRemainTime <= 0) return;
  fadeoutRemainTime -= delta;
  SetTransparency(Clamp01(fadeoutRemainTime / fadeoutDuration));
  if (fadeoutRemainTime <= 0) onFadeoutFinishedFunc.Take()();
}

void FieldObjectUIFollower::KeepUp() {
  if (followSceneObject && convertPositionFunc) PlaceOver(followSceneObject->Position());
}

}  // namespace field
