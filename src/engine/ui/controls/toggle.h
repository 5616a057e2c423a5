#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class ToggleGroup;

/// A control that a click turns on or off.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  Event<bool> onValueChanged;

  bool IsOn() const { return isOn; }
  /// Notifies of a change, even while inactive. The toggle that its group turns off notifies first.
  void SetOn(bool value) { Set(value, /*notify=*/true); }
  void SetOnWithoutNotify(bool value) { Set(value, /*notify=*/false); }

  Ref<ToggleGroup> Group() const { return group; }
  void SetGroup(Ref<ToggleGroup> value);

  void OnPointerClick(const PointerEvent& event) override;
  void OnAfterDeserialize();

 protected:
  void WhenCreated() override;

 private:
  void Set(bool value, bool notify);
  void ShowState();

  bool isOn = false;
  OptionalRef<ToggleGroup> group;
  /// Active only while it is on, and only while it is off.
  OptionalRef<Node> onMark, offMark;
  FIELDS_WITH(Selectable, isOn, group, onMark, offMark)
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
 public:
  /// Whether a click may turn off the toggle that is on. Code always may.
  bool AllowsSwitchOff() const { return allowSwitchOff; }
  /// None while all are off.
  Ref<Toggle> ActiveToggle() const;

 private:
  friend class Toggle;

  bool allowSwitchOff = false;
  FIELDS(allowSwitchOff)

  std::vector<Ref<Toggle>> members;
};

}  // namespace engine
