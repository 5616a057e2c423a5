#pragma once

#include <array>

#include "data/master/rows/table_list.h"
#include "field/combat/combat_types.h"

namespace data {
class IFieldCharacterData;
}

namespace field {

/// The orbs that circle a hero or an ally on one or two rings, and hit whatever they touch. That character's
/// controller owns it. Balls are only ever added.
class FieldElementBallController final : public Component {
 public:
  static constexpr float BallHeight = 1.5f;

  static Ref<FieldElementBallController> Create(Ref<FieldCharacterController> owner);

  void Init(Ref<FieldCharacterController> owner);
  /// Turns the rings.
  void OnUpdate(float delta);
  /// Takes over the speed of the owner's skills, and one new ball at most.
  void UpdateParam(const IFieldCharacterData& data);
  void ChangeSpeed(const IFieldCharacterData& data);
  void TryGetAttackAreaList(AttackAreaList& areas);
  void Destroy() { GetNode().Destroy(); }

 private:
  struct BallKind;

  struct FieldElementBall {
    Ref<Node> node;
    std::shared_ptr<FieldAttackArea> area;
  };

  struct Ring {
    Ring() = default;
    Ring(std::string name, Node& parent, float distance);

    void Turn(float degrees) const;
    /// Spreads the balls evenly, the first straight ahead.
    void LayOut() const;

    Ref<Node> rotationObject;
    Ref<Node> attachObject;
    float distance = 0;
    std::vector<FieldElementBall> balls;
  };

  static constexpr std::size_t KindCount = 5;
  static const std::array<BallKind, KindCount> Kinds;

  void EachFrame() override;
  void UpdateBallCount(const IFieldCharacterData& data);
  void AddBall(const BallKind& kind);

  Ring inner, outer;
  /// In the order in which the balls were added.
  AttackAreaList attackAreas;
  RowPtr<MasterGameParameter> masterGameParameter;
  /// The number of speed skills.
  float gear = 0;
  /// The owner's skills of each kind, as last seen.
  std::array<int, KindCount> skillCounts{};
  Ref<Node> followTarget;
  Ref<FieldCharacterController> ownerController;
};

}  // namespace field
