#pragma once

#include <vector>

#include "data/master/rows/id.h"
#include "frame/vocabulary.h"

namespace data {
struct MasterGameParameter;
struct MasterStage;
}  // namespace data

namespace field {

/// The numbers of the current floor that every actor reads. The field manager refills it at each floor.
class FieldFloorParameter {
 public:
  struct LimitRect {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  };

  /// The floor's level must be loaded.
  void Init(const MasterStage& stage, const MasterGameParameter& gameParameter, int currentFloorIndex,
            int stageLoopCount);
  void SetLevelCoef(int stageBaseLevel, int currentFloorIndex, int floorLevelUpSpan, int floorLevelUpValue,
                    int floorCount, int stageLoopCount, int stageLoopCountMax);
  /// Measures the level between its four wall markers; throws when one is missing.
  void SetFieldRectPos();

  int MasterFloorId() const { return masterFloorId; }
  /// What the floor's enemies share between them.
  int PartyLevelExp() const { return partyLevelExp; }
  const std::vector<data::Id<data::MasterDropItemTable>>& MasterDropItemTableIds() const {
    return masterDropItemTableIds;
  }
  /// How many enemies carry items.
  int MasterDropItemCount() const { return masterDropItemCount; }

  int LevelCoef() const { return levelCoef; }
  int CalculateEnemyLevel(int level) const { return level + levelCoef; }
  int CalculateWeaponLevelInCamp(int coefficient) const { return coefficient + levelCoef; }

  const LimitRect& FieldLimitPosRect() const { return limits; }
  void SetFieldLimitPosRect(const LimitRect& rect) { limits = rect; }
  float GetFieldSizeMinX() const { return limits.minX; }
  float GetFieldSizeMaxX() const { return limits.maxX; }
  float GetFieldSizeMinZ() const { return limits.minZ; }
  float GetFieldSizeMaxZ() const { return limits.maxZ; }
  Vector3 GetTL(float height) const { return {limits.minX, height, limits.maxZ}; }
  Vector3 GetBL(float height) const { return {limits.minX, height, limits.minZ}; }
  Vector3 GetTR(float height) const { return {limits.maxX, height, limits.maxZ}; }
  Vector3 GetBR(float height) const { return {limits.maxX, height, limits.minZ}; }

  /// The edges are inside, and the height does not count.
  bool IsIn(Vector3 position) const {
    return position.x >= limits.minX && position.x <= limits.maxX && position.z >= limits.minZ &&
           position.z <= limits.maxZ;
  }
  /// A position that is not a number is neither in nor out.
  bool IsOut(Vector3 position) const {
    return position.x < limits.minX || position.x > limits.maxX || position.z < limits.minZ || position.z > limits.maxZ;
  }

  // The line and the side are both taken at the height of `start`.
  bool IsCrossLeftSide(Vector3 start, Vector3 end) const { return Crosses(GetTL(0), GetBL(0), start, end); }
  bool IsCrossRightSide(Vector3 start, Vector3 end) const { return Crosses(GetTR(0), GetBR(0), start, end); }
  bool IsCrossTopSide(Vector3 start, Vector3 end) const { return Crosses(GetTL(0), GetTR(0), start, end); }
  bool IsCrossBottomSide(Vector3 start, Vector3 end) const { return Crosses(GetBL(0), GetBR(0), start, end); }
  Vector3 GetLeftSideCrossPoint(Vector3 start, Vector3 end) const { return Crossing(GetTL(0), GetBL(0), start, end); }
  Vector3 GetRightSideCrossPoint(Vector3 start, Vector3 end) const { return Crossing(GetTR(0), GetBR(0), start, end); }
  Vector3 GetTopSideCrossPoint(Vector3 start, Vector3 end) const { return Crossing(GetTL(0), GetTR(0), start, end); }
  Vector3 GetBottomSideCrossPoint(Vector3 start, Vector3 end) const { return Crossing(GetBL(0), GetBR(0), start, end); }

 private:
  static bool Crosses(Vector3 cornerA, Vector3 cornerB, Vector3 start, Vector3 end);
  static Vector3 Crossing(Vector3 cornerA, Vector3 cornerB, Vector3 start, Vector3 end);

  int masterFloorId = 0;
  int partyLevelExp = 0;
  int levelCoef = 0;
  LimitRect limits;
  std::vector<data::Id<data::MasterDropItemTable>> masterDropItemTableIds;
  int masterDropItemCount = 0;
};

}  // namespace field
