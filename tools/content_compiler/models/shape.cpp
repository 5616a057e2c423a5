/*
 * Cuts the solid of a Shape into polygons. Shape::Faces picks the solid and how finely to cut it,
 * and most solids then become a stack of rings: profiles turned about the y axis, rounded
 * rectangles, or circles along a path. Walls joins neighbouring rings and Closed adds the two
 * ends. The direction of the rings and their order in the stack decide which side of a face is
 * outside, so both must be kept.
 */
#include "content_compiler/models/shape.h"

#include <array>

#include "engine/core/json.h"
#include "engine/math/quaternion.h"

namespace content {
namespace {

using namespace engine;

using Faces = std::vector<Face>;
/// A closed cross-section. Seen from the next one it runs clockwise.
using Ring = std::vector<Vector3>;
/// Radius and height, from the bottom up.
using Profile = std::vector<Vector2>;

// A distance when corners are compared, but in Triangulated also the slack for a turn, which is
// twice an area.
constexpr float SamePoint = 1e-5f;
/// Far away, a box keeps its rounded edges and an extrusion its bevel only from this radius on, which the field's
/// camera shows two pixels wide.
constexpr float RoundestUnseenFar = 0.03f;

/// Drops repeated corners, and the face if too few are left.
void AddFace(Faces& faces, Face face) {
  const auto same = [](Vector3 a, Vector3 b) { return Distance(a, b) < SamePoint; };
  face.erase(std::unique(face.begin(), face.end(), same), face.end());
  // std::unique compares neighbours only, so the last corner still has to be compared with the
  // first.
  if (face.size() > 1 && same(face.front(), face.back())) face.pop_back();
  if (face.size() >= 3) faces.push_back(std::move(face));
}

// Joins corner i of one ring to corner i of the next, so all rings need the same number of
// corners. Where a ring shrinks to a point, AddFace turns the quads into triangles.
Faces Walls(const std::vector<Ring>& rings) {
  Faces faces;
  for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
    const Ring &below = rings[row], &above = rings[row + 1];
    for (std::size_t i = 0; i < below.size(); ++i) {
      const std::size_t next = (i + 1) % below.size();
      AddFace(faces, {below[i], below[next], above[next], above[i]});
    }
  }
  return faces;
}

Faces Closed(const std::vector<Ring>& rings) {
  Faces faces = Walls(rings);
  // Reversed, because the bottom faces away from the next ring. An end that is a single point gets
  // no cap, as AddFace drops it.
  AddFace(faces, {rings.front().rbegin(), rings.front().rend()});
  AddFace(faces, rings.back());
  return faces;
}

/// The cosine and sine.
Vector2 OnCircle(float degrees) { return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)}; }
float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

Ring Circle(float radius, float height, int sides) {
  Ring ring;
  for (int i = 0; i < sides; ++i) {
    // Corners lie half a step off the axes, so four sides put them at 45, 135, 225 and 315 degrees
    // and the flat sides face along x and z.
    const Vector2 at = OnCircle(360 * Share(2 * i + 1, 2 * sides)) * radius;
    ring.push_back({at.y, height, at.x});
  }
  return ring;
}

std::vector<Ring> Turned(const Profile& profile, int sides) {
  std::vector<Ring> rings;
  for (const Vector2 point : profile) rings.push_back(Circle(point.x, point.y, sides));
  return rings;
}

/// Appends part of a circle, cut as finely as a whole one of that many sides.
void AddArc(Profile& profile, Vector2 center, float radius, Vector2 degrees, int sides) {
  // At least one step, with both ends included: 12 sides over -90 to 90 degrees make 6 steps and 7
  // points.
  const int steps =
      std::max(static_cast<int>(std::lround(static_cast<float>(sides) * (degrees.y - degrees.x) / 360)), 1);
  for (int i = 0; i <= steps; ++i) {
    profile.push_back(center + OnCircle(Lerp(degrees.x, degrees.y, Share(i, steps))) * radius);
  }
}

// `half` reaches to the centers of the corner arcs, so the radius comes on top of it. There are 4
// * (steps + 1) corners even for a radius of 0, which lets Walls join rings of different radii;
// AddFace drops the repeats. It runs from +z towards +x, as Circle does.
Ring RoundedRectangle(Vector2 half, float radius, float height, int steps) {
  const Vector2 corners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
  Ring ring;
  for (int corner = 0; corner < 4; ++corner) {
    for (int i = 0; i <= steps; ++i) {
      const Vector2 out = OnCircle(90 * (static_cast<float>(corner) + Share(i, steps))) * radius;
      const Vector2 at = corners[corner] * half + Vector2{out.y, out.x};
      ring.push_back({at.x, height, at.y});
    }
  }
  return ring;
}

