/*
 * Dresses a floor's gates with effects and floor numbers and hides them, then lays out and shows
 * those in use. `SetUp` has to come before `Open`, since only `SetUp` creates the effects and
 * texts. Gates, skip counts, elements and unlock flags are matched by index throughout.
 */
#include "field/run/events/field_next_floor_root.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "field/run/events/field_next_floor_point.h"

namespace field {

REGISTER_COMPONENT(FieldNextFloorRoot)

void FieldNextFloorRoot::SetUp(int currentFloorNum, int limitFloorNum, std::span<const int> skipCounts,
                               std::span<const FloorElement> elements, const std::vector<bool>& unlockList) {
  ClearEffects();
  // The unlock list must reach at least this far too, since `at` throws past its end.
  const std::size_t count = std::min({fieldNextFloorPoints.size(), skipCounts.size(), elements.size()});
  for (std::size_t index = 0; index < count; ++index) {
    const auto& point = fieldNextFloorPoints[index];
    if (!point) continue;
    // On floor 48 with a limit of 50, a skip of 3 shows 50.
    const int target = TargetFloor(currentFloorNum, limitFloorNum, skipCounts[index]);
    if (unlockList.at(index)) {
      AddEffect(point->GetNode(), static_cast<int>(elements[index]));
      point->SetCanSkipFloorText(target);
    } else {
      AddEffect(point->GetNode(), LockedEffectIndex);
      point->SetCannotSkipFloorText(target);
    }
    point->GetNode().SetActive(false);
  }
}

void FieldNextFloorRoot::AddEffect(Node& portal, int effectIndex) {
  const Ref<Node> effect = portalEffects.at(effectIndex)->Instantiate(portal);
  effect->SetLocalPosition(portalPosition);
  effect->SetLocalRotation(Quaternion::Euler(portalAngle));
  effect->SetLocalScale(portalScale);
  // Starts its particles again, in their new place.
  effect->SetActive(false);
  effect->SetActive(true);
  effectInstances.push_back(effect);
}

void FieldNextFloorRoot::ClearEffects() {
  // The list is emptied first, so no effect is destroyed twice; those already gone are passed
  // over.
  for (const auto& effect : std::exchange(effectInstances, {})) {
    if (effect) effect->Destroy();
  }
}

void FieldNextFloorRoot::Open(std::span<const int> skipCounts, const std::vector<bool>& unlockList) {
  RefreshPosition(skipCounts);
  RefreshActive(skipCounts);
  Unlock(unlockList);
}

// With a space of 3 and three gates shown, a row stands at -3, 0 and 3, while the centred layout
// puts them at 0, 3 and -3, the first in the middle.
void FieldNextFloorRoot::RefreshPosition(std::span<const int> skipCounts) {
  const auto shown = std::ranges::count_if(skipCounts, [](int skipCount) { return skipCount > 0; });
  const bool isRow = layoutType == LayoutType::AnchorSide;
  const float centred = shown % 2 == 1 ? 0 : -space / 2;
  float x = isRow ? -space / 2 * static_cast<float>(shown - 1) : centred;
  for (std::size_t index = 0; index < skipCounts.size() && Portal(index); ++index) {
    if (skipCounts[index] <= 0) continue;
    Portal(index)->SetLocalPosition({x, 0, 0});
    // From index 0 the steps are 3, -6 and 9, changing side and growing each time.
    const float outward = space * static_cast<float>(index + 1) * (index % 2 == 0 ? 1.0f : -1.0f);
    x += isRow ? space : outward;
  }
}

void FieldNextFloorRoot::RefreshActive(std::span<const int> skipCounts) {
  for (std::size_t index = 0; index < skipCounts.size() && Portal(index); ++index) {
    Portal(index)->SetActive(skipCounts[index] > 0);
  }
}

// Colliders are only switched off here, never on again; a locked gate stays in sight but has
// nothing to touch.
void FieldNextFloorRoot::Unlock(const std::vector<bool>& unlockList) {
  for (std::size_t index = 0; index < unlockList.size() && Portal(index); ++index) {
    const auto collider = Portal(index)->GetComponent<Collider>();
    if (collider && !unlockList[index]) collider->SetEnabled(false);
  }
}

Ref<Node> FieldNextFloorRoot::Portal(std::size_t index) const {
  if (index >= fieldNextFloorPoints.size() || !fieldNextFloorPoints[index]) return nullptr;
  return fieldNextFloorPoints[index]->GetNode();
}

}  // namespace field
