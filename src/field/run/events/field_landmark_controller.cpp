/*
 * Looks up a named point among the landmarks gathered by `SetUp`, and reads its node's place at
 * the time of asking.
 */
#include "field/run/events/field_landmark_controller.h"

#include "field/run/events/field_landmark.h"

namespace field {

void FieldLandmarkController::SetUp() { landmarks = FieldLandmark::FindAllLandmark(); }

std::optional<Vector3> FieldLandmarkController::GetPosition(std::string_view landmarkName) const {
  const auto point = Find(landmarkName);
  return point ? std::optional(point->Position()) : std::nullopt;
}

std::optional<Quaternion> FieldLandmarkController::GetRotation(std::string_view landmarkName) const {
  const auto point = Find(landmarkName);
  return point ? std::optional(point->Rotation()) : std::nullopt;
}

Ref<Node> FieldLandmarkController::Find(std::string_view landmarkName) const {
  for (const auto& landmark : landmarks) {
    // A landmark may be gone since `SetUp`, so empty references are passed over; of two with the
    // same name, the first wins.
    if (landmark && landmark->Name() == landmarkName) return landmark->Transform();
  }
  return nullptr;
}

}  // namespace field
