/*
 * Answers nearest-place, sliding and path queries on baked floors through the Detour library. An
 * enabled surface builds its own Detour mesh and query and joins a shared list, which `IsWalkable`
 * searches. The surface's queries reach the library through `Current`, which first rewrites the
 * flags of the door polygons if the revision has changed. A place is a position with its polygon,
 * so `Slide` and `FindPath` can start from what `FindNearest` gave.
 */
#include "engine/navigation/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

#include "engine/core/per_boot.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

constexpr int MaxSearchNodes = 1024;
constexpr int MaxPathPolygons = 256;
constexpr int MaxCorners = 64;
/// Given a longer move, the library would find its way round an obstacle instead of stopping at it.
constexpr float MaxSlideStep = 0.25f;
constexpr int MaxSlideSteps = 400;
constexpr float OnMeshTolerance = 0.01f;
/// A goal is sought close by first, which is much the cheaper.
constexpr std::array GoalReaches = {0.5f, 20.0f};

PerBoot<std::vector<Ref<NavMeshSurface>>> surfaces;

static_assert(sizeof(Vector3) == 3 * sizeof(float));
const float* Floats(const Vector3& v) { return reinterpret_cast<const float*>(&v); }
float* Floats(Vector3& v) { return reinterpret_cast<float*>(&v); }

// A polygon passes if its flags share a bit with the mask, so one whose flags are 0 passes no
// filter.
dtQueryFilter FilterOf(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
  return filter;
}

Vector3 CenterOf(const dtMeshTile& tile, const dtPoly& polygon) {
  Vector3 sum;
  for (const auto index : std::span(polygon.verts, polygon.vertCount)) {
    sum += {tile.verts[index * 3], 0, tile.verts[index * 3 + 2]};
  }
  return sum / polygon.vertCount;
}

}  // namespace

std::shared_ptr<NavMesh> NavMesh::Decode(std::string_view address, std::string_view bytes) {
  // Only the length is checked here. Detour checks the header itself when a surface is enabled.
  if (bytes.size() < sizeof(dtMeshHeader)) throw std::runtime_error(std::string(address) + ": the mesh is cut short");
  auto mesh = std::make_shared<NavMesh>();
  mesh->bytes = bytes;
  return mesh;
}

bool NavMesh::IsWalkable(Vector3 point, int areaMask) {
  return std::ranges::any_of(*surfaces, [&](const Ref<NavMeshSurface>& surface) {
    const auto nearest = surface->FindNearest(point, OnMeshTolerance, areaMask);
    // Detour gathers candidates by their bounding boxes, so the nearest point can lie outside the
    // tiny search box and has to be measured again.
    return nearest && Distance(nearest->position.XZ(), point.XZ()) <= OnMeshTolerance;
  });
}

/// The library works in the bytes that it is given, so each surface has its own copy.
struct NavMeshSurface::Detour {
  explicit Detour(std::string_view baked) : data(baked.begin(), baked.end()) {
    if (dtStatusFailed(mesh.init(data.data(), static_cast<int>(data.size()), 0)) ||
        dtStatusFailed(query.init(&mesh, MaxSearchNodes))) {
      throw std::runtime_error("the navigation mesh cannot be read");
    }
  }

  // Sets the flags of every door polygon, not just the closed ones, so a door that is missing from
  // the list opens again. The area id stays as it was, which is how a closed polygon is still
  // known as a door next time.
  void CloseOnly(std::span<const NavArea::Footprint> doors) {
    // The const overload of `getTile` is the public one. A mesh made from a single block of data
    // has just tile 0.
    const dtMeshTile& tile = *std::as_const(mesh).getTile(0);
    for (dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
      if (polygon.getArea() != AreaIdOf(NavAreaKind::Door)) continue;
      const auto covers = [&](const auto& door) { return door.Contains(CenterOf(tile, polygon), NavMesh::Clearance); };
      polygon.flags = std::ranges::any_of(doors, covers) ? 0 : NavAreaMask::Ground;
    }
  }

  // Declared before the mesh, so that it is destroyed after it: the mesh points into these bytes
  // and, initialised with flags 0, does not free them.
  std::vector<unsigned char> data;
  dtNavMesh mesh;
  dtNavMeshQuery query;
  // Empty until the first `Current`, which therefore applies the doors whatever the surface's
  // revision is.
  std::optional<int> revision;
};

REGISTER_COMPONENT(NavMeshSurface)

