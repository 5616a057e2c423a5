/*
 * Keeps the reasons to wait as bits of one integer and starts or ends a single animation widget in
 * the popup container to match.
 */
#include "frame/waiting/loading_animation_manager.h"

#include "engine/scene/component_type.h"
#include "frame/widgets/ui_manager.h"
#include "ui/toolkit/loading_animation.h"

namespace frame {

REGISTER_COMPONENT(LoadingAnimationManager)

void LoadingAnimationManager::Initialize() {
  if (loadingAnimation) return;
  const auto widgets = UIManager::Instance();
  loadingAnimation = widgets->CreateUIWidget<ui::LoadingAnimation>(widgets->PopupContainer());
  loadingAnimation->Init();
}

void LoadingAnimationManager::BeginLoading(LoadingType type) {
  playingFlag |= static_cast<int>(type);
  if (loadingAnimation && !loadingAnimation->Playing()) loadingAnimation->Begin();
}

// With reasons 1 and 2 set the flag is 3; ending 1 leaves 2, so the animation goes on.
void LoadingAnimationManager::Clear(int flags) {
  playingFlag &= ~flags;
  if (playingFlag == 0 && loadingAnimation) loadingAnimation->End();
}

}  // namespace frame
