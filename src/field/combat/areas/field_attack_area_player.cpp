/*
 * Redraws the floor warnings from scratch on each update: the last objects are destroyed, then one
 * template instance is spawned and sized for each shape to be shown. Init has to finish first,
 * because the template must be loaded and floorParameter is set only after that wait. The two
 * lists hold the live warnings between updates, and PushAll empties both.
 */
#include "field/combat/areas/field_attack_area_player.h"

#include "engine/core/pending.h"
#include "field/combat/areas/field_attack_area_object.h"
#include "field/combat/areas/field_attack_area_shape.h"
#include "field/run/field_floor_parameter.h"
#include "frame/resources/resource_preloader.h"

namespace field {
namespace {

// An absolute height that replaces the shape's own, so warnings from attacks at different heights
// lie in one plane.
constexpr float WarningHeight = 0.25f;
const std::string TemplateAddress(FieldAttackAreaObject::AttackAreaResourcePath);

}  // namespace

Routine FieldAttackAreaPlayer::Init(Ref<Node> parent, std::shared_ptr<const FieldFloorParameter> inFloorParameter) {
  areaParentObject = Node::Create("FieldAttackAreas", parent);
  const Pending<bool> preloaded;
  ResourcePreloader::Instance()->Preload<Node>(TemplateAddress, preloaded, ResourceManagedLevel::InBattle);
  co_await preloaded;
  floorParameter = std::move(inFloorParameter);
}

void FieldAttackAreaPlayer::OnUpdate(const AttackShapeList& shapes) {
  PushAll();
  for (const auto& shape : shapes) {
    // Only the centre is tested, so a shape that merely overlaps the wall still shows. Without the
    // flag the floor is not consulted.
    if (!shape->HiddenIfOutsideWall() || floorParameter->IsIn(shape->GetPosition())) Draw(*shape);
  }
}

void FieldAttackAreaPlayer::Draw(const FieldAttackAreaShape& shape) {
  const Ref<Node> node = ResourcePreloader::Instance()->Instantiate(TemplateAddress, areaParentObject);
  if (!node) return;
  const auto warning = node->AddComponent<FieldAttackAreaObject>();
  const bool isEnemy = shape.IsEnemyAttackArea();
  switch (shape.Type()) {
    case FieldAttackAreaShapeType::Circle:
      // The casts rely on Type(), which each shape class fixes in its constructor.
      warning->SettingCircle(FieldAttackAreaCircle::Angle(), static_cast<const FieldAttackAreaCircle&>(shape).Radius(),
                             isEnemy);
      circleArea.push_back(warning);
      break;
    case FieldAttackAreaShapeType::Pie: {
      const auto& pie = static_cast<const FieldAttackAreaPie&>(shape);
      warning->SettingCircle(pie.DegreeAngle(), pie.Radius(), isEnemy);
      circleArea.push_back(warning);
      break;
    }
    case FieldAttackAreaShapeType::Rectangle: {
      const auto& rectangle = static_cast<const FieldAttackAreaRectangle&>(shape);
      warning->SettingRect(rectangle.HalfLength(), rectangle.HalfWidth(), isEnemy);
      rectArea.push_back(warning);
      break;
    }
  }
  node->SetLocalScale(Vector3::One);
  // A full circle looks the same at every heading, so its direction is not needed.
  node->SetRotation(shape.Type() == FieldAttackAreaShapeType::Circle ? Quaternion::Identity : shape.GetRotation());
  node->SetPosition(shape.GetPositionOverwriteY(WarningHeight));
  warning->Appear();
}

void FieldAttackAreaPlayer::PushAll() {
  for (auto* warnings : {&rectArea, &circleArea}) {
    for (const auto& warning : *warnings) {
      // A warning that is already gone is skipped, and its entry is dropped by the clear below.
      if (!warning) continue;
      warning->Disappear();
      warning->GetNode().Destroy();
    }
    warnings->clear();
  }
}

void FieldAttackAreaPlayer::Destroy() {
  PushAll();
  if (areaParentObject) areaParentObject->Destroy();
  if (const auto preloader = ResourcePreloader::Instance()) preloader->Unload(TemplateAddress);
  DestroyComponent();
}

}  // namespace field
