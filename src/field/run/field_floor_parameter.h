#pragma once

#include "frame/vocabulary.h"

namespace field {

/// The numbers of the current floor that every actor reads.
class FieldFloorParameter {
 public:
  struct LimitRect {
    float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  };

  const LimitRect& FieldLimitPosRect() const { return limits; }
  void SetFieldLimitPosRect(const LimitRect& rect) { limits = rect; }
  float GetFieldSizeMinX() const { return limits.minX; }
  float GetFieldSizeMaxX() const { return limits.maxX; }
  float GetFieldSizeMinZ() const { return limits.minZ; }
  float GetFieldSizeMaxZ() const { return limits.maxZ; }

  /// The edges are inside, and the height does not count.
  bool IsIn(Vector3 position) const {
    return position.x >= limits.minX && position.x <= limits.maxX && position.z >= limits.minZ &&
           position.z <= limits.maxZ;
  }

 private:
  LimitRect limits;
};

}  // namespace field
