#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/nav_area.h"

namespace engine {

/// The walkable floor of one scene, flat at y = 0, as the content compiler baked it.
class NavMesh {
 public:
  static constexpr std::string_view AssetKind = "navmesh";
  /// How far an agent's centre stays from walls, obstacles, water and doors.
  static constexpr float Clearance = 0.3f;
  static std::shared_ptr<NavMesh> Decode(std::string_view address, std::string_view bytes);

  /// Whether an agent with that area mask could stand there, in any loaded scene. The height is ignored.
  static bool IsWalkable(Vector3 point, int areaMask);

 private:
  friend class NavMeshSurface;

  std::string bytes;
};

/// A place on one surface.
struct NavPoint {
  Vector3 position;
  std::uint32_t polygon = 0;
};

/// Puts a mesh into the world while it is enabled. The content compiler adds one to each scene that has `NavArea`s.
class NavMeshSurface final : public Component {
 public:
  /// The newest first.
  static const std::vector<Ref<NavMeshSurface>>& All();

  NavMeshSurface();
  ~NavMeshSurface() override;

  std::optional<NavPoint> FindNearest(Vector3 point, float reach, int areaMask);
  /// Goes straight toward the target, sliding along whatever is in the way.
  NavPoint Slide(const NavPoint& from, Vector3 target, int areaMask);
  /// The corners after `from`, ending as near to the goal as one can get. Empty when nothing is near the goal.
  std::vector<Vector3> FindPath(const NavPoint& from, Vector3 goal, int areaMask);

  /// Changes when a door has opened or closed.
  int Revision() const { return revision; }
  void NoteDoorChange() { ++revision; }

 private:
  struct Detour;

  void WhenEnabled() override;
  void WhenDisabled() override;

  /// With the doors as they are now.
  Detour& Current();

  std::shared_ptr<NavMesh> mesh;
  FIELDS(mesh)

  std::unique_ptr<Detour> detour;
  int revision = 0;
};

}  // namespace engine
