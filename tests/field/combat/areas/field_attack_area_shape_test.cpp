/*
 * Tests three kinds of attack area, circle, pie and rectangle, on their own and against each
 * other. Fixed cases check whether a shape touches a point with a given hit radius, and random
 * ones check that no touched point lies farther off than the shape's Reach. The last test lays a
 * rectangle along a bullet's flight and asks where that strip first meets a target.
 */
#include "field/combat/areas/field_attack_area_shape.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "support/near.h"

namespace field {
namespace {

using Shape = FieldAttackAreaShape;

Shape::Ptr Circle(float radius, Vector3 center = {}) {
  return Shape::GetAttackAreaCircle(radius, center, Vector3::Forward, false, false);
}
Shape::Ptr Pie(float radius, float angle, Vector3 center = {}, Vector3 direction = Vector3::Forward) {
  return Shape::GetAttackAreaPie(radius, angle, center, direction, false, false);
}
auto Rectangle(float halfLength, float halfWidth, Vector3 center, Vector3 direction) {
  return Shape::GetAttackAreaRectangle(halfLength, halfWidth, center, direction, false, false);
}

TEST(AttackShapes, TouchWhatAHitRadiusReaches) {
  const auto band = Rectangle(2, 0.5f, {}, Vector3::Right);
  // Height counts for the rectangle but not for the circle. The rectangle's corner is at (2, 0.5),
  // so the point (2.3, 0.8) is about 0.42 away and within 0.5, while (-2.4, -0.9) is about 0.57
  // from its own corner and misses.
  const struct {
    const char* where;
    Shape::Ptr shape;
    Vector3 at;
    float radius;
    bool hit;
  } cases[] = {
      {"at a circle's rim, at any height", Circle(2), {2.5f, 9, 0}, 0.5f, true},
      {"just past it", Circle(2), {2.51f, 0, 0}, 0.5f, false},
      {"inside a pie's opening", Pie(2, 90), Turned(Vector3::Forward, 44), 0, true},
      {"beside it, however wide", Pie(2, 90), Turned(Vector3::Forward, -46), 5, false},
      {"past its arc, but wide", Pie(2, 90), {0, 0, 2.4f}, 0.5f, true},
      {"on a narrow pie's tip", Pie(2, 179), {}, 1, false},
      {"on a half circle's tip", Pie(2, 180), {}, 0, true},
      {"inside a rectangle", band, {1.9f, 0, 0.4f}, 0, true},
      {"along its side", band, {1, 0, -0.9f}, 0.5f, true},
      {"near its corner", band, {2.3f, 0, 0.8f}, 0.5f, true},
      {"near its corner, but high", band, {2.3f, 1, 0.8f}, 0.5f, false},
      {"off its corner", band, {-2.4f, 0, -0.9f}, 0.5f, false},
      {"past its end", band, {2.6f, 0, 0}, 0.5f, false},
      {"along a slanted one", Rectangle(2, 0.5f, {1, 0, 1}, {-3, 0, 3}), {0, 0, 2}, 0, true},
      {"across a slanted one", Rectangle(2, 0.5f, {1, 0, 1}, {-3, 0, 3}), {2, 0, 2}, 0, false},
      {"anywhere, without a direction", Rectangle(1, 1, {}, {}), {50, 0, 50}, 0, true},
  };
  // A pie judges its opening by bearing alone, so 44 degrees is inside a 90 degree one and 46 is
  // outside whatever the radius; the radius only lengthens the arc.
  for (const auto& c : cases) EXPECT_EQ(c.shape->IsInArea(c.at, c.radius), c.hit) << c.where;
}

// What lets a side's hits look only at the characters near them: nothing that a shape touches lies beyond its reach.
TEST(AttackShapes, TouchNothingBeyondTheirReach) {
  std::minstd_rand random(5);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same cases every time
  std::uniform_real_distribution<float> spread(-6, 6), size(0, 3), angle(0, 360);
  const auto anywhere = [&] { return Vector3{spread(random), spread(random) / 4, spread(random)}; };
  // The length varies from 0 to 3 as well, so shapes must cope with directions that are not unit
  // vectors.
  const auto heading = [&] { return Turned(Vector3::Forward, angle(random)) * size(random); };
  int touched = 0;
  for (int shapeIndex = 0; shapeIndex < 300; ++shapeIndex) {
    const Vector3 center = anywhere();
    const Shape::Ptr shapes[] = {Circle(size(random), center), Pie(size(random), angle(random), center, heading()),
                                 Rectangle(size(random), size(random), center, heading())};
    for (const auto& shape : shapes) {
      for (int point = 0; point < 30; ++point) {
        const Vector3 at = center + anywhere() / 2;
        const float radius = size(random) / 2;
        if (!shape->IsInArea(at, radius)) continue;
        ++touched;
        EXPECT_LE(Distance(at.XZ(), center.XZ()), shape->Reach(radius)) << shape->ToString();
      }
    }
  }
  // Guards against a loop that passes by touching nothing: of the 300 x 3 x 30 = 27,000 samples,
  // more than 3,000 must be hits.
  EXPECT_GT(touched, 3'000);
  // Without a direction a rectangle touches points at any distance, so only an infinite reach
  // keeps the rule.
  EXPECT_EQ(Rectangle(1, 1, {}, {})->Reach(0), std::numeric_limits<float>::infinity());
}

TEST(AttackShapes, FindWhereABulletsPathFirstTouchesThem) {
  // The bullet has come from the origin to z = 10, and is 1 wide.
  const auto path = Rectangle(5, 0.5f, {0, 0, 5}, Vector3::Forward);
  // The strip spans x from -0.5 to 0.5, and the contact may lie on its edge. For the grazed
  // circle, that edge is 2 from the centre and the radius is 2.5, which leaves sqrt(6.25 - 4) =
  // 1.5 along z, so the touch comes at 5 - 1.5 = 3.5.
  const struct {
    const char* what;
    Shape::Ptr target;
    std::optional<Vector3> contact;
  } cases[] = {
      {"a circle around its start", Circle(1, {0.5f, 0, 0}), Vector3::Zero},
      {"a circle ahead", Circle(1, {0, 0, 4}), Vector3{0, 0, 3}},
      {"a circle that it grazes", Circle(2.5f, {2.5f, 0, 5}), Vector3{0.5f, 0, 3.5f}},
      {"a circle that it passes", Circle(1, {2, 0, 5}), std::nullopt},
      {"a bar across its way", Rectangle(3, 0.5f, {1, 0, 4}, Vector3::Right), Vector3{0, 0, 3.5f}},
      {"the corner of a small box", Rectangle(0.1f, 0.1f, {0.3f, 0, 4}, Vector3::Right), Vector3{0.2f, 0, 3.9f}},
      {"a pie's tip", Pie(2, 90, {0, 0, 4}), Vector3{0, 0, 4}},
      {"a pie's straight side", Pie(4, 90, {-2, 0, 6}, Vector3::Right), Vector3{0.5f, 0, 3.5f}},
      {"a pie's arc", Pie(2.5f, 120, {2.5f, 0, 5}, Vector3::Left), Vector3{0.5f, 0, 3.5f}},
      {"a pie that faces away", Pie(3, 90, {1, 0, 5}, Vector3::Right), std::nullopt},
  };
  for (const auto& c : cases) {
    const auto contact = FieldAttackAreaRectangle::TryGetNearestPointOfReactangle(Vector3::Zero, *path, *c.target);
    // Stops the test on a mismatch, so that the dereference of c.contact below never meets an
    // empty optional.
    ASSERT_EQ(contact.has_value(), c.contact.has_value()) << c.what;
    if (contact) EXPECT_TRUE(test::Near(*contact, *c.contact)) << c.what;
  }
}

}  // namespace
}  // namespace field
