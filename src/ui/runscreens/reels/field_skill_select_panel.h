#pragma once

#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "ui/runscreens/reels/field_skill_select_element.h"

namespace ui {

class FieldSkillSelectReel;

/// An offer of skills, as one spinning reel per choice. When all have stopped the player taps one.
class FieldSkillSelectPanel final : public UIControlBase {
 public:
  void Init(Action<> initializedCallback = nullptr) override;
  /// The first `chooseCount` entries are the choices, and the rest only pass by. The handler is told the index of the
  /// choice once the reels have left.
  void Setup(std::string_view title, std::string_view info, int chooseCount,
             const std::vector<FieldSkillSelectElementParameter>& buttonParameters, Action<int> onButtonClickedFunc);
  void Reset();
  void ButtonEventClear() override;

 private:
  static constexpr float SlideDistance = 150;

  FieldSkillSelectReel& AddReel(int index, int chooseCount, const std::vector<FieldSkillSelectElementParameter>& cards);
  void ScheduleStart(FieldSkillSelectReel& reel, int index);
  void OnReelStopped();
  void OnButtonClicked(int index);

  float fadeDuration = 0.1f;
  float startInterval = 0.25f;
  /// Seconds between the starts of two reels.
  float slotDelay = 0.2f;
  Ref<Text> titleText, infoText;
  /// The hidden reel that the others are cloned from.
  Ref<FieldSkillSelectReel> elementOrigin;
  /// How much higher the first reel stands, for each further one, than centring would put it.
  float padding = -20;
  /// The gap between reels.
  float span = 20;
  FIELDS(fadeDuration, startInterval, slotDelay, titleText, infoText, elementOrigin, padding, span)

  Ref<RectTransform> originContentRect;
  std::vector<Ref<FieldSkillSelectReel>> elements;
  Sequence fadeInAnimationSequence, fadeOutAnimationSequence;
  Action<int> onButtonClicked;
  bool isClicked = false;
  int selectedIndex = 0;
  /// Reels still spinning.
  int activeCount = 0;
};

}  // namespace ui
