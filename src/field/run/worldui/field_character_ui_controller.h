#pragma once

#include "field/run/worldui/field_character_ui_text_info.h"
#include "field/run/worldui/field_object_ui_controller.h"

namespace field {

class FieldCharacterUIHpGauge;

/// A character's HP gauge and floating texts. It stands on the character's node.
class FieldCharacterUIController : public FieldObjectUIController {
 public:
  void Init(Ref<FieldObjectUIContainer> uiContainer, Ref<Node> center, Ref<Node> head, Ref<Node> root);
  /// Replaces the gauge that it has, even one that is fading.
  virtual void CreateHpGauge(int current, int max) = 0;
  /// Does nothing without a gauge.
  void ChangeHp(int current, int max);
  void ShowTextDamage(const FieldCharacterUITextInfo& info);
  void ShowTextScroll(const FieldCharacterUITextInfo& info);
  void ShowTextLevelUp();
  /// Fades the gauge, and then gives it back.
  void Die();
  void Destroy() override;

 protected:
  void TakeGauge(Ref<FieldCharacterUIHpGauge> gauge, Ref<Node> followed, int current, int max);

  Ref<Node> centerPoint, headPoint, rootPoint;

 private:
  Ref<FieldCharacterUIHpGauge> hpGauge;
};

class FieldPlayerUIController final : public FieldCharacterUIController {
 public:
  void CreateHpGauge(int current, int max) override;
  /// Right at the head; `ShowTextLevelUp` starts above it.
  void ShowLevelUpText();
};

class FieldAllyUIController final : public FieldCharacterUIController {
 public:
  void CreateHpGauge(int current, int max) override;
};

class FieldEnemyUIController final : public FieldCharacterUIController {
 public:
  void CreateHpGauge(int current, int max) override;
};

}  // namespace field
