/*
 * Runs a list's timed filling on a screen and puts up the loading indication for it.
 */
#include "home/lists/icon_filling.h"

#include "frame/waiting/loading_animation_manager.h"
#include "home/lists/list_panel_base.h"

namespace home {

bool IconFilling::Begin(Component& screen, ListPanelBase& list, Action<> onEnd) {
  if (!list.ExistYetLoadIcon()) return false;
  Stop();
  LoadingAnimationManager::Instance()->BeginLoading(LoadingType::IconListLoad);
  routine = list.YetLoadIconAsyncSet(screen.Bind([this, onEnd] {
    // Cleared first, so that `onEnd` finds no filling held here and may begin another.
    routine = {};
    onEnd();
  }));
  screen.StartRoutine(routine);
  return true;
}

void IconFilling::EndIndication() { LoadingAnimationManager::Instance()->EndLoading(LoadingType::IconListLoad); }

}  // namespace home
