/*
 * Routes clicks, long taps and toggle changes through one registry of actions. Registering stores
 * an action under an id made of the kind of control and the node's instance id, and binds a
 * listener that knows only the control. When the event fires, the listener rebuilds the id, and
 * ExecuteButtonControl judges the tap against the last one recorded in any window before it runs
 * the action.
 */
#include "ui/toolkit/ui_control_base.h"

#include <fmt/format.h>

#include "engine/core/per_boot.h"
#include "engine/core/strings.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/toggle.h"
#include "frame/sound/sound_manager.h"
#include "ui/toolkit/button_extention.h"

namespace ui {

REGISTER_COMPONENT(UIOptionButton)

namespace {

/// The longest gap between the two taps of a double tap.
constexpr float DOUBLE_CLICK_TIME = 0.4f;
/// A second tap of the same button is refused for this long.
constexpr float SINGLE_CLICK_MASH_TIME = 0.3f;
/// A tap of another button is refused for this long.
constexpr float SIMULTANEOUS_TIME = 0.1f;

/// Shared by all windows, so that the rules hold between a dialog and the window below it.
struct LastTap {
  // Holds the whole function id, such as "click_42"; the instance id is cut out when taps are
  // compared.
  std::string oldTapKeyObjId;
  double oldTapTime = 0;
};

PerBoot<LastTap> lastTap;

// An explicit sound id above 0 wins over the sound type.
int ClickSoundOf(const UIOptionButton& option) {
  if (option.ClickSoundMaterId() > 0) return option.ClickSoundMaterId();
  return MasterLoaderEnumExt::GetMasterSoundId(option.ClickPlaySoundType());
}

}  // namespace

void UIControlBase::RegisterClickFunction(Ref<Button> button, Action<> act, bool addListener) {
  if (!button) return;
  Node& node = button->GetNode();
  // A known id only gets its action replaced. The listener bound earlier stays and finds the new
  // action by id, so nothing is bound twice. With `addListener` false the caller has to run the
  // Execute function itself.
  if (!AddButtonControl(GetButtonFunctionId(ControlType::Click, node), node, std::move(act)) || !addListener) return;
  // The listener outlives its entry after ButtonEventClear, so it is removed before the id is
  // bound anew.
  button->onClick.Clear();
  button->onClick.Add(Bind([this, button] { ExecuteClickFunction(button); }));
}

void UIControlBase::RegisterLongTapFunction(Ref<ButtonExtention> button, Action<> act, bool addListener) {
  if (!button) return;
  Node& node = button->GetNode();
  // The long tap has an id of its own, so one button can carry both this and a click action.
  if (!AddButtonControl(GetButtonFunctionId(ControlType::LongTap, node), node, std::move(act)) || !addListener) return;
  button->onLongPress.Clear();
  button->onLongPress.Add(Bind([this, button] { ExecuteLongTapFunction(button); }));
}

void UIControlBase::RegisterToggleFunction(Ref<Toggle> toggle, Action<> onAct, Action<> offAct, bool addListener) {
  if (!toggle) return;
  Node& node = toggle->GetNode();
  bool isNew = AddButtonControl(GetButtonFunctionId(ControlType::ToggleOn, node), node, std::move(onAct));
  // Without an off action, switching off finds no entry: nothing runs and the toggle keeps its new
  // value.
  if (offAct) isNew |= AddButtonControl(GetButtonFunctionId(ControlType::ToggleOff, node), node, std::move(offAct));
  if (!isNew || !addListener) return;
  toggle->onValueChanged.Clear();
  toggle->onValueChanged.Add(Bind([this, toggle](bool isOn) { ExecuteToggleFunction(toggle, isOn); }));
}

void UIControlBase::RemoveButtonFunction(Ref<ButtonExtention> button) {
  if (!button) return;
  button->onClick.Clear();
  button->onLongPress.Clear();
  RemoveButtonControl(GetButtonFunctionId(ControlType::Click, button->GetNode()));
  RemoveButtonControl(GetButtonFunctionId(ControlType::LongTap, button->GetNode()));
}

void UIControlBase::RemoveToggleFunction(Ref<Toggle> toggle) {
  if (!toggle) return;
  toggle->onValueChanged.Clear();
  RemoveButtonControl(GetButtonFunctionId(ControlType::ToggleOn, toggle->GetNode()));
  RemoveButtonControl(GetButtonFunctionId(ControlType::ToggleOff, toggle->GetNode()));
}

void UIControlBase::ExecuteClickFunction(Ref<Button> button) {
  if (button) ExecuteButtonControl(GetButtonFunctionId(ControlType::Click, button->GetNode()));
}

void UIControlBase::ExecuteLongTapFunction(Ref<ButtonExtention> button) {
  if (button) ExecuteButtonControl(GetButtonFunctionId(ControlType::LongTap, button->GetNode()));
}

void UIControlBase::ExecuteToggleFunction(Ref<Toggle> toggle, bool isOn) {
  if (!toggle) return;
  const std::string id = GetButtonFunctionId(isOn ? ControlType::ToggleOn : ControlType::ToggleOff, toggle->GetNode());
  const bool isAccepted = ExecuteButtonControl(id);
  // Accepted, the toggle keeps `isOn`; refused, it gets the opposite: refused on gives false ==
  // true, so off, and refused off gives false == false, so on. The action may have destroyed the
  // toggle or removed the entry, so both are checked again.
  if (toggle && ExistButtonControl(id)) toggle->SetOnWithoutNotify(isAccepted == isOn);
}

bool UIControlBase::ExecuteButtonControl(const std::string& btnFuncId) {
  if (!ExistButtonControl(btnFuncId)) return false;
  // A copy, since the action may change the registry.
  const ButtonControl control = GetButtonControl(btnFuncId);
  const auto elapsed = static_cast<float>(Time::PreciseNow() - lastTap->oldTapTime);
  // Only instance ids are compared, so a click and a long tap on one node, or a toggle's on and
  // off, count as the same button.
  const bool isSame = ButtonFunctionIdToInstanceId(lastTap->oldTapKeyObjId) == ButtonFunctionIdToInstanceId(btnFuncId);
  const bool needsDouble = control.clickType == UIOptionButton::SelectClickType::Double;

  // Mashing is not recorded, so that it is measured from the tap that counted.
  if (!needsDouble && isSame && elapsed < SINGLE_CLICK_MASH_TIME) return false;
  const bool isSimultaneous = control.exclusiveButton && !isSame && elapsed < SIMULTANEOUS_TIME;
  // The first tap of a double is refused but still recorded below, so that a second within 0.4
  // seconds is accepted.
  const bool isFirstOfTwo = needsDouble && (!isSame || elapsed > DOUBLE_CLICK_TIME);
  const bool isAccepted = !isSimultaneous && !isFirstOfTwo;
  // The time is recorded after the action has run, so a slow action does not use up the waiting
  // time. A tap refused as simultaneous is recorded as well.
  if (isAccepted) {
    if (control.clickSoundMaterId > 0) SoundManager::Instance()->PreloadAndPlay(control.clickSoundMaterId);
    control.execAction();
  }
  *lastTap = {btnFuncId, Time::PreciseNow()};
  return isAccepted;
}

void UIControlBase::ButtonEventClear() {
  // Listeners remain on the controls, but find no entry and do nothing.
  controls.clear();
  ClearEvent();
}

std::string UIControlBase::GetButtonFunctionId(ControlType type, const Node& object) {
  switch (type) {
    case ControlType::Click: return fmt::format("click_{0}", object.InstanceId());
    case ControlType::LongTap: return fmt::format("longtap_{0}", object.InstanceId());
    case ControlType::ToggleOn: return fmt::format("toggleOn_{0}", object.InstanceId());
    case ControlType::ToggleOff: return fmt::format("toggleOff_{0}", object.InstanceId());
  }
  return std::to_string(object.InstanceId());
}

std::string_view UIControlBase::ButtonFunctionIdToInstanceId(std::string_view id) {
  const auto pieces = Split(id, '_');
  // "click_42" gives "42", and an id without a prefix gives itself. A prefix with an underscore of
  // its own would make three pieces and return the wrong one. The view must not outlive the id.
  return pieces.size() == 2 ? pieces.back() : pieces.front();
}

bool UIControlBase::AddButtonControl(const std::string& id, Node& object, Action<> act) {
  ButtonControl control{object, std::move(act)};
  // The options are copied at registration, so later changes to them need another registration. A
  // node without the component keeps the defaults: no sound, exclusive, single tap.
  if (const auto option = object.GetComponent<UIOptionButton>()) {
    control.clickSoundMaterId = ClickSoundOf(*option);
    control.exclusiveButton = option->ExclusiveButton();
    control.clickType = option->ClickType();
  }
  return controls.insert_or_assign(id, std::move(control)).second;
}

}  // namespace ui
