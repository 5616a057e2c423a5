#pragma once

#include <string_view>

#include "frame/vocabulary.h"

namespace engine {
class MeshRenderer;
}

namespace field {

/// One warning on the floor: a flat fan of triangles, facing +z, whose colour fades toward its centre.
class FieldAttackAreaObject final : public Component {
 public:
  static constexpr std::string_view AttackAreaResourcePath = "Prefab/Field/FieldAttackAreaObject";

  void SettingRect(float halfZ, float halfX, bool isEnemyArea);
  /// A pie that opens by `ang` degrees.
  void SettingCircle(float ang, float rad, bool isEnemyArea);
  void Appear();
  void Disappear();

  float HalfLength() const { return halfLength; }
  float HalfWidth() const { return halfWidth; }
  float Angle() const { return angle; }
  float Radius() const { return radius; }
  bool IsEnemyAttackArea() const { return isEnemyAttackArea; }

 private:
  void WhenCreated() override;
  void BuildFan(std::span<const Vector3> rim);

  Ref<MeshRenderer> innerRenderer;
  float halfLength = 0;
  float halfWidth = 0;
  float angle = 0;
  float radius = 0;
  bool isEnemyAttackArea = false;
};

}  // namespace field
