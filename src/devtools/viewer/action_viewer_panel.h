#pragma once

#include <optional>
#include <vector>

#include "engine/ui/pointer_event.h"
#include "frame/vocabulary.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace devtools {

class ActionViewerMain;
class ViewerCharacterController;

/// The action viewer's controls: a character to choose, one of its action sequences and one action of that, a button
/// that plays it, and a floating stick over the rest of the screen that steers the controlled character.
class ActionViewerPanel final : public Component,
                                public PointerDownHandler,
                                public PointerUpHandler,
                                public DragHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  /// The stick's radius, in layout units.
  static constexpr float StickReach = 75;

  void WhenStarted() override;
  void EachFrame() override;
  Ref<ViewerCharacterController> Chosen() const;
  int ChosenSequence() const;
  void Choose(int slot);
  void StepSequence(int by);
  void StepAction(int by);
  void Play();
  void Refresh();
  void ShowStick(std::optional<Vector2> at);

  Ref<ActionViewerMain> viewer;
  std::vector<Ref<Toggle>> characterTabs;
  Ref<Button> previousSequence, nextSequence, previousAction, nextAction, playButton;
  Ref<Text> sequenceText, actionText;
  Ref<Node> pad;
  Ref<RectTransform> stickRing, stickKnob;
  FIELDS(viewer, characterTabs, previousSequence, nextSequence, previousAction, nextAction, playButton, sequenceText,
         actionText, pad, stickRing, stickKnob)

  int chosenSlot = 0;
  int actionIndex = 0;
  std::optional<int> stickPointerId;
  Vector2 stickDirection;
  float stickPower = 0;
};

}  // namespace devtools
