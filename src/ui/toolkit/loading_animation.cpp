/*
 * Shows the loading clip and plays it from its start, or stops and hides it; Init goes through End
 * first, so the indicator begins hidden whatever state its node was in.
 */
#include "ui/toolkit/loading_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/component_type.h"

namespace ui {

REGISTER_COMPONENT(LoadingAnimation)

void LoadingAnimation::Init(Action<> initializedCallback) {
  End();
  UIControlBase::Init(std::move(initializedCallback));
}

void LoadingAnimation::Begin() {
  GetNode().SetActive(true);
  loadAnimator->Rewind();
  loadAnimator->Play();
  playing = true;
}

void LoadingAnimation::End() {
  playing = false;
  GetNode().SetActive(false);
  loadAnimator->Stop();
}

}  // namespace ui
