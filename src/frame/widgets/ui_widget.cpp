/*
 * Moves a tree of widgets through its life stages and keeps a first-in, first-out queue of events
 * for each widget. Creation, adding and removal record the new state and then spread to nested
 * widgets through one shared cascade. Initialisation touches only the widget itself, and from then
 * until the next change of state its queue accepts events.
 */
#include "frame/widgets/ui_widget.h"

#include "engine/scene/component_type.h"
#include "frame/utility/scene_object_extensions.h"

namespace frame {

REGISTER_COMPONENT(UIOptionCanvas)

void UIWidget::CreateAction() { Cascade(State::Created, &UIWidget::CreateAction); }
void UIWidget::AddAction() { Cascade(State::Added, &UIWidget::AddAction); }

void UIWidget::RemoveAction() {
  Cascade(State::Removed, &UIWidget::RemoveAction);
  OnRemovedCallback.Take()();
}

void UIWidget::Init(Action<> initializedCallback) {
  // Set before the callbacks run, so that they can already fire events, which `FireEvent` drops in
  // any other state.
  currentState = State::Initialized;
  OnInitializedCallback.Take()();
  initializedCallback();
}

void UIWidget::FireEvent(std::string name, std::any param) {
  if (IsInitialized()) events.push_back({std::move(name), std::move(param)});
}

std::optional<EventInfo> UIWidget::TryPopEvent() {
  if (events.empty()) return std::nullopt;
  EventInfo oldest = std::move(events.front());
  events.pop_front();
  return oldest;
}

void UIWidget::Cascade(State state, void (UIWidget::*step)()) {
  currentState = state;
  using SceneObjectExtensions::GetComponentsInChildrenWithoutSelf;
  for (const auto& nested : GetComponentsInChildrenWithoutSelf<UIWidget>(GetNode(), Inactive::Include)) {
    // A nested widget that an inner cascade has already brought to this state is skipped, so the
    // step does not run on it twice.
    if (nested && nested->currentState != state) ((*nested).*step)();
  }
}

}  // namespace frame
