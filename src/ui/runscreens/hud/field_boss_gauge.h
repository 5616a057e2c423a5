#pragma once

#include <string_view>

#include "ui/runscreens/hud/sliding_gauge.h"

namespace engine {
class Slider;
}

namespace ui {

class DOTweenSequence;

/// The boss's name and HP, with a second bar that trails behind the damage just taken.
class FieldBossGauge final : public SlidingGauge {
 public:
  FieldBossGauge() : SlidingGauge(/*slideSeconds=*/0.2f) {}

  void Init() { Hide(); }
  void Setup(std::string_view bossName, int currentHp, int maxHp);
  /// `currentHp` is that before the change, and `val` is negative for damage.
  void ChangeRatio(std::string_view bossName, int currentHp, int maxHp, int val);
  void OnUpdate(float dt);
  void Show() override;
  void Reset();

 private:
  /// Changes caught up per second.
  static constexpr float CatchUpSpeed = 1.5f;

  void WhenCreated() override;
  Text& Label() const override;

  Ref<Text> bossNameText;
  Ref<Slider> mainGaugeSlider, subGaugeSlider;
  Ref<DOTweenSequence> damageAnimation;
  FIELDS_WITH(SlidingGauge, bossNameText, mainGaugeSlider, subGaugeSlider, damageAnimation)

  float currentRatio = 0, targetRatio = 0;
  /// The size of the last change, as a ratio.
  float additionalVal = 0;
  Vector2 initialAnchoredPosition;
};

}  // namespace ui
