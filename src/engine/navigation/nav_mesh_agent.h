#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {

/// Walks its node over the navigation mesh, turning it toward its travel and making room for other agents.
/// Enabling it, or moving its node by hand, puts it on the nearest place of the mesh.
class NavMeshAgent final : public Component {
 public:
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  float Radius() const { return radius; }
  float StoppingDistance() const { return stoppingDistance; }
  void SetStoppingDistance(float value) { stoppingDistance = value; }
  /// An agent gives way to those whose number is not larger than its own.
  int AvoidancePriority() const { return avoidancePriority; }
  void SetAvoidancePriority(int value) { avoidancePriority = value; }
  /// Bits of `NavAreaMask`.
  int AreaMask() const { return areaMask; }
  void SetAreaMask(int value);
  /// A stopped agent keeps its path.
  bool IsStopped() const { return isStopped; }
  void SetStopped(bool value) { isStopped = value; }

  /// False while disabled.
  bool IsOnNavMesh();

  /// Finds the path at once; one to an unreachable goal ends as near as it can. Ignored off the mesh.
  void SetDestination(Vector3 point);
  /// The end of the path, or without one the agent's own position.
  Vector3 Destination() const;
  /// The path is dropped on arrival.
  bool HasPath() const { return !corners.empty(); }
  /// Whether the last destination lay too far from the mesh to give any path.
  bool IsPathInvalid() const { return isPathInvalid; }
  /// Along the path; 0 without one.
  float RemainingDistance() const;
  void ResetPath();

  /// Slides along walls, obstacles, water and closed doors. Ignored off the mesh.
  void Move(Vector3 offset);
  /// As a player steers: a move that an obstacle stops almost dead turns aside toward the nearer corner within
  /// `CornerReach` round which the way ahead is free, and slides that way; against the middle of a wall it stops.
  void Steer(Vector3 offset);
  static constexpr float CornerReach = 0.6f;
  /// Teleports, also while disabled, and drops the path.
  void Warp(Vector3 position);

 private:
  friend class NavCrowd;

  void WhenEnabled() override;
  void WhenDisabled() override;

  void Snap();
  /// The side, 1 for the right of `ahead` and -1 for the left, of the nearest corner round which the way is free.
  std::optional<float> FreeSide(Vector3 ahead) const;
  void StandAt(const NavPoint& point);
  void Plan();
  void Walk(float seconds);

  float speed = 3.5f;
  /// Degrees per second.
  float angularSpeed = 720;
  /// The room that it keeps from other agents.
  float radius = 0.4f;
  float stoppingDistance = 0;
  int avoidancePriority = 50;
  int areaMask = NavAreaMask::Ground;
  FIELDS(speed, angularSpeed, radius, stoppingDistance, avoidancePriority, areaMask)

  Ref<NavMeshSurface> surface;
  int surfaceRevision = 0;
  NavPoint place;
  Vector3 goal;
  /// What is left of the path, the next corner first.
  std::vector<Vector3> corners;
  bool isPathInvalid = false;
  bool isStopped = false;
};

}  // namespace engine
