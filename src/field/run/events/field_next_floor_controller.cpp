/*
 * Works out the lock state of a floor's gates in `SetUp` and keeps it, so that `Open` later shows
 * the gates by the same list.
 */
#include "field/run/events/field_next_floor_controller.h"

#include "engine/scene/world.h"
#include "field/run/events/field_next_floor_root.h"

namespace field {

void FieldNextFloorController::SetUp(std::span<const int> skipCount, std::span<const FloorElement> elements,
                                     int currentFloorNum, int completeFloorNum, int limitFloorNum,
                                     bool allowAlwaysSkip) {
  fieldNextFloorRoot = World::FindComponent<FieldNextFloorRoot>();
  unlockList.clear();
  for (const int skip : skipCount) {
    // On floor 5 of 50, skips of 1, 3 and 10 lead to 6, 8 and 15; a `completeFloorNum` of 8 opens
    // the first two.
    const int target = FieldNextFloorRoot::TargetFloor(currentFloorNum, limitFloorNum, skip);
    unlockList.push_back(*AlwaysSkip || completeFloorNum >= target || allowAlwaysSkip);
  }
  if (fieldNextFloorRoot) fieldNextFloorRoot->SetUp(currentFloorNum, limitFloorNum, skipCount, elements, unlockList);
}

void FieldNextFloorController::Open(std::span<const int> skipCount) {
  if (!fieldNextFloorRoot) fieldNextFloorRoot = World::FindComponent<FieldNextFloorRoot>();
  if (fieldNextFloorRoot) fieldNextFloorRoot->Open(skipCount, unlockList);
}

}  // namespace field
