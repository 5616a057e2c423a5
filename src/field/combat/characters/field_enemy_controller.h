#pragma once

#include "field/combat/characters/field_non_player_controller.h"

namespace data {
class IFieldEnemyData;
class LocalLogicFieldEnemy;
}  // namespace data

namespace field {

class FieldEnemy;

/// Drives one enemy against the hero and the ally.
class FieldEnemyController : public FieldNonPlayerController {
 public:
  FieldEnemyController(std::shared_ptr<const FieldFloorParameter> floorParameter, bool isBoss, bool isChara);

  bool IsBoss() const { return isBoss; }
  /// A boss in the shape of a hero, whom hits do not squash.
  bool IsCharaBoss() const { return isCharaBoss; }
  Ref<FieldEnemy> GetControlEnemy() const;
  std::shared_ptr<IFieldEnemyData> ControlEnemyData() const;
  std::shared_ptr<LocalLogicFieldEnemy> ControlFieldEnemyData() const;

  FieldPartyCategory GetPartyCategory() const override { return FieldPartyCategory::Enemy; }
  void SetUp() override;

 protected:
  void InitInternal(Ref<FieldObjectUIContainer> uiContainer) override;
  void Damage() override { controlCharacter->Damage(); }

 private:
  bool isBoss;
  bool isCharaBoss;
};

}  // namespace field
