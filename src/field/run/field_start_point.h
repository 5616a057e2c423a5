#pragma once

#include <string_view>

#include "frame/vocabulary.h"

namespace field {

/// Where a level's party starts. It stands on a node tagged "FieldStartPoint", which serves for any point left unbound.
class FieldStartPoint final : public Component {
 public:
  static constexpr std::string_view PrefabName = "FieldStartPoint";

  static Ref<FieldStartPoint> FindStartPoint();

  Vector3 GetPlayerStartPosition() const { return OrOwn(playerPoint).Position(); }
  Quaternion GetPlayerStartRotation() const { return OrOwn(playerPoint).Rotation(); }
  Vector3 GetAlly1StartPosition() const { return OrOwn(ally1Point).Position(); }
  Quaternion GetAlly1StartRotation() const { return OrOwn(ally1Point).Rotation(); }
  Vector3 GetAlly2StartPosition() const { return OrOwn(ally2Point).Position(); }
  Quaternion GetAlly2StartRotation() const { return OrOwn(ally2Point).Rotation(); }

 private:
  const Node& OrOwn(const Ref<Node>& point) const { return point ? *point : GetNode(); }

  OptionalRef<Node> playerPoint, ally1Point, ally2Point;
  FIELDS(playerPoint, ally1Point, ally2Point)
};

}  // namespace field
