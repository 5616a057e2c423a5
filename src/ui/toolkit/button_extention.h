#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "frame/vocabulary.h"

namespace ui {

/// A button that also has a long press, and whose tint reaches the images and texts below it.
class ButtonExtention : public Button {
 public:
  Event<> onLongPress;

  /// From the press until the release or the long press.
  bool Pressed() const { return pressed; }

  /// Collects what follows the button's colour. Works once, and by itself when the button starts.
  void BindInnerComponents();
  /// Multiplies the colours that they were designed with.
  void SetColor(Color setColor);
  void ResetColor() { SetColor(Color::White); }
  void DisableColor() { SetColor(DisabledColor); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void WhenDisabled() override;

 private:
  static constexpr Color DisabledColor{0.4f, 0.4f, 0.4f, 1};

  void WhenStarted() override { BindInnerComponents(); }
  void EachFrame() override;

  /// Seconds of real time.
  float intervalAction = 0.7f;
  bool callEventFirstPress = false;
  FIELDS_WITH(Button, intervalAction, callEventFirstPress)

  float nextTime = 0;
  bool pressed = false;
  bool isBound = false;
  std::vector<Ref<Graphic>> targets;
};

}  // namespace ui
