/*
 * Passes named states to an animator and watches for the end of the one last played on each layer
 * entry. A request goes straight to the animator when it is ready, and otherwise waits in its
 * entry until an update finds the animator ready. The same update then checks for completion and
 * runs the callback. `Init` must come first, since it creates the entries that requests are stored
 * in.
 */
#include "frame/motion/simple_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/strings.h"
#include "engine/scene/component_type.h"

namespace frame {

REGISTER_COMPONENT(SimpleAnimationTrigger)

void SimpleAnimationController::Init(Ref<Animator> animator, int layerCount) {
  animationController = animator;
  // Starting again drops the waiting requests and callbacks of all layers.
  stateInfos.assign(layerCount, {});
}

bool SimpleAnimationController::IsAnimatorReady() const {
  return animationController && animationController->IsInitialized();
}

void SimpleAnimationController::Update(float deltaTime) {
  if (!IsAnimatorReady()) return;
  for (int index = 0; index < std::ssize(stateInfos); ++index) {
    Info& layer = stateInfos[index];
    // The request is emptied as it is taken, so it plays once. A blank name counts as no request.
    if (!Trim(layer.nextStateName).empty()) PlayAnimationInternal(std::exchange(layer.nextStateName, {}), layer);
    const bool hasFinished = !layer.currentStateName.empty() && IsAnimationFinished(layer.currentStateName, index);
    // The state's name stays set and the test can hold again on the next update, so the callback
    // is taken out to run only once.
    if (hasFinished) layer.motionCompletedCallback.Take()();
  }
  OnUpdate(deltaTime);
}

void SimpleAnimationController::PlayAnimation(std::string_view stateName, int layerIndex, float,
                                              Action<> completeFunc) {
  // Throws `std::out_of_range` for an index outside the count given to `Init`.
  Info& layer = stateInfos.at(layerIndex);
  layer.motionCompletedCallback = std::move(completeFunc);
  if (IsAnimatorReady()) {
    // An older waiting request would otherwise replace this one on the next update.
    layer.nextStateName.clear();
    PlayAnimationInternal(stateName, layer);
  } else {
    // Only the latest request is kept for a layer.
    layer.nextStateName = stateName;
  }
}

void SimpleAnimationController::PlayAnimationInternal(std::string_view stateName, Info& layer) {
  layer.currentStateName = stateName;
  ChangeState(stateName, DefaultBlendTime);
}

void SimpleAnimationController::ChangeState(std::string_view stateName, float blendTime) {
  animationController->CrossFadeInFixedTime(stateName, blendTime);
  // Only the order is noted here. A direct call leaves the layer's watched state and its callback
  // as they were.
  currentStateOrder = stateName;
}

bool SimpleAnimationController::IsPlayingAnimation(std::string_view stateName, int layerIndex) const {
  // During a fade from A to B both are current or next, but only B is the last order, so only B
  // counts as playing.
  return IsCurrentStateOrNextState(stateName, layerIndex) && currentStateOrder == stateName;
}

bool SimpleAnimationController::IsAnimationFinished(std::string_view stateName, int layerIndex) const {
  // When a state fades into itself, the old run may be at its end while the new one is starting.
  // The check of the next state keeps that from counting as finished.
  return !IsNextState(stateName, layerIndex) && IsCurrentStateFinished(stateName, layerIndex);
}

bool SimpleAnimationController::IsCurrentStateFinished(std::string_view stateName, int layerIndex) const {
  // The first test also makes sure that there is an animator, which the two after it rely on. A
  // normalized time of 1 is one full pass.
  return IsCurrentState(stateName, layerIndex) && !IsLoopState(layerIndex) && GetCurrentNormalizedTime(layerIndex) >= 1;
}

bool SimpleAnimationController::IsCurrentState(std::string_view stateName, int) const {
  return animationController && animationController->CurrentState().name == stateName;
}

bool SimpleAnimationController::IsNextState(std::string_view stateName, int) const {
  // The next state is read only during a transition.
  return animationController && animationController->IsInTransition() &&
         animationController->NextState()->name == stateName;
}

bool SimpleAnimationController::IsCurrentStateOrNextState(std::string_view stateName, int layerIndex) const {
  return IsCurrentState(stateName, layerIndex) || IsNextState(stateName, layerIndex);
}

// Needs an animator, unlike the tests by name.
bool SimpleAnimationController::IsLoopState(int) const { return animationController->CurrentState().loop; }

float SimpleAnimationController::GetCurrentNormalizedTime(int) const {
  return animationController->CurrentState().normalizedTime;
}

float SimpleAnimationController::GetSpeed() const { return animationController ? animationController->Speed() : 1; }

void SimpleAnimationController::SetSpeed(float speed) {
  if (animationController) animationController->SetSpeed(speed);
}

void SimpleAnimationController::SetFloatParameter(std::string_view paramterName, float value) {
  if (animationController) animationController->SetFloat(paramterName, value);
}

void SimpleAnimationTrigger::PlayAnimation(std::string_view motionName) {
  // Here the blend time is relative to the state's length, while the controller above fades in
  // seconds.
  GetComponent<Animator>()->CrossFade(motionName, blendTime);
}

}  // namespace frame
