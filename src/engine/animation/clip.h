#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/matrix.h"

namespace engine {

/// Where a joint or node stands, or how far a clip takes it from there. The turn is in Euler degrees.
struct Pose {
  Vector3 at;
  Vector3 turn;
  Vector3 scale = Vector3::One;
  float alpha = 1;

  Pose MovedBy(const Pose& change) const;
  Matrix ToMatrix() const { return Matrix::Compose(at, Quaternion::Euler(turn), scale); }
};

/// Keyframed changes to named joints or nodes (docs/models.md).
class Clip {
 public:
  static constexpr std::string_view AssetKind = "clip";
  static std::shared_ptr<Clip> Decode(std::string_view address, std::string_view bytes);

  /// In seconds.
  float Length() const { return length; }
  bool IsLoop() const { return loop; }
  /// The animator parameter that multiplies its speed, if any.
  const std::string& SpeedParameter() const { return speed; }
  /// The clip that an animator goes on to at this one's end, if any.
  const std::string& Next() const { return next; }
  std::vector<std::string> Targets() const;

  /// The change at a time counted in lengths: past 1 a loop repeats and any other clip holds its end.
  Pose Sample(std::string_view target, float normalizedTime) const;

  void OnAfterDeserialize();

 private:
  enum class Ease { Smooth, Linear };
  using Channels = std::map<std::string, Vector3>;

  void AddKey(std::size_t index, const Channels& channels);

  float length = 1;
  bool loop = false;
  Ease ease = Ease::Smooth;
  std::string speed;
  std::string next;
  std::map<std::string, Channels> keys;
  FIELDS(length, loop, ease, speed, next, keys)

  /// From 0 to 1, with a pose for each in every track.
  std::vector<float> times;
  std::map<std::string, std::vector<Pose>, std::less<>> tracks;
};

}  // namespace engine
