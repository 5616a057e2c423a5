#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "frame/vocabulary.h"

namespace field {

class FieldLandmark;

/// Tells where the level's named points are. Both give none for a name that no landmark has.
class IFieldLandmarkController : public Tracked {
 public:
  virtual std::optional<Vector3> GetPosition(std::string_view landmarkName) const = 0;
  virtual std::optional<Quaternion> GetRotation(std::string_view landmarkName) const = 0;
};

/// The landmarks of the current floor. The field manager owns it.
class FieldLandmarkController final : public IFieldLandmarkController {
 public:
  void SetUp();
  void Unload() { landmarks.clear(); }

  std::optional<Vector3> GetPosition(std::string_view landmarkName) const override;
  std::optional<Quaternion> GetRotation(std::string_view landmarkName) const override;

 private:
  Ref<Node> Find(std::string_view landmarkName) const;

  std::vector<Ref<FieldLandmark>> landmarks;
};

}  // namespace field
