/*
 * Hands attack shapes to the player that draws them on the floor and inspects the meshes found
 * under its root. Each Draw passes the complete list for that moment, and shapes missing from it
 * are no longer drawn afterwards.
 */
#include "field/combat/areas/field_attack_area_player.h"

#include "engine/render/renderer.h"
#include "field/combat/actions/action_test.h"

namespace field {
namespace {

using Shape = FieldAttackAreaShape;

class Warnings : public ActionTest {
 protected:
  Warnings() { Finish(player->Init(root, floor)); }

  std::vector<Ref<MeshRenderer>> Draw(const AttackShapeList& shapes) {
    player->OnUpdate(shapes);
    RunFrames();
    return root->GetComponentsInChildren<MeshRenderer>();
  }

  // The root must be declared before the player, which is created on it. Both exist when the
  // constructor's body runs Init to its end.
  Ref<Node> root = Node::Create("Battle");
  Ref<FieldAttackAreaPlayer> player = root->AddComponent<FieldAttackAreaPlayer>();
};

TEST_F(Warnings, APieIsAFanOfWholeTriangles) {
  const struct {
    float angle;
    int triangles;
    float end;
  } cases[] = {{100, 66, 49}, {3, 3, 2.25f}, {90, 60, 45}, {120, 80, 60}, {400, 240, 180}};
  // Triangles are 1.5 degrees wide and start at the left edge. An angle of 100 holds 66 whole
  // ones, from -50 to 49. Narrow pies get at least three, and 400 is cut to a full circle of 240.
  for (const auto& c : cases) {
    const auto drawn = Draw({Shape::GetAttackAreaPie(2, c.angle, {}, Vector3::Forward, true, false)});
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->mesh->TriangleCount(), c.triangles) << c.angle;
    EXPECT_TRUE(test::Near(drawn[0]->mesh->Vertices().back().position, Turned({0, 0, 2}, c.end))) << c.angle;
  }
}

TEST_F(Warnings, LieWhereTheirShapesDoUnlessHiddenBeyondTheWalls) {
  const auto drawn = Draw({Shape::GetAttackAreaRectangle(2, 0.5f, {1, 7, 1}, Vector3::Right, true, true),
                           Shape::GetAttackAreaCircle(1, {11, 0, 0}, Vector3::Forward, true, true),
                           Shape::GetAttackAreaCircle(1, {12, 0, 0}, Vector3::Forward, true, false)});
  // Both circles lie beyond the wall at 10, but only the first asks to be hidden there.
  ASSERT_EQ(drawn.size(), 2u);
  const Vector3 frontLeft = drawn[0]->mesh->Vertices()[1].position;
  // From its centre (1, 1) the rectangle reaches 2 ahead along +x and 0.5 to the left, which is
  // +z. The shape's height of 7 is ignored in favour of 0.25.
  EXPECT_TRUE(test::Near(drawn[0]->GetNode().TransformPoint(frontLeft), {3, 0.25f, 1.5f}));
  EXPECT_TRUE(test::Near(drawn[1]->GetNode().Position(), {12, 0.25f, 0}));
  EXPECT_TRUE(Draw({}).empty());
}

}  // namespace
}  // namespace field
