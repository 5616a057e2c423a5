// Where a bullet's path first touches another shape.

#include <array>
#include <span>

#include "field/combat/areas/field_attack_area_shape.h"
#include "frame/utility/math_utility.h"

namespace field {
namespace {

// Squared, so contacts are sought up to about 316 units away. It is also the search's starting
// value, which is why a candidate at exactly this distance counts as none.
constexpr float MaxSqrDistance = 100000;
/// A point worked out to lie on an arc may be rounded to just outside it.
constexpr float ArcTolerance = 1e-4f;

struct Side {
  Vector3 start, end;
};

// The corner numbers do not run round the rectangle: 1 and 4 are opposite, as are 2 and 3. Each
// side starts where the last one ended, so the four starts give every corner once.
std::array<Side, 4> ClockwiseSides(const FieldAttackAreaRectangle& area) {
  const Vector3 e1 = area.Edge1(), e2 = area.Edge2(), e3 = area.Edge3(), e4 = area.Edge4();
  return {{{e2, e1}, {e1, e3}, {e3, e4}, {e4, e2}}};
}

// The same outline walked the other way from corner 1. The order matters where candidates are
// equally near, because a later one then wins.
std::array<Side, 4> AnticlockwiseSides(const FieldAttackAreaRectangle& area) {
  const Vector3 e1 = area.Edge1(), e2 = area.Edge2(), e3 = area.Edge3(), e4 = area.Edge4();
  return {{{e1, e2}, {e2, e4}, {e4, e3}, {e3, e1}}};
}

/// The nearer of a side's crossings with a shape's full circle that lie on the shape; the first among equals.
template <class Round>
std::optional<Vector3> NearestOnRim(const Round& shape, Vector3 originPoint, Side side, auto isOnShape) {
  std::optional<Vector3> nearest;
  // Worked out on the ground plane; a side may cross the circle twice, once going in and once
  // coming out.
  for (const Vector2 crossing : MathUtility::TryGetCrossPointsOfLineToCircle(
           side.start.XZ(), side.end.XZ(), shape.GetPlanePosition(), shape.Radius())) {
    // Height is dropped, so a point on the rim comes back at y 0.
    const Vector3 point{crossing.x, 0, crossing.y};
    if (!isOnShape(point)) continue;
    if (!nearest ||
        MathUtility::GetSqrDistance(originPoint, point) < MathUtility::GetSqrDistance(originPoint, *nearest)) {
      nearest = point;
    }
  }
  return nearest;
}

/// Keeps the candidate that is nearest to where the bullet came from; the later among equals.
class ContactSearch {
 public:
  // Only a reference to the path is kept, so the rectangle has to outlive the search.
  ContactSearch(Vector3 originPoint, const FieldAttackAreaRectangle& path) : originPoint(originPoint), path(path) {}

  std::optional<Vector3> Result() const { return sqrDistance < MaxSqrDistance ? std::optional(nearest) : std::nullopt; }

  void Search(const FieldAttackAreaCircle& circle) {
    const Vector3 center = circle.GetPosition();
    // The rim point facing the origin is the nearest the circle has: from 0, a circle at z 10 with
    // radius 2 offers z 8. If the path covers it, nothing can beat it and the sides need no look.
    // The origin must lie outside the circle, which the entry point ensures.
    if (OfferIfOnPath(center + (originPoint - center).Normalized() * circle.Radius())) return;
    // Otherwise the path only clips the circle, and contact is where one of its sides meets the
    // rim.
    for (const Side& side : AnticlockwiseSides(path))
      Offer(circle.TryGetNearestPoint(originPoint, side.start, side.end));
  }

  void Search(const FieldAttackAreaRectangle& rectangle) {
    const auto sides = ClockwiseSides(rectangle);
    // A corner inside the path can be nearer than any crossing, as when the rectangle points at
    // the bullet.
    for (const Side& side : sides) OfferIfOnPath(side.start);
    OfferCrossings(sides);
  }

