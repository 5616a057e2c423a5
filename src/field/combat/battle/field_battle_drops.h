#pragma once

#include <array>

#include "field/combat/combat_types.h"
#include "field/run/field_floor_parameter.h"

namespace data {
class IFieldCharacterData;
class IFieldEnemyData;
}  // namespace data

namespace field {

class FieldDropCollectiveEquipController;
class FieldDropMaterialController;
class FieldExpItemController;
class FieldGoldController;
class FieldHealItemController;
class FieldItemController;
class FieldManager;

/// The battle's loot. What a defeated enemy leaves is credited to the run at once, so that it survives an interruption,
/// and scattered as pickups; it is handed over as those reach the hero.
class FieldBattleDrops final : public Tracked {
 public:
  /// Worthless pieces of gold and of experience that make a boss's shower look rich.
  static constexpr int BossExtraPieces = 21;

  /// The values of the pickups for an amount: what is left over first, then at most `maxPieces` whole ones.
  static std::vector<int> SplitIntoPieces(int amount, int amountPerPiece, int maxPieces, bool isBoss);

  /// Adds the pickup controllers to `host`.
  FieldBattleDrops(Ref<FieldManager> fieldManager, Node& host);

  Routine Init();
  void SetAbsorbTarget(Ref<Node> target);
  void Drop(const IFieldEnemyData& enemy, Vector3 position, bool isBoss);
  void OnUpdate(float delta, const FieldFloorParameter::LimitRect& limits);
  /// Sends all that lies on the floor to the hero.
  void Absorb();
  bool HasPlayingItem() const;
  void Reset();
  void Destroy();

 private:
  /// Credited, but still on its way.
  struct Owed {
    int materialCount = 0;
    int collectiveEquipCount = 0;
    int gold = 0;
    int exp = 0;
    int healItemCount = 0;
  };

  std::array<Ref<FieldItemController>, 5> Controllers() const;
  const IFieldCharacterData& Hero() const;

  void DropItems(const IFieldEnemyData& enemy, Vector3 position);
  void DropGold(const IFieldEnemyData& enemy, Vector3 position, bool isBoss);
  void DropExp(const IFieldEnemyData& enemy, Vector3 position, bool isBoss);
  void DropHealItems(const IFieldEnemyData& enemy, Vector3 position);

  void OnAbsorbDropMaterialFinished(int masterDropItemId);
  void OnAbsorbDropCollectiveEquipFinished(int masterDropItemId);
  void OnAbsorbGoldFinished(int amount);
  void OnAbsorbExpItemFinished(int amount);
  void OnAbsorbHealItemFinished(int amount);

  Ref<FieldManager> fieldManager;
  Ref<FieldDropMaterialController> dropMaterialController;
  Ref<FieldDropCollectiveEquipController> dropCollectiveEquipController;
  Ref<FieldGoldController> goldController;
  Ref<FieldExpItemController> expItemController;
  Ref<FieldHealItemController> healItemController;
  Owed owed;
};

}  // namespace field
