/*
 * Bakes the walkable areas of scenes into Detour navigation data during the Derive step.
 * BakeScenes takes the footprints out of a decoded scene and hands them to BakeNavMesh, which
 * chains Rasterize, Polygonize and Encode: footprints become grid cells, cells become polygons,
 * and polygons become bytes. The area ids put into the grid stay with the cells through Recast and
 * decide the polygon flags at the end. A failed Require throws inside build.Try, which is given
 * the scene's source.
 */
#include "content_compiler/nav_baker.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <nlohmann/json.hpp>

#include "content_compiler/build.h"
#include "engine/navigation/nav_mesh.h"

namespace content {
namespace {

using namespace engine;
using Areas = std::span<const NavArea::Footprint>;

// Both the side and the height of a cell, in world units, so the 10 cells of AgentHeight are 1
// unit.
constexpr float CellSize = 0.1f;
// In cells.
constexpr int AgentHeight = 10;
constexpr int AgentClimb = 1;
// Smaller regions are merged into a neighbour where Recast can do so; 400 cells of 0.1 by 0.1 are
// 4 square units.
constexpr int MergedRegionArea = 400;
constexpr float MaxOutlineError = 1;
constexpr int MaxEdgeLength = 40;
constexpr int CornersPerPolygon = 6;

// The deleter is a plain function pointer, so each owner must be given the free function that
// matches its allocator.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Turns the bool results of Recast and Detour into exceptions, so that the Owned objects of
// earlier stages are freed on the way out.
void Require(bool holds, const char* problem = "the navigation mesh cannot be built") {
  if (!holds) throw std::runtime_error(problem);
}

bool IsFloor(NavAreaKind kind) { return kind == NavAreaKind::Ground || kind == NavAreaKind::Water; }

/// The corners of the floor's bounds, on whole units with a border to spare.
std::pair<Vector3, Vector3> BoundsOf(Areas areas) {
  // The first floor corner replaces the infinities; without one they remain and the check at the
  // end throws. A lone corner at x 2.3 gives a low of 1 and a high of 4.
  Vector3 low{INFINITY, 0, INFINITY}, high{-INFINITY, 1, -INFINITY};
  for (const auto& area : areas) {
    if (!IsFloor(area.kind)) continue;
    const Vector3 right = area.right * area.halfSize.x, forward = area.forward * area.halfSize.y;
    // All four corners count, because the area may be turned and its extremes can lie at any of
    // them.
    for (const Vector3 corner : {right + forward, right - forward, forward - right, -right - forward}) {
      for (const auto axis : {&Vector3::x, &Vector3::z}) {
        low.*axis = std::min(low.*axis, std::floor((area.center + corner).*axis) - 1);
        high.*axis = std::max(high.*axis, std::ceil((area.center + corner).*axis) + 1);
      }
    }
  }
  Require(low.x < high.x, "no NavArea is Ground");
  return {low, high};
}

/// Water and doors are widened by the clearance here; edges and obstacles get theirs by erosion.
NavAreaKind KindAt(Areas areas, Vector3 point) {
  bool hasFloor = false;
  NavAreaKind kind = NavAreaKind::Ground;
  for (const auto& area : areas) {
    // The floor is tested without a margin, so the widened rim of water or a door never creates
    // floor beyond the real one.
    hasFloor = hasFloor || (IsFloor(area.kind) && area.Contains(point, 0));
    const float margin = area.kind == NavAreaKind::Obstacle ? 0 : NavMesh::Clearance;
    // Where areas overlap the greatest enumerator wins, so the order of the values in NavAreaKind
    // is their precedence.
    if (area.Contains(point, margin)) kind = std::max(kind, area.kind);
  }
  return hasFloor ? kind : NavAreaKind::Obstacle;
}

Owned<rcCompactHeightfield> Rasterize(rcContext& context, Areas areas) {
  const auto [low, high] = BoundsOf(areas);
  const float min[] = {low.x, low.y, low.z}, max[] = {high.x, high.y, high.z};
  int width = 0, depth = 0;
  rcCalcGridSize(min, max, CellSize, &width, &depth);
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, width, depth, min, max, CellSize, CellSize));
  for (int z = 0; z < depth; ++z) {
    for (int x = 0; x < width; ++x) {
      // The kind is sampled at the cell's centre: the first cell is judged 0.05 units in from the
      // low corner.
      const NavAreaKind kind = KindAt(areas, low + Vector3{x + 0.5f, 0, z + 0.5f} * CellSize);
      // An obstacle gets no span and so becomes a hole. The others get one span from 0 to 1, which
      // makes a single flat layer.
      if (kind != NavAreaKind::Obstacle) rcAddSpan(&context, *field, x, z, 0, 1, AreaIdOf(kind), 0);
    }
  }
  Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, AgentHeight, AgentClimb, *field, *cells));
  // Shrinks the floor away from its rim and from the holes. The clearance is rounded to cells,
  // since dividing two floats may end just below a whole number.
  Require(rcErodeWalkableArea(&context, static_cast<int>(std::lround(NavMesh::Clearance / CellSize)), *cells));
  return cells;
}

