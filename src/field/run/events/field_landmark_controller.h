#pragma once

#include <optional>
#include <string_view>

#include "frame/vocabulary.h"

namespace field {

/// The named points of a level, which actions can move to.
class IFieldLandmarkController : public Tracked {
 public:
  virtual std::optional<Vector3> GetPosition(std::string_view landmarkName) const = 0;
  virtual std::optional<Quaternion> GetRotation(std::string_view landmarkName) const = 0;
};

}  // namespace field
