#pragma once

#include "field/run/worldui/field_character_ui_text_info.h"

namespace field {

class FieldObjectUIContainer;

/// A character's HP gauge and floating texts. It stands on the character's node.
class FieldCharacterUIController : public Component {
 public:
  void Init(Ref<FieldObjectUIContainer> container, Ref<Node> centerPoint, Ref<Node> headPoint, Ref<Node> rootPoint);
  void CreateHpGauge(int current, int max);
  /// Does nothing without a gauge.
  void ChangeHp(int current, int max);
  void ShowTextDamage(const FieldCharacterUITextInfo& info);
  void ShowTextScroll(const FieldCharacterUITextInfo& info);
  void ShowTextLevelUp();
  void Die();
  void Destroy();
};

class FieldPlayerUIController final : public FieldCharacterUIController {};
class FieldAllyUIController final : public FieldCharacterUIController {};
class FieldEnemyUIController final : public FieldCharacterUIController {};

}  // namespace field