Owned<rcPolyMesh> Polygonize(rcContext& context, rcCompactHeightfield& cells) {
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
  // Each call reads what the one before it left behind, so the order is fixed, and the first
  // failure stops the chain.
  Require(rcBuildDistanceField(&context, cells) && rcBuildRegions(&context, cells, 0, 0, MergedRegionArea) &&
          rcBuildContours(&context, cells, MaxOutlineError, MaxEdgeLength, *outlines) &&
          rcBuildPolyMesh(&context, *outlines, CornersPerPolygon, *mesh));
  Require(mesh->npolys > 0, "the NavAreas leave nowhere to stand");
  // Vertices are x, y, z triples counted in cells. The spans end at height 1, so this lays the
  // mesh on the bottom of the bounds.
  for (int i = 0; i < mesh->nverts; ++i) mesh->verts[i * 3 + 1] = 0;
  for (int i = 0; i < mesh->npolys; ++i) {
    // Kinds other than water share the Ground flag and remain distinct through their area id,
    // which Encode passes on as well.
    mesh->flags[i] = mesh->areas[i] == AreaIdOf(NavAreaKind::Water) ? NavAreaMask::Water : NavAreaMask::Ground;
  }
  return mesh;
}

std::string Encode(const rcPolyMesh& mesh) {
  dtNavMeshCreateParams params{.verts = mesh.verts,
                               .vertCount = mesh.nverts,
                               .polys = mesh.polys,
                               .polyFlags = mesh.flags,
                               .polyAreas = mesh.areas,
                               .polyCount = mesh.npolys,
                               .nvp = mesh.nvp,
                               .walkableHeight = AgentHeight * CellSize,
                               .walkableRadius = NavMesh::Clearance,
                               .walkableClimb = AgentClimb * CellSize,
                               .cs = CellSize,
                               .ch = CellSize,
                               .buildBvTree = true};
  rcVcopy(params.bmin, mesh.bmin);
  rcVcopy(params.bmax, mesh.bmax);
  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &data, &size));
  // Detour allocated the data, so dtFree must release it; that happens after the returned string
  // has copied the bytes.
  const Owned<void> owner(data, dtFree);
  return {data, data + size};
}

/// Bakes a mesh for each scene that has areas, and gives the scene's root the surface that puts it into the world.
void BakeScenes(Build& build) {
  for (const Output* scene : build.Outputs()) {
    if (scene->kind != Template::AssetKind || !scene->address.starts_with("Scenes/")) continue;
    build.Try(scene->source, [&] {
      const auto areas = NavAreasOf(*Template::Decode(scene->address, scene->bytes));
      if (areas.empty()) return;

      // The footprints' bytes are the cache key, so a scene edited without touching its areas
      // reuses its mesh. The constants above are not in the key, so the "navmesh 1" tag has to
      // change along with them.
      const std::string_view input(reinterpret_cast<const char*>(areas.data()), std::span(areas).size_bytes());
      build.Add(NavMesh::AssetKind, scene->address,
                build.Cached({"navmesh 1", input}, [&areas] { return BakeNavMesh(areas); }), scene->source);
      Json root = ParseJson(scene->bytes);
      root["NavMeshSurface"] = {{"mesh", scene->address}};
      build.Replace(*scene, root.dump());
    });
  }
}

CONTENT_STEP(Derive, BakeScenes)

}  // namespace

std::vector<NavArea::Footprint> NavAreasOf(const Template& scene) {
  std::vector<NavArea::Footprint> areas;
  scene.Inspect([&areas](Node& root) {
    for (const auto& area : root.GetComponentsInChildren<NavArea>()) areas.push_back(area->GetFootprint());
  });
  return areas;
}

std::string BakeNavMesh(Areas areas) {
  rcContext context(false);
  // The temporaries live until the whole expression ends, so each stage can still read the result
  // of the one before.
  return Encode(*Polygonize(context, *Rasterize(context, areas)));
}

}  // namespace content
