#pragma once

#include <string>

#include "field/combat/combat_types.h"

namespace field {

/// The ring on the floor under the hero, the ally or the hero's target. The party roster loads and steps it, and its
/// node goes when that load is released.
class FieldCharacterMarker final : public Component {
 public:
  static constexpr const char* PlayerMarkerResourcePath = "Prefab/Common/PlayerMarker";
  static constexpr const char* AllyMarkerResourcePath = "Prefab/Common/AllyMarker";
  static constexpr const char* EnemyMarkerResourcePath = "Prefab/Common/EnemyMarker";
  static constexpr float MarkerHeight = 0.1f;

  static std::string GetMarkerAssetPath(FieldCharacterType characterType);

  void Init();
  void OnUpdate(float delta);
  void Die() { GetNode().SetActive(false); }
  void Resurrect() { GetNode().SetActive(true); }
  void Destroy() { isDestroied = true; }
  bool IsDestroied() const { return isDestroied; }

 private:
  void WhenDestroyed() override { Destroy(); }

  /// Whether it ignores its parent's turning.
  bool isIndependentRotation = false;
  /// Degrees a second.
  float rollingSpeed = 90;
  FIELDS(isIndependentRotation, rollingSpeed)

  Quaternion prevRotation;
  bool isDestroied = false;
};

}  // namespace field
