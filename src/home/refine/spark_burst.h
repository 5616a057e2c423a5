#pragma once

#include "frame/vocabulary.h"

namespace home {

/// Fireworks for the interface: its children fly apart in a ring and fade. A template holds an inactive original.
class SparkBurst : public Component {
 public:
  /// Sets off a copy below `parent`, where `place` is. The caller removes it.
  Ref<Node> Launch(Ref<Node> parent, const Node& place);

 private:
  static constexpr float FlightSeconds = 0.6f;

  float radius = 90;
  FIELDS(radius)
};

}  // namespace home
