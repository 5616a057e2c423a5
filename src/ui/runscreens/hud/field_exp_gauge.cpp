/*
 * Fills the party's experience bar over time. `AddExp` only adds to `expRemaing`; each update
 * moves a part of that into `currentExp`, redraws the bar and tells the callbacks. The hold begins
 * when nothing is left to add.
 */
#include "ui/runscreens/hud/field_exp_gauge.h"

#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/save/run/local_field_party.h"
#include "engine/scene/component_type.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "ui/runscreens/run_labels.h"

namespace ui {

REGISTER_COMPONENT(FieldExpGauge)

void FieldExpGauge::Init() {
  Hide();
  expUnit = MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel;
}

void FieldExpGauge::SetUp(int exp) {
  currentExp = exp;
  expRemaing = 0;
  CancelHold();
  levelText->SetText(PartyLevelLabel(exp));
  ShowProgress();
}

void FieldExpGauge::AddExp(int exp) {
  CancelHold();
  PlayShowAnimation();
  expRemaing += exp;
}

void FieldExpGauge::OnUpdate(float dt) {
  UpdateHold(dt);
  if (expRemaing > 0) Fill(dt);
}

void FieldExpGauge::Reset() {
  CancelHold();
  expRemaing = 0;
  Hide();
}

void FieldExpGauge::UnregisterCallbacks() {
  onExpGaugeMax = nullptr;
  onPlayingExpAnimation = nullptr;
}

Text& FieldExpGauge::Label() const { return *levelText; }

void FieldExpGauge::Fill(float dt) {
  // With 100 experience a level, a frame of 0.125 seconds gives 37.5, cut to 37. The last step is
  // limited to what remains, so the total comes out exact.
  const int step = std::min(expRemaing, static_cast<int>(dt * ExpGaugeSpeed * static_cast<float>(expUnit)));
  const int levelBefore = LocalFieldParty::CalculatePartyLevel(currentExp);
  currentExp += step;
  expRemaing -= step;
  ShowProgress();
  // Levels are compared across the whole step, so a step that crosses two of them makes one
  // report.
  if (LocalFieldParty::CalculatePartyLevel(currentExp) != levelBefore) {
    onExpGaugeMax(currentExp, expRemaing);
    levelText->SetText(PartyLevelLabel(currentExp));
  }
  onPlayingExpAnimation(currentExp);
  if (expRemaing <= 0) BeginHold();
}

void FieldExpGauge::ShowProgress() {
  levelGaugeSlider->SetValue(LocalFieldParty::CalculateExpRatioWithoutLevel(currentExp));
}

}  // namespace ui
