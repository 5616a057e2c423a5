#pragma once

#include "ui/runscreens/hud/sliding_gauge.h"

namespace engine {
class Slider;
}

namespace ui {

/// The party's level and experience. The party levels up when this bar fills, not when the experience is gained.
class FieldExpGauge final : public SlidingGauge {
 public:
  FieldExpGauge() : SlidingGauge(/*slideSeconds=*/0.25f) {}

  void Init();
  void SetUp(int exp);
  void AddExp(int exp);
  void OnUpdate(float dt);
  void Reset();

  /// Told the experience shown and that still to add, in each frame in which the level changes.
  void RegisterExpMaxCallback(Action<int, int> callback) { onExpGaugeMax = std::move(callback); }
  /// Told the experience shown after each step of the filling.
  void RegisterPlayingExpAnimationCallback(Action<int> callback) { onPlayingExpAnimation = std::move(callback); }
  void UnregisterCallbacks();

 private:
  /// Levels a second.
  static constexpr float ExpGaugeSpeed = 3;

  Text& Label() const override;
  void Fill(float dt);
  void ShowProgress();

  Ref<Slider> levelGaugeSlider;
  Ref<Text> levelText;
  FIELDS_WITH(SlidingGauge, levelGaugeSlider, levelText)

  int currentExp = 0;
  int expRemaing = 0;
  int expUnit = 100;
  Action<int, int> onExpGaugeMax;
  Action<int> onPlayingExpAnimation;
};

}  // namespace ui
