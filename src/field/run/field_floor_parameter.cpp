/*
 * Fills in the numbers of the current floor, partly from master rows and partly from the loaded
 * level. Init does it all in one pass, and the level coefficient and the rectangle each have a
 * step of their own. The side tests and crossing points offered by the header all end in the two
 * flattening helpers at the bottom.
 */
#include "field/run/field_floor_parameter.h"

#include <fmt/format.h>

#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/stages.h"
#include "engine/scene/world.h"
#include "frame/utility/math_utility.h"

namespace field {
namespace {

Vector3 WallPosition(std::string_view tag) {
  const auto wall = World::FindWithTag(tag);
  if (!wall) throw std::runtime_error(fmt::format("The level has no node tagged {}", tag));
  return wall->Position();
}

}  // namespace

void FieldFloorParameter::Init(const MasterStage& stage, const MasterGameParameter& gameParameter,
                               int currentFloorIndex, int stageLoopCount) {
  // An index past the stage's floors makes `at` throw before any field has changed.
  masterFloorId = stage.floorIds.at(currentFloorIndex);
  const auto floor = MasterLoader::RequireFloor(masterFloorId);
  partyLevelExp = floor->floorPartyLevelExp;
  masterDropItemTableIds = floor->masterDropItemTableIds;
  masterDropItemCount = floor->masterDropItemCount;
  SetLevelCoef(stage.stageBaseLevel, currentFloorIndex, stage.floorLevelUpSpan, stage.floorLevelUpValue,
               static_cast<int>(stage.floorIds.size()), stageLoopCount, gameParameter.StageLoopCountMax);
  SetFieldRectPos();
}

void FieldFloorParameter::SetLevelCoef(int stageBaseLevel, int currentFloorIndex, int floorLevelUpSpan,
                                       int floorLevelUpValue, int floorCount, int stageLoopCount,
                                       int stageLoopCountMax) {
  // Loops past the cap add nothing. With 10 floors, index 3, loop 2 and a cap of 5, the effective
  // floor is 23; a span of 5 and a value of 2 then add 4 * 2 = 8 levels.
  const int effectiveFloor = currentFloorIndex + floorCount * std::min(stageLoopCount, stageLoopCountMax);
  // A span of 0 means no growth, and must not reach the division.
  const int steps = floorLevelUpSpan == 0 ? 0 : effectiveFloor / floorLevelUpSpan;
  levelCoef = stageBaseLevel + steps * floorLevelUpValue;
}

void FieldFloorParameter::SetFieldRectPos() {
  // Each wall gives one coordinate only. A missing wall throws before the assignment, so the old
  // rectangle stays.
  limits = {.minX = WallPosition("FieldWallL").x,
            .maxX = WallPosition("FieldWallR").x,
            .minZ = WallPosition("FieldWallB").z,
            .maxZ = WallPosition("FieldWallT").z};
}

bool FieldFloorParameter::Crosses(Vector3 cornerA, Vector3 cornerB, Vector3 start, Vector3 end) {
  // The parameters are copies, so the caller's points keep their heights.
  cornerA.y = cornerB.y = end.y = start.y;
  return MathUtility::IsCross(cornerA, cornerB, start, end);
}

Vector3 FieldFloorParameter::Crossing(Vector3 cornerA, Vector3 cornerB, Vector3 start, Vector3 end) {
  cornerA.y = cornerB.y = end.y = start.y;
  return MathUtility::GetCrossPoint(cornerA, cornerB, start, end);
}

}  // namespace field
