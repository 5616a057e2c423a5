#include "engine/navigation/nav_mesh_agent.h"

#include "engine/core/frame_loop.h"
#include "engine/core/per_boot.h"
#include "engine/core/time.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

/// How far from the mesh an agent may be placed and still find it.
constexpr float SnapReach = 3;
constexpr float SamePlace = 1e-3f;
/// Agents that overlap part at no more than this many units a second, on top of their own speed.
constexpr float PartingSpeed = 2;
/// How much of its step an agent turns aside when another stands in its way.
constexpr float SidestepShare = 0.8f;
/// A move that keeps less than this share of its length counts as stopped.
constexpr float StoppedShare = 0.3f;
/// How finely the way along an obstacle is felt for its corner, and how far beyond it the way must be free.
constexpr float CornerStep = 0.1f;
constexpr float FreeAhead = 0.5f;
constexpr float WholeShare = 0.9f;

float Across(Vector3 from, Vector3 to) { return Distance(from.XZ(), to.XZ()); }

}  // namespace

/// Moves the enabled agents once a frame, and keeps them out of each other.
class NavCrowd {
 public:
  NavCrowd() {
    FrameLoop::Add(Phase::Navigation, [this] { Step(Time::Delta()); });
  }

  std::vector<Ref<NavMeshAgent>> agents;

 private:
  void Step(float seconds) {
    std::vector<NavMeshAgent*> placed;
    for (const auto& agent : agents) {
      if (agent->IsOnNavMesh()) placed.push_back(agent.Get());
    }
    for (NavMeshAgent* agent : placed) {
      if (agent->isStopped) continue;
      agent->Walk(seconds);
      MakeRoom(*agent, placed, seconds);
    }
  }

  static void MakeRoom(NavMeshAgent& agent, std::span<NavMeshAgent* const> others, float seconds) {
    const Vector3 position = agent.place.position;
    Vector3 push;
    for (const NavMeshAgent* other : others) {
      const Vector3 apart = position - other->place.position;
      const float room = agent.radius + other->radius;
      if (other == &agent || apart.SqrLength() >= room * room) continue;
      if (other->avoidancePriority > agent.avoidancePriority) continue;

      // Two on the very same spot part in a direction of their own.
      const Vector3 away = apart.Length() > SamePlace
                               ? apart.Normalized()
                               : Quaternion::Euler(0, 137.0f * agent.GetNode().InstanceId(), 0) * Vector3::Forward;
      // Equals share the overlap, so that one who stands still is nudged aside instead of being a wall.
      const bool shares = other->avoidancePriority == agent.avoidancePriority && !other->isStopped && other->speed > 0;
      const float overlap = (room - apart.Length()) * (shares ? 0.5f : 1);
      push += away * std::min(overlap, (agent.speed + PartingSpeed) * seconds);
      // It would push for ever toward a place that is taken.
      if (agent.HasPath() && Distance(agent.corners.back(), other->place.position) < room) agent.ResetPath();
      if (agent.HasPath()) push += Sidestep(agent.corners.front() - position, away) * (agent.speed * seconds);
    }
    if (push.SqrLength() > SamePlace * SamePlace) agent.Move(push);
  }

  static Vector3 Sidestep(Vector3 travel, Vector3 away) {
    const float headOn = -Dot(travel.Normalized(), away);
    if (headOn <= 0) return {};
    const Vector3 side = Cross(Vector3::Up, away);
    return (Dot(side, travel) >= 0 ? side : -side) * (headOn * SidestepShare);
  }
};

namespace {

PerBoot<NavCrowd> crowd;

}  // namespace

REGISTER_COMPONENT(NavMeshAgent)

void NavMeshAgent::WhenEnabled() {
  crowd->agents.emplace_back(this);
  Snap();
}

void NavMeshAgent::WhenDisabled() {
  std::erase(crowd->agents, this);
  surface = nullptr;
  ResetPath();
}

void NavMeshAgent::SetAreaMask(int value) {
  if (std::exchange(areaMask, value) != value) surface = nullptr;
}

bool NavMeshAgent::IsOnNavMesh() {
  if (!IsActiveAndEnabled()) return false;
  const bool isPlaceValid = surface && surface->IsActiveAndEnabled() && surface->Revision() == surfaceRevision &&
                            Distance(GetNode().Position(), place.position) < SamePlace;
  if (!isPlaceValid) Snap();
  return static_cast<bool>(surface);
}

