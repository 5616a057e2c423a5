/*
 * Switches the home scene between stage and flat background, and hangs the hero's circle and the
 * models on their places.
 */
#include "home/stage/home_stage_settings.h"

#include "engine/scene/component_type.h"

namespace home {

REGISTER_COMPONENT(HomeStageSettings)

void HomeStageSettings::ChangeBackGround(bool useStage) {
  if (stageRoot) stageRoot->SetActive(useStage);
  if (bgPlane) bgPlane->SetEnabled(!useStage);
}

void HomeStageSettings::ApplyLayout(bool existAlly) {
  const Ref<Node> place = existAlly ? rootOnMulti : rootOnSingle;
  if (!place || !heroCircle) return;
  // Keeping the world pose preserves the circle's rotation and size; zeroing the local position
  // then moves it onto the place.
  heroCircle->SetParent(place, Keep::World);
  heroCircle->SetLocalPosition(Vector3::Zero);
}

void HomeStageSettings::AssignHero(Node& target) {
  if (locatorHero) target.SetParent(locatorHero, Keep::Local);
}

void HomeStageSettings::AssignAlly(Node& target) {
  if (locatorAlly) target.SetParent(locatorAlly, Keep::Local);
}

}  // namespace home
