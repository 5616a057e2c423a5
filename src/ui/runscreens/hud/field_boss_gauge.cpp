/*
 * Shows a boss's HP on two sliders driven by one pair of ratios. `ChangeRatio` sets both bars to
 * the state before the change and stores the target, and `OnUpdate` then moves the lagging bar
 * there. The hold begins when that movement ends at zero.
 */
#include "ui/runscreens/hud/field_boss_gauge.h"

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "ui/toolkit/transitions/do_tween_sequence.h"

namespace ui {

REGISTER_COMPONENT(FieldBossGauge)

namespace {

float HpRatio(int hp, int maxHp) { return maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0; }

}  // namespace

void FieldBossGauge::WhenCreated() { initialAnchoredPosition = targetRect->AnchoredPosition(); }

void FieldBossGauge::Setup(std::string_view bossName, int currentHp, int maxHp) {
  bossNameText->SetText(bossName);
  currentRatio = targetRatio = HpRatio(currentHp, maxHp);
  mainGaugeSlider->SetValue(currentRatio);
  subGaugeSlider->SetValue(currentRatio);
}

void FieldBossGauge::ChangeRatio(std::string_view bossName, int currentHp, int maxHp, int val) {
  Setup(bossName, currentHp, maxHp);
  targetRatio = HpRatio(currentHp + val, maxHp);
  // The speed scales with the change, so each takes about 2/3 of a second. At 80 of 100 HP, a
  // `val` of -20 drops the main bar to 0.6 at once, and the other follows from 0.8 at 0.3 a
  // second.
  additionalVal = std::abs(targetRatio - currentRatio);
  if (val < 0) mainGaugeSlider->SetValue(targetRatio);
  damageAnimation->DOPlay();
}

void FieldBossGauge::OnUpdate(float dt) {
  UpdateHold(dt);
  if (currentRatio == targetRatio) return;
  Slider& following = currentRatio > targetRatio ? *subGaugeSlider : *mainGaugeSlider;
  currentRatio = MoveTowards(currentRatio, targetRatio, additionalVal * CatchUpSpeed * dt);
  following.SetValue(currentRatio);
  if (currentRatio == targetRatio && currentRatio <= 0) BeginHold();
}

void FieldBossGauge::Show() {
  KillSlide();
  // A gauge that is already visible stays where the stopped slide left it.
  if (!GetNode().IsActiveSelf()) targetRect->SetAnchoredPosition(initialAnchoredPosition);
  SlidingGauge::Show();
}

void FieldBossGauge::Reset() {
  currentRatio = targetRatio = additionalVal = 0;
  CancelHold();
  Hide();
  damageAnimation->DOComplete();
}

Text& FieldBossGauge::Label() const { return *bossNameText; }

}  // namespace ui
