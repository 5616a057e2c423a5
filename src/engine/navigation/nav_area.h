#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The bits of an area mask.
struct NavAreaMask {
  static constexpr int Ground = 1;
  static constexpr int Water = 8;
};

/// Where areas overlap, the later kind holds.
enum class NavAreaKind {
  Ground,
  Water,
  /// Ground that is blocked while its node is active.
  Door,
  Obstacle,
};

/// How the baked mesh labels polygons of that kind; 0 is the navigation library's own mark for a hole.
constexpr unsigned char AreaIdOf(NavAreaKind kind) { return static_cast<unsigned char>(kind) + 1; }

/// A rectangle on the floor, from which the content compiler bakes its scene's navigation mesh (docs/content.md).
class NavArea final : public Component {
 public:
  /// The area as it lies in the world.
  struct Footprint {
    NavAreaKind kind;
    Vector3 center;
    /// Unit vectors.
    Vector3 right, forward;
    Vector2 halfSize;

    bool Contains(Vector3 point, float margin) const;
  };

  Footprint GetFootprint() const;

 private:
  void WhenEnabled() override { NoteSwitch(); }
  void WhenDisabled() override { NoteSwitch(); }
  void NoteSwitch() const;

  NavAreaKind kind = NavAreaKind::Obstacle;
  /// Along the node's x and z. Without it the area is that of the node's `BoxCollider`.
  std::optional<Vector2> size;
  FIELDS(kind, size)
};

}  // namespace engine
