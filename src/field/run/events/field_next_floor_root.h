#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/enum_names.h"
#include "frame/vocabulary.h"

namespace engine {
class Template;
}
namespace data {
enum class FloorElement;
}

namespace field {

class FieldNextFloorPoint;

/// A level's group of gates: their places, and the effect that fills each. Every list is in the order Easy, Normal,
/// Hard, and a skip count of 0 means that there is no such gate.
class FieldNextFloorRoot final : public Component {
 public:
  static constexpr std::string_view PrefabName = "FieldNextFloorRoot";

  enum class LayoutType { AnchorCenter, AnchorSide };

  static int TargetFloor(int currentFloorNum, int limitFloorNum, int skipCount) {
    return std::min(limitFloorNum, currentFloorNum + skipCount);
  }

  /// Gives each gate its effect and number, and hides it until `Open`.
  void SetUp(int currentFloorNum, int limitFloorNum, std::span<const int> skipCounts,
             std::span<const FloorElement> elements, const std::vector<bool>& unlockList);
  void Open(std::span<const int> skipCounts, const std::vector<bool>& unlockList);

  void ClearEffects();
  void RefreshPosition(std::span<const int> skipCounts);
  void RefreshActive(std::span<const int> skipCounts);
  /// Leaves only the unlocked gates their colliders.
  void Unlock(const std::vector<bool>& unlockList);

 private:
  static constexpr int LockedEffectIndex = 4;

  void AddEffect(Node& portal, int effectIndex);
  /// None for an empty slot, or past the last.
  Ref<Node> Portal(std::size_t index) const;

  /// One per floor element, and then that of a locked gate.
  std::vector<std::shared_ptr<const Template>> portalEffects;
  Vector3 portalPosition{0, 2, 0};
  Vector3 portalAngle{-90, 0, 0};
  Vector3 portalScale{0.65f, 0.65f, 0.65f};
  float space = 3;
  LayoutType layoutType = LayoutType::AnchorCenter;
  std::vector<Ref<FieldNextFloorPoint>> fieldNextFloorPoints;
  /// A note for the level's designer; the run does not read it.
  std::vector<int> sampleNextFloorPoints{1, 3, 10};
  FIELDS(portalEffects, portalPosition, portalAngle, portalScale, space, layoutType, fieldNextFloorPoints,
         sampleNextFloorPoints)

  std::vector<Ref<Node>> effectInstances;
};
ENUM_NAMES(FieldNextFloorRoot::LayoutType, AnchorCenter, AnchorSide)

}  // namespace field