Faces RoundedBox(Vector3 size, float round, int steps) {
  // No more than half the shortest side, or `inner` would turn negative.
  const float radius = std::min({round, size.x / 2, size.y / 2, size.z / 2});
  const Vector3 inner = size / 2 - Vector3::One * radius;
  Profile profile;
  AddArc(profile, {0, -inner.y}, radius, {-90, 0}, steps * 4);
  AddArc(profile, {0, inner.y}, radius, {0, 90}, steps * 4);
  std::vector<Ring> rings;
  // The profile's x serves as the corner radius at that height. A cube of size 1 with a rounding
  // of 0.1 starts at y = -0.5 as a sharp square of half width 0.4 and reaches 0.5 at y = -0.4.
  for (const Vector2 point : profile) rings.push_back(RoundedRectangle(inner.XZ(), point.x, point.y, steps));
  return Closed(rings);
}

// Stands on y = 0 and has no bottom face. With no height and no bevel the rings coincide, the
// walls vanish and only the top is left, which is how a plane is made.
Faces Slab(Vector3 size, float bevel) {
  const Vector2 half = size.XZ() / 2;
  const Ring top = RoundedRectangle(half - Vector2::One * bevel, 0, size.y, 1);
  Faces faces =
      Walls({RoundedRectangle(half, 0, 0, 1), RoundedRectangle(half, 0, std::max(size.y - bevel, 0.0f), 1), top});
  AddFace(faces, top);
  return faces;
}

Faces Tube(const std::vector<std::array<float, 4>>& path, int sides) {
  if (path.size() < 2) throw JsonError("needs two points or more").Within("tube");
  const auto pointAt = [&path](std::size_t i) { return Vector3{path[i][0], path[i][1], path[i][2]}; };
  std::vector<Ring> rings;
  Quaternion turn;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Each path entry is a position and a radius. An inner ring faces along the line between its
    // two neighbours, which splits the bend evenly over both sides; an end has just one neighbour
    // to go by.
    const Vector3 way = pointAt(std::min(i + 1, path.size() - 1)) - pointAt(i > 0 ? i - 1 : 0);
    // Turns on from the previous ring rather than from upright, so that corners stay lined up and
    // the tube does not twist.
    turn = Quaternion::FromTo(turn * Vector3::Up, way) * turn;
    for (Vector3& point : rings.emplace_back(Circle(path[i][3], 0, sides))) point = pointAt(i) + turn * point;
  }
  return Closed(rings);
}

/// Cuts an outline that faces +z into triangles, ear by ear.
Faces Triangulated(Ring outline) {
  const auto turnAt = [](Vector3 a, Vector3 b, Vector3 c) { return Cross(b - a, c - a).z; };
  Faces faces;
  // `misses` counts the corners in a row that could not be cut off. More than a full round of them
  // means that no ear is left, and without the throw the loop would not end.
  for (std::size_t i = 0, misses = 0; outline.size() > 2; i = (i + 1) % outline.size()) {
    const std::size_t count = outline.size();
    const Vector3 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
    const auto isInside = [&](Vector3 p) {
      return p != a && p != b && p != c && turnAt(a, b, p) >= 0 && turnAt(b, c, p) >= 0 && turnAt(c, a, p) >= 0;
    };
    // The slack lets corners on a straight line go as flat triangles; they would otherwise remain
    // and count as misses.
    if (turnAt(a, b, c) > -SamePoint && std::none_of(outline.begin(), outline.end(), isInside)) {
      faces.push_back({a, b, c});
      outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
      misses = 0;
    } else if (++misses > count) {
      throw JsonError("the outline crosses itself").Within("extrude");
    }
  }
  return faces;
}

Ring Inset(const Ring& outline, float by, float z) {
  constexpr float SharpestMitre = 0.35f;
  Ring inset;
  for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
    const Vector3 before = Cross(Vector3::Forward, outline[i] - outline[(i + count - 1) % count]).Normalized();
    const Vector3 after = Cross(Vector3::Forward, outline[(i + 1) % count] - outline[i]).Normalized();
    // Moves both edges in by `by`: at a right angle the dot product is 0 and the corner moves by
    // `by` along each normal. At a sharp spike the divisor nears 0, so its lower limit keeps the
    // corner from shooting far away.
    inset.push_back(outline[i] + (before + after) * (by / std::max(1 + Dot(before, after), SharpestMitre)));
    inset.back().z = z;
  }
  return inset;
}

