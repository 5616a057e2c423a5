#pragma once

#include <vector>

#include "engine/particles/ramp.h"
#include "engine/render/renderer.h"

namespace engine {

/// A ribbon along the way that its node has come, narrowing and fading toward the tail.
class TrailRenderer final : public Renderer {
 public:
  void Clear() { points.clear(); }
  int PointCount() const { return static_cast<int>(points.size()); }

  void Draw(const DrawPass& pass, int part) override;

  /// The seconds for which a place stays part of it.
  float time = 0.2f;
  /// At the head, in world units.
  float width = 0.3f;

 private:
  struct Point {
    Vector3 position;
    float age = 0;
  };

  void WhenEnabled() override;
  void AfterFrame() override;
  void EnqueueSeen(DrawPass& pass) override;

  /// From head to tail.
  Ramp<Color> color{Color::White};
  Blending blending = Blending::Additive;
  FIELDS_WITH(Renderer, time, width, color, blending)

  /// The newest last.
  std::vector<Point> points;
};

}  // namespace engine
