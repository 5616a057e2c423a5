/*
 * Builds the balls that circle one character, turns their two rings and reports their attack
 * areas. Create makes the node and calls Init, which must come before any update because it loads
 * the parameters and rings that the other methods use. From then on EachFrame moves the whole to
 * the body, OnUpdate turns the rings, and UpdateParam compares skill counts with the stored ones
 * to add a ball. Each ball's area sits both in its ring and in attackAreas, so refreshing it
 * through the ring also refreshes the list handed out.
 */
#include "field/combat/areas/field_element_ball_controller.h"

#include "data/master/ids/hit_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/hits.h"
#include "data/master/rows/skills.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/scene/template.h"
#include "field/combat/actions/field_character_action_director.h"
#include "field/combat/areas/field_attack_area.h"
#include "field/combat/characters/field_character_controller.h"
#include "frame/effects/effect_pools.h"

namespace field {
namespace {

using Skill = MasterSkillCategorySpecial;
using Condition = FieldCharacterStatusCondition;
using Data = IFieldCharacterData;

/// A ball shows a copy of the pooled effect, since it never gives it back.
Ref<Node> MakeBallNode(int masterEffectId, Ref<Node> parent) {
  // ReleaseBattleEffect hands an object out of the pool and Retain takes it back, so the pooled
  // one is out only while it is being copied.
  const Ref<EffectObject> pooled = EffectPools::Instance()->ReleaseBattleEffect(masterEffectId);
  // Without an effect the ball is an empty node, which still has a place on the ring and so can
  // still hit.
  if (!pooled) return Node::Create("ElementBall", parent);
  const Ref<Node> copy = Clone(pooled->GetNode(), parent);
  EffectPools::Instance()->Retain(pooled);
  copy->ResetLocalPose();
  copy->SetActive(true);
  return copy;
}

}  // namespace

struct FieldElementBallController::BallKind {
  Skill skill;
  int masterEffectId;
  int masterHitId;
  Condition statusCondition;
  int (Data::*skillCount)() const;
};

// The index of a kind here is also its index in skillCounts, and UpdateBallCount tries the kinds
// in this order. The knockback ball alone has its own hit and inflicts no condition.
const std::array<FieldElementBallController::BallKind, FieldElementBallController::KindCount>
    FieldElementBallController::Kinds = {{
        {Skill::ElementBallFire, EffectId::ElementBallFire, HitId::ElementBall, Condition::SlipFire,
         &Data::AttackUniqueSkillsCountElementBallFire},
        {Skill::ElementBallFreeze, EffectId::ElementBallFreeze, HitId::ElementBall, Condition::SlipFreeze,
         &Data::AttackUniqueSkillsCountElementBallFreeze},
        {Skill::ElementBallThunder, EffectId::ElementBallThunder, HitId::ElementBall, Condition::SlipThunder,
         &Data::AttackUniqueSkillsCountElementBallThunder},
        {Skill::ElementBallPoison, EffectId::ElementBallPoison, HitId::ElementBall, Condition::SlipPoison,
         &Data::AttackUniqueSkillsCountElementBallPoison},
        {Skill::ElementBallKnockback, EffectId::ElementBallKnockback, HitId::KnockbackBall, Condition::None,
         &Data::AttackUniqueSkillsCountElementBallKnockback},
    }};

// Members are initialised in the order of their declaration, so rotationObject must stay declared
// before attachObject, which is created under it.
FieldElementBallController::Ring::Ring(std::string name, Node& parent, float distance)
    : rotationObject(Node::Create(std::move(name), parent)),
      attachObject(Node::Create("AttachPoint", rotationObject)),
      distance(distance) {}

void FieldElementBallController::Ring::Turn(float degrees) const {
  // Through the yaw, so that rounding cannot pile up in the rotation over a long run.
  const float yaw = rotationObject->LocalRotation().EulerAngles().y;
  rotationObject->SetLocalRotation(Quaternion::AngleAxis(yaw + degrees, Vector3::Up));
}

void FieldElementBallController::Ring::LayOut() const {
  for (std::size_t i = 0; i < balls.size(); ++i) {
    // Four balls stand at 0, 90, 180 and 270 degrees. AddBall lays the ring out again after each
    // new ball, so the older ones shift to close up. An empty ring never reaches the division.
    const float degrees = 360 / static_cast<float>(balls.size()) * static_cast<float>(i);
    balls[i].node->SetLocalPosition(Turned({0, BallHeight, distance}, degrees));
  }
}

Ref<FieldElementBallController> FieldElementBallController::Create(Ref<FieldCharacterController> owner) {
  const Node& body = owner->GetControlCharacter()->GetNode();
  // The node becomes a sibling of the body, not its child, so the body's own turning does not
  // swing the rings; EachFrame copies the position alone.
  const Ref<Node> node = Node::Create("ElementBallController", body.Parent());
  node->SetPosition(body.Position());
  node->SetRotation(Quaternion::Identity);
  const auto controller = node->AddComponent<FieldElementBallController>();
  controller->Init(owner);
  return controller;
}

void FieldElementBallController::Init(Ref<FieldCharacterController> owner) {
  ownerController = owner;
  masterGameParameter = MasterLoader::LoadGameParameter();
  followTarget = owner->GetControlCharacter()->GetNode();
  inner = Ring("ElementBallsInner", GetNode(), masterGameParameter->SkillElementBallInnerDistance);
  outer = Ring("ElementBallsOuter", GetNode(), masterGameParameter->SkillElementBallOuterDistance);

  const Data& data = *owner->ControlCharacterData();
  ChangeSpeed(data);
  // Storing the counts now keeps the first UpdateParam from adding balls for skills the owner
  // already had; those balls come from ElementBalls below.
  for (std::size_t i = 0; i < KindCount; ++i) skillCounts[i] = (data.*Kinds[i].skillCount)();
  for (const int code : data.ElementBalls()) {
    // A code that matches no kind is skipped.
    const auto kind = std::ranges::find(Kinds, static_cast<Skill>(code), &BallKind::skill);
    if (kind != Kinds.end()) AddBall(*kind);
  }
}

void FieldElementBallController::AddBall(const BallKind& kind) {
  const auto area = std::make_shared<FieldAttackArea>(ownerController, MasterLoader::RequireHit(kind.masterHitId),
                                                      kind.statusCondition);
  area->AssingUniqueHitId(FieldCharacterActionDirector::PublishUniqueHitId());
  // The inner ring fills first and the outer one takes all the rest: with an inner count of 3, the
  // fourth ball and those after it go outside.
  Ring& ring = std::ssize(inner.balls) < masterGameParameter->SkillElementBallInnerCount ? inner : outer;
  ring.balls.push_back({MakeBallNode(kind.masterEffectId, ring.attachObject), area});
  ring.LayOut();
  attackAreas.push_back(area);
}

void FieldElementBallController::EachFrame() {
  if (followTarget) GetNode().SetPosition(followTarget->Position());
}

void FieldElementBallController::OnUpdate(float delta) {
  if (gear < 0) return;
  const MasterGameParameter& game = *masterGameParameter;
  // Degrees for this step. One speed skill gives the plain speed and each further one adds to it:
  // with a speed of 90 and an addition of 30, gear 3 turns 150 degrees per unit of delta.
  const float step = (game.SkillElementBallSpeed + (gear - 1) * game.SkillElementBallAdditionalSpeed) * delta;
  // The distance travelled is angle times radius, so with rings at 2 and 4 a step of 10 degrees
  // here becomes -5 outside. The outer distance must not be 0.
  inner.Turn(step);
  // The other way round, with its balls as fast as the inner ones.
  outer.Turn(-step * inner.distance / outer.distance);
}

void FieldElementBallController::UpdateParam(const IFieldCharacterData& data) {
  ChangeSpeed(data);
  UpdateBallCount(data);
}

void FieldElementBallController::ChangeSpeed(const IFieldCharacterData& data) {
  gear = static_cast<float>(data.AttackUniqueSkillsCountElementBallSpeed());
}

void FieldElementBallController::UpdateBallCount(const IFieldCharacterData& data) {
  for (std::size_t i = 0; i < KindCount; ++i) {
    const int count = (data.*Kinds[i].skillCount)();
    // Returning at the first change leaves the later kinds' stored counts untouched, so their
    // change is still seen next time. If fire and thunder both rise by one, this call adds the
    // fire ball and the next call the thunder ball.
    if (std::exchange(skillCounts[i], count) != count) return AddBall(Kinds[i]);
  }
}

void FieldElementBallController::TryGetAttackAreaList(AttackAreaList& areas) {
  const Vector3 ownerPosition = ownerController->GetControlCharacterPosition();
  for (const Ring* ring : {&inner, &outer}) {
    for (const auto& [node, area] : ring->balls) {
      const Vector3 position = node->Position();
      // Flattened, so that the height of the ball above the owner does not tilt the direction.
      const Vector3 outward = (position - ownerPosition).WithY(0).Normalized();
      auto shape = FieldAttackAreaShape::GetAttackAreaShapeByCenterPosition(
          *area->GetHitData(), position, outward, /*isEnemyArea=*/false, /*hiddenOutsideWall=*/false);
      // Hit row and condition are passed back unchanged; just the shape and direction are new. The
      // areas are shared, so lists filled by earlier calls see the new values too.
      area->SetData(std::move(shape), ownerController, area->GetHitData(), outward, area->GetHitStatusCondition(),
                    /*melee=*/false);
    }
  }
  areas.insert(areas.end(), attackAreas.begin(), attackAreas.end());
}

}  // namespace field
