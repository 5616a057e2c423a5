#pragma once

#include <map>
#include <string>
#include <string_view>

#include "frame/widgets/ui_widget.h"
#include "ui/toolkit/ui_option_button.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace ui {

class ButtonExtention;

/// The base of nearly every window. It binds its controls through one registry, so that all taps of the game pass the
/// same rules: no two buttons at once, no mashing of one, and a click sound only for an accepted tap.
/// A registered action is dropped with the window, so it may capture `this` plainly.
class UIControlBase : public UIWidget {
 public:
  enum class ControlType { Click, LongTap, ToggleOn, ToggleOff };

  struct ButtonControl {
    Ref<Node> buttonObject;
    Action<> execAction;
    int clickSoundMaterId = 0;
    bool exclusiveButton = true;
    UIOptionButton::SelectClickType clickType = UIOptionButton::SelectClickType::Single;
  };

  // Registering again replaces the action. A control that is none is ignored everywhere.
  void RegisterClickFunction(Ref<Button> button, Action<> act, bool addListener = true);
  void RegisterLongTapFunction(Ref<ButtonExtention> button, Action<> act, bool addListener = true);
  void RegisterToggleFunction(Ref<Toggle> toggle, Action<> onAct, Action<> offAct = nullptr, bool addListener = true);
  void RemoveButtonFunction(Ref<ButtonExtention> button);
  void RemoveToggleFunction(Ref<Toggle> toggle);

  void ExecuteClickFunction(Ref<Button> button);
  void ExecuteLongTapFunction(Ref<ButtonExtention> button);
  /// A refused change is undone silently.
  void ExecuteToggleOnFunction(Ref<Toggle> toggle) { ExecuteToggleFunction(toggle, true); }
  void ExecuteToggleOffFunction(Ref<Toggle> toggle) { ExecuteToggleFunction(toggle, false); }
  /// Judges a tap, and runs the entry's action when it is accepted.
  bool ExecuteButtonControl(const std::string& btnFuncId);

  /// Empties the registry and the event queue. The controls do nothing until they are registered again.
  virtual void ButtonEventClear();

  /// Such as "click_42".
  static std::string GetButtonFunctionId(ControlType type, const Node& object);
  static std::string_view ButtonFunctionIdToInstanceId(std::string_view id);
  /// Answers whether the id was new.
  bool AddButtonControl(const std::string& id, Node& object, Action<> act);
  bool RemoveButtonControl(const std::string& id) { return controls.erase(id) > 0; }
  bool ExistButtonControl(const std::string& id) const { return controls.contains(id); }
  const ButtonControl& GetButtonControl(const std::string& id) const { return controls.at(id); }

 private:
  void ExecuteToggleFunction(Ref<Toggle> toggle, bool isOn);

  std::map<std::string, ButtonControl> controls;
};

}  // namespace ui
