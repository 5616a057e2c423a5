/*
 * Declares a party body that also holds a walk sound's id and a got-skill effect, with the idle,
 * run and die triggers driving the sound.
 */
#pragma once

#include "field/run/bodies/field_party_body.h"

namespace data {
class IFieldHeroData;
}

namespace field {

/// The body of the player's hero, whose steps can be heard.
class FieldHero final : public FieldPartyBody {
 public:
  std::shared_ptr<IFieldHeroData> HeroData() const;
  FieldCharacterType GetCharacterType() const override { return FieldCharacterType::Player; }
  bool CanDamageTween() const override { return false; }
  void Destroy() override;

  void ShowGotSkill();
  void HideGotSkill() { ReturnEffect(gotSkillEffect); }
  void PauseGotSkill();
  void ResumeGotSkill();

  void PlayWalkSE();
  void StopWalkSE();

 private:
  // Must stay negative, because playing and stopping test the sign of the id.
  static constexpr int NoSound = -1;

  void SetUpInternal() override;
  void OnPause() override;
  void OnResume() override;
  void OnTriggerIdle() override { StopWalkSE(); }
  void OnTriggerRun() override { PlayWalkSE(); }
  // Death can end a run without passing through idle, so it silences the steps too.
  void OnTriggerDie() override { StopWalkSE(); }

  int walkSeUniqueId = NoSound;
  Ref<EffectObject> gotSkillEffect;
};

}  // namespace field