const std::vector<Ref<NavMeshSurface>>& NavMeshSurface::All() { return *surfaces; }

// Defined here because `unique_ptr` needs the complete `Detour` to destroy it.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::WhenEnabled() {
  // Built before the surface is listed, so one whose mesh is absent or unreadable throws without
  // entering the list.
  detour = std::make_unique<Detour>(mesh ? mesh->bytes : throw std::runtime_error("the surface has no mesh"));
  surfaces->emplace(surfaces->begin(), this);
}

void NavMeshSurface::WhenDisabled() { std::erase(*surfaces, this); }

NavMeshSurface::Detour& NavMeshSurface::Current() {
  // Stores the new revision and compares the old one, so the doors are gathered once per change
  // and not on each query.
  if (std::exchange(detour->revision, revision) == revision) return *detour;
  std::vector<NavArea::Footprint> closedDoors;
  for (const auto& area : GetComponentsInChildren<NavArea>()) {
    const NavArea::Footprint footprint = area->GetFootprint();
    if (area->IsEnabled() && footprint.kind == NavAreaKind::Door) closedDoors.push_back(footprint);
  }
  detour->CloseOnly(closedDoors);
  return *detour;
}

std::optional<NavPoint> NavMeshSurface::FindNearest(Vector3 point, float reach, int areaMask) {
  const dtQueryFilter filter = FilterOf(areaMask);
  NavPoint nearest;
  // The reach is half the side of a square, not a radius. Polygon 0 is Detour's null reference and
  // means that nothing was found.
  Current().query.findNearestPoly(Floats(point.WithY(0)), Floats(Vector3{reach, 1, reach}), &filter, &nearest.polygon,
                                  Floats(nearest.position));
  return nearest.polygon != 0 ? std::optional(nearest) : std::nullopt;
}

NavPoint NavMeshSurface::Slide(const NavPoint& from, Vector3 target, int areaMask) {
  const dtQueryFilter filter = FilterOf(areaMask);
  std::array<dtPolyRef, MaxPathPolygons> crossed;
  const Vector3 offset = (target - from.position).WithY(0);
  // An offset of 0.6 gives ceil(2.4) = 3 steps of 0.2. No offset gives 0 steps, so `from` comes
  // back unchanged. Beyond 400 * 0.25 = 100 units the steps grow longer instead of more numerous.
  const int steps = static_cast<int>(std::fmin(std::ceil(offset.Length() / MaxSlideStep), MaxSlideSteps));
  NavPoint place = from;
  for (int i = 0; i < steps; ++i) {
    int count = 0;
    Vector3 reached;
    Current().query.moveAlongSurface(place.polygon, Floats(place.position), Floats(place.position + offset / steps),
                                     &filter, Floats(reached), crossed.data(), &count, MaxPathPolygons);
    // The last polygon crossed is the one that holds the new position. A call that fails leaves
    // the count at 0, and the place stays.
    if (count > 0) place = {reached, crossed[count - 1]};
  }
  return place;
}

std::vector<Vector3> NavMeshSurface::FindPath(const NavPoint& from, Vector3 goal, int areaMask) {
  std::optional<NavPoint> end;
  for (const float reach : GoalReaches) {
    if (!end) end = FindNearest(goal, reach, areaMask);
  }
  if (!end) return {};

  const dtNavMeshQuery& query = Current().query;
  const dtQueryFilter filter = FilterOf(areaMask);
  std::array<dtPolyRef, MaxPathPolygons> polygons;
  int polygonCount = 0;
  query.findPath(from.polygon, end->polygon, Floats(from.position), Floats(end->position), &filter, polygons.data(),
                 &polygonCount, MaxPathPolygons);
  if (polygonCount == 0) return {};

  // The end is clamped to the last polygon, which cuts the path to an unreachable goal short.
  std::array<Vector3, MaxCorners> corners;
  int cornerCount = 0;
  query.findStraightPath(Floats(from.position), Floats(end->position), polygons.data(), polygonCount,
                         Floats(corners[0]), nullptr, nullptr, &cornerCount, MaxCorners);
  // A goal at the start itself yields a single corner. Returning the place keeps the result from
  // being empty, which `NavMeshAgent::Plan` takes for an invalid path.
  if (cornerCount < 2) return {from.position};
  // The first corner is the start, so at most 63 of the 64 are returned.
  return {corners.begin() + 1, corners.begin() + cornerCount};
}

}  // namespace engine
