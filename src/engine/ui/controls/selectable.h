#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace engine {

/// The base of the controls. A disabled one is dead and looks the same; one that is not interactable is grey, and still
/// gets presses and releases.
class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
 public:
  enum class Transition {
    None,
    /// Tints the target graphic; everything below the control also sinks while pressed, and turns grey.
    ColorTint,
    /// Only sinks while pressed.
    Animation,
  };

  /// False also inside a canvas group that is not interactable.
  bool IsInteractable() const;
  void SetInteractable(bool value);

  Transition GetTransition() const { return transition; }
  /// Unless the template names one, the graphic on its own node.
  Ref<Graphic> TargetGraphic() const;
  /// The colour that the transition gives the target graphic at this moment.
  Color CurrentTint() const;

  /// How far it has sunk, and how grey it is, from 0 to 1. Both change only how it is drawn.
  float PressDepth() const { return pressDepth; }
  float Greyness() const { return greyness; }
  /// Moves the look toward the state. The engine calls it each frame.
  void UpdateLook(float seconds, bool groupsAllow);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  void ApplyTint();

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  OptionalRef<Graphic> targetGraphic;
  Color pressedColor{0.82f, 0.82f, 0.82f, 1};
  Color disabledColor{0.62f, 0.62f, 0.62f, 1};
  FIELDS(interactable, transition, targetGraphic, pressedColor, disabledColor)

  bool isPressed = false;
  float pressDepth = 0;
  float greyness = 0;
};

}  // namespace engine