Faces Extruded(const std::vector<Vector2>& points, float depth, float bevel) {
  Ring outline;
  for (const Vector2 point : points) outline.push_back({point.x, point.y, 0});
  // The outline may be written in either direction; Inset and Triangulated need it to face +z.
  if (AreaNormal(outline).z < 0) std::reverse(outline.begin(), outline.end());
  // The solid is centered on z = 0. A depth of 0.1 with a bevel of 0.03 has its front at 0.05 and
  // its full outline from -0.02 to 0.02.
  const float edge = std::max(depth / 2 - bevel, 0.0f);
  const Ring front = Inset(outline, bevel, depth / 2);
  Faces faces = Walls({Inset(outline, bevel, -depth / 2), Inset(outline, 0, -edge), Inset(outline, 0, edge), front});
  for (Face face : Triangulated(front)) {
    faces.push_back(face);
    // The back reuses the front's triangles, mirrored in z and reversed so that they face
    // outwards.
    for (Vector3& point : face) point.z = -point.z;
    faces.emplace_back(face.rbegin(), face.rend());
  }
  return faces;
}

Faces Scaled(Faces faces, Vector3 scale) {
  for (Face& face : faces) {
    for (Vector3& point : face) point = point * scale;
  }
  return faces;
}

}  // namespace

Vector3 AreaNormal(const Face& face) {
  Vector3 sum;
  // A fan from the first corner. Parts that turn the other way subtract, so the sum also holds for
  // outlines that are not convex, as Extruded needs.
  for (std::size_t i = 1; i + 1 < face.size(); ++i) sum += Cross(face[i] - face[0], face[i + 1] - face[0]);
  return sum;
}

std::vector<Face> Shape::Faces(Detail detail, float scale) const {
  const bool isFine = detail == Detail::Fine, isFar = detail == Detail::Far;
  const auto sidesFor = [&](float radius) {
    // A written count wins at every detail, but is raised to 3. Otherwise a radius of 0.25 at
    // scale 1 gets 26 sides when fine and 8 when coarse or far.
    if (sides > 0) return std::max(sides, 3);
    const float size = radius * scale;
    return static_cast<int>(isFine ? std::min(12 + size * 56, 36.0f) : std::min(4 + size * 17, 16.0f));
  };
  Profile profile;

  const float shownRound = isFar && round * scale < RoundestUnseenFar ? 0 : round;
  if (box) return RoundedBox(*box, shownRound, isFine ? 3 : 1);
  if (slab) return Slab(*slab, round);
  if (plane) return Slab({plane->x, 0, plane->y}, 0);
  // A flat sheet that faces up, without a back. The last ring is the center point, so the inner
  // quads become triangles.
  if (disc) return Walls(Turned({{*disc, 0}, {*disc * 0.62f, 0}, {0, 0}}, sidesFor(*disc)));
  if (cone) return Closed(Turned({{cone->x, 0}, {cone->y, cone->z}}, sidesFor(std::max(cone->x, cone->y))));
  if (!extrude.empty()) return Extruded(extrude, depth, shownRound);
  if (sphere) {
    const int count = sidesFor(std::max({sphere->x, sphere->y, sphere->z}));
    // Cut as a unit sphere and stretched afterwards. A slice of 0 to 90 gives the upper half, with
    // a flat bottom from Closed.
    AddArc(profile, {}, 1, slice, count);
    return Scaled(Closed(Turned(profile, count)), *sphere);
  }
  if (capsule) {
    const int count = sidesFor(capsule->x);
    // y is the distance between the centers of the two round ends, so {0.2, 0.6} stands 1.0 tall.
    AddArc(profile, {0, -capsule->y / 2}, capsule->x, {-90, 0}, count);
    AddArc(profile, {0, capsule->y / 2}, capsule->x, {0, 90}, count);
    return Closed(Turned(profile, count));
  }
  if (torus) {
    // The profile ends where it began, so Walls alone closes the surface and there are no ends to
    // cap.
    AddArc(profile, {torus->x, 0}, torus->y, {0, 360}, isFine ? 10 : 4);
    return Walls(Turned(profile, sidesFor(torus->x + torus->y)));
  }
  if (!lathe.empty()) {
    // The widest point sets the number of sides for all rings, since Walls needs them equal.
    const auto widest = std::max_element(lathe.begin(), lathe.end(), [](auto a, auto b) { return a.x < b.x; });
    return Closed(Turned(lathe, sidesFor(widest->x)));
  }
  if (!tube.empty()) {
    const auto widest = std::max_element(tube.begin(), tube.end(), [](auto a, auto b) { return a[3] < b[3]; });
    return Tube(tube, sidesFor(widest->back()));
  }
  return {};
}

}  // namespace content