  void Search(const FieldAttackAreaPie& pie) {
    const Vector3 center = pie.GetPosition(), a = pie.ArcPointA(), b = pie.ArcPointB();
    // The pie is taken in three parts: its corners, its two straight edges and then its arc, all
    // competing for the nearest place.
    for (const Vector3 corner : {center, a, b}) OfferIfOnPath(corner);
    OfferCrossings(std::array{Side{center, a}, Side{center, b}});
    for (const Side& side : AnticlockwiseSides(path))
      Offer(pie.TryGetNearestPointInArc(originPoint, side.start, side.end));
  }

 private:
  void Offer(std::optional<Vector3> candidate) {
    if (!candidate) return;
    const float candidateDistance = MathUtility::GetSqrDistance(originPoint, *candidate);
    // Only a strictly farther candidate is refused, which lets the later of two equals replace the
    // earlier.
    if (candidateDistance > sqrDistance) return;
    sqrDistance = candidateDistance;
    nearest = *candidate;
  }

  bool OfferIfOnPath(Vector3 point) {
    const bool isOnPath = path.IsInArea(point, 0);
    if (isOnPath) Offer(point);
    // Tells whether the point is on the path, even if a nearer candidate kept it from being taken.
    return isOnPath;
  }

  void OfferCrossings(std::span<const Side> targetSides) {
    const auto pathSides = ClockwiseSides(path);
    for (const Side& targetSide : targetSides) {
      for (const Side& pathSide : pathSides) Offer(TryGetNearPointOption(targetSide, pathSide));
    }
  }

  /// For sides that cross: the target side's nearest point if that is on the path, or else the crossing.
  std::optional<Vector3> TryGetNearPointOption(Side target, Side pathSide) const {
    const auto crossing = MathUtility::TryGetCrossPoint(target.start, target.end, pathSide.start, pathSide.end);
    if (!crossing) return std::nullopt;
    const Vector3 foot = target.start + MathUtility::Project(originPoint - target.start, target.end - target.start);
    // The crossing lies on the path's border, but the point straight ahead may be nearer. For a
    // path 2 wide from the origin along z and a side across it at z 5, the crossings at x 1 and -1
    // have a squared distance of 26, the foot only 25.
    return path.IsInArea(foot, 0) ? foot : crossing;
  }

  Vector3 originPoint;
  const FieldAttackAreaRectangle& path;
  Vector3 nearest;
  float sqrDistance = MaxSqrDistance;
};

}  // namespace

std::optional<Vector3> FieldAttackAreaCircle::TryGetNearestPoint(Vector3 originPoint, Vector3 lineStart,
                                                                 Vector3 lineEnd) const {
  // The whole rim belongs to the circle, so no crossing is turned down.
  return NearestOnRim(*this, originPoint, {lineStart, lineEnd}, [](Vector3) { return true; });
}

std::optional<Vector3> FieldAttackAreaPie::TryGetNearestPointInArc(Vector3 originPoint, Vector3 lineStart,
                                                                   Vector3 lineEnd) const {
  // The full circle's crossings include some outside the pie's opening, which this test drops.
  return NearestOnRim(*this, originPoint, {lineStart, lineEnd},
                      [this](Vector3 point) { return IsInArea(point, ArcTolerance); });
}

// `originArea` is the bullet's path and `originPoint` the place it came from. An empty result
// means that no contact was found.
std::optional<Vector3> FieldAttackAreaRectangle::TryGetNearestPointOfReactangle(
    Vector3 originPoint, const FieldAttackAreaRectangle& originArea, const FieldAttackAreaShape& targetArea) {
  // A bullet that starts inside the target touches it at once; the searches below can then assume
  // an origin outside.
  if (targetArea.IsInArea(originPoint, 0)) return originPoint;
  ContactSearch search(originPoint, originArea);
  switch (targetArea.Type()) {
    // The casts are unchecked and rely on Type naming the object's real class.
    case FieldAttackAreaShapeType::Circle: search.Search(static_cast<const FieldAttackAreaCircle&>(targetArea)); break;
    case FieldAttackAreaShapeType::Pie: search.Search(static_cast<const FieldAttackAreaPie&>(targetArea)); break;
    case FieldAttackAreaShapeType::Rectangle:
      search.Search(static_cast<const FieldAttackAreaRectangle&>(targetArea));
      break;
  }
  return search.Result();
}

}  // namespace field
