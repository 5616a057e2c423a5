/*
 * Drives the elemental balls that circle a hero through their controller and reads the outcome
 * back as attack areas. The specials the hero has learned decide how many balls there are and of
 * which element. Tests create the controller themselves, because learning before or after Create
 * is part of the case; OnUpdate turns the rings, and UpdateParam takes up newly learned specials.
 */
#include "field/combat/areas/field_element_ball_controller.h"

#include "data/master/ids/hit_ids.h"
#include "engine/particles/particle_system.h"
#include "field/combat/actions/action_test.h"

namespace field {
namespace {

class ElementBalls : public ActionTest {
 protected:
  ElementBalls() {
    Define<MasterHit>(HitId::ElementBall);
    Define<MasterHit>(HitId::KnockbackBall);
    for (const int id : EffectId::ElementBallIds) DefineEffect(id);
  }

  AttackAreaList Areas() const {
    AttackAreaList areas;
    balls->TryGetAttackAreaList(areas);
    return areas;
  }

  Ref<FieldElementBallController> balls;
};

TEST_F(ElementBalls, FillTheInnerRingFirstAndTheRingsTurnAgainstEachOther) {
  for (int i = 0; i < 13; ++i) LearnSpecial("ElementBallFire");
  for (int i = 0; i < 2; ++i) LearnSpecial("ElementBallSpeed");
  balls = FieldElementBallController::Create(hero);
  const Vector3 owner{3, 0, 0};
  hero.GetControlCharacter()->MoveOffset(owner);
  for (int i = 0; i < 4; ++i) balls->OnUpdate(0.25f);
  RunFrames(2);

  const auto areas = Areas();
  ASSERT_EQ(areas.size(), 13u);
  EXPECT_TRUE(test::Near(areas[0]->ShapeData()->GetPosition(), owner + Turned({0, 1.5f, 2.5f}, 130)));
  // Ball 12 is the first of the outer ring, 4.5 from the owner instead of 2.5, and its negative
  // angle shows the turn against the inner ring.
  EXPECT_TRUE(test::Near(areas[12]->ShapeData()->GetPosition(), owner + Turned({0, 1.5f, 4.5f}, -72.222f)));
  EXPECT_EQ(Heading(areas[1]->GetHitDirection()), 160);
  EXPECT_GT(balls->GetComponentInChildren<ParticleSystem>()->ParticleCount(), 0);
}

TEST_F(ElementBalls, EachRefreshAddsOneBallWithAnIdForLife) {
  balls = FieldElementBallController::Create(hero);
  LearnSpecial("ElementBallThunder");
  LearnSpecial("ElementBallFire");
  // The third refresh finds nothing left to add.
  for (const std::size_t expected : {1, 2, 2}) {
    balls->UpdateParam(*hero.ControlCharacterData());
    ASSERT_EQ(Areas().size(), expected);
  }
  const auto areas = Areas();
  // Fire comes first although Thunder was learned first.
  EXPECT_EQ(areas[0]->GetHitStatusCondition(), FieldCharacterStatusCondition::SlipFire);
  EXPECT_EQ(areas[1]->GetHitStatusCondition(), FieldCharacterStatusCondition::SlipThunder);
  EXPECT_EQ(areas[1]->GetUniqueHitId(), 1);
  EXPECT_EQ(Heading(areas[1]->GetHitDirection()), 180);
}

}  // namespace
}  // namespace field