void NavMeshAgent::SetDestination(Vector3 point) {
  if (!IsOnNavMesh()) return;
  goal = point;
  Plan();
}

Vector3 NavMeshAgent::Destination() const { return HasPath() ? corners.back() : GetNode().Position(); }

float NavMeshAgent::RemainingDistance() const {
  float length = 0;
  Vector3 from = place.position;
  for (const Vector3 corner : corners) length += Distance(std::exchange(from, corner), corner);
  return length;
}

void NavMeshAgent::ResetPath() {
  corners.clear();
  isPathInvalid = false;
}

void NavMeshAgent::Move(Vector3 offset) {
  if (!IsOnNavMesh()) return;
  StandAt(surface->Slide(place, place.position + offset, areaMask));
  if (HasPath()) Plan();
}

void NavMeshAgent::Steer(Vector3 offset) {
  if (!IsOnNavMesh()) return;
  const Vector3 start = place.position;
  const Vector3 flat = offset.WithY(0);
  const float length = flat.Length();
  NavPoint reached = surface->Slide(place, start + offset, areaMask);
  if (length > 0 && Across(start, reached.position) < StoppedShare * length) {
    if (const auto side = FreeSide(flat / length)) {
      const Vector3 ahead = flat / length;
      reached = surface->Slide(place, start + Vector3{ahead.z, 0, -ahead.x} * (*side * length), areaMask);
    }
  }
  StandAt(reached);
  if (HasPath()) Plan();
}

std::optional<float> NavMeshAgent::FreeSide(Vector3 ahead) const {
  const Vector3 right{ahead.z, 0, -ahead.x};
  std::optional<float> side;
  float nearest = CornerReach + CornerStep;
  for (const float sign : {1.0f, -1.0f}) {
    for (float aside = CornerStep; aside < nearest - CornerStep / 2; aside += CornerStep) {
      const NavPoint beside = surface->Slide(place, place.position + right * (sign * aside), areaMask);
      // Another wall that way.
      if (Across(place.position, beside.position) < WholeShare * aside) break;
      const NavPoint past = surface->Slide(beside, beside.position + ahead * FreeAhead, areaMask);
      if (Across(beside.position, past.position) >= WholeShare * FreeAhead) {
        nearest = aside;
        side = sign;
        break;
      }
    }
  }
  return side;
}

void NavMeshAgent::Warp(Vector3 position) {
  ResetPath();
  GetNode().SetPosition(position);
  if (IsActiveAndEnabled()) Snap();
}

void NavMeshAgent::Snap() {
  surface = nullptr;
  for (const auto& candidate : NavMeshSurface::All()) {
    const auto nearest = candidate->FindNearest(GetNode().Position(), SnapReach, areaMask);
    if (!nearest) continue;
    surface = candidate;
    surfaceRevision = surface->Revision();
    StandAt(*nearest);
    if (HasPath()) Plan();
    return;
  }
  ResetPath();
}

void NavMeshAgent::StandAt(const NavPoint& point) {
  place = point;
  GetNode().SetPosition(place.position);
}

void NavMeshAgent::Plan() {
  corners = surface->FindPath(place, goal, areaMask);
  isPathInvalid = corners.empty();
}

void NavMeshAgent::Walk(float seconds) {
  if (!HasPath()) return;
  const Vector3 start = place.position;
  const float toGo = RemainingDistance() - stoppingDistance;
  const float stride = speed * seconds;

  NavPoint reached = place;
  for (float left = std::min(stride, toGo); left > 0 && HasPath();) {
    const Vector3 corner = corners.front();
    const float leg = Distance(reached.position, corner);
    reached = surface->Slide(reached, MoveTowards(reached.position, corner, left), areaMask);
    if (leg <= left) corners.erase(corners.begin());
    left -= leg;
  }
  StandAt(reached);
  if (toGo <= stride) ResetPath();

  const Vector3 travel = reached.position - start;
  if (travel.Length() < SamePlace) return;
  Node& node = GetNode();
  node.SetRotation(RotateTowards(node.Rotation(), Quaternion::LookRotation(travel), angularSpeed * seconds));
}

}  // namespace engine
