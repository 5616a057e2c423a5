#include "engine/ui/controls/toggle.h"

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(Toggle)
REGISTER_COMPONENT(ToggleGroup)

void Toggle::OnAfterDeserialize() { SetGroup(group); }

void Toggle::WhenCreated() { ShowState(); }

void Toggle::SetGroup(Ref<ToggleGroup> value) {
  if (group) std::erase_if(group->members, [this](const Ref<Toggle>& member) { return !member || member == this; });
  group = value;
  if (!group) return;
  if (isOn && group->ActiveToggle()) {
    isOn = false;
    ShowState();
  }
  group->members.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  // The chosen one of a group stays on, and says so again: a tab may want to go back to its first page.
  if (isOn && group && !group->AllowsSwitchOff()) return onValueChanged(true);
  SetOn(!isOn);
}

void Toggle::Set(bool value, bool notify) {
  if (isOn == value) return;
  const Ref<Toggle> previous = value && group ? group->ActiveToggle() : nullptr;
  isOn = value;
  ShowState();
  if (previous) previous->Set(false, notify);
  // A listener may have changed the group meanwhile, or turned the previous toggle on again.
  if (notify && isOn == value) onValueChanged(value);
}

void Toggle::ShowState() {
  if (onMark) onMark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  const auto isOn = [](const Ref<Toggle>& member) { return member && member->IsOn(); };
  const auto found = std::find_if(members.begin(), members.end(), isOn);
  return found == members.end() ? nullptr : *found;
}

}  // namespace engine
