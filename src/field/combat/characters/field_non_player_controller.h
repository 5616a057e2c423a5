#pragma once

#include "field/combat/characters/field_character_controller.h"
#include "field/combat/characters/field_non_player_ai_controller.h"

namespace field {

/// Drives an ally or an enemy by its current AI row, which says how it moves, whom it targets and when it acts.
class FieldNonPlayerController : public FieldCharacterController {
 public:
  using FieldCharacterController::FieldCharacterController;

  // Among equals the later one in the list is taken.
  virtual Ref<FieldCharacter> SearchTargetAtRandom(const CharacterList& units) const;
  Ref<FieldCharacter> SearchNearlyTarget(const CharacterList& units) const;
  Ref<FieldCharacter> SearchFarlyTarget(const CharacterList& units) const;
  Ref<FieldCharacter> SearchMinHpTarget(const CharacterList& units) const;
  Ref<FieldCharacter> SearchMaxHpTarget(const CharacterList& units) const;

  /// Walks there, or warps if the AI does.
  void MoveTo(Vector3 point);
  /// Angles are degrees from the world's forward direction.
  void MoveToRandom(Vector3 origin, float rotMin, float rotMax, float distanceMin, float distanceMax);
  bool IsArrived() const;
  /// A walkable point `distance` from `source`, `angle` degrees to either side of `direction`.
  std::optional<Vector3> SamplePosition(Vector3 source, Vector3 direction, float distance, float angle, int mask) const;
  /// A walkable point anywhere on the circle about `source`, tried every `angleSpan` degrees from a random start.
  std::optional<Vector3> FindSamplePosition(Vector3 source, float distance, float angleSpan, int mask) const;

  /// Rolls the AI's chance to act, and plays its sequence or gives the target up.
  void Attack();

 protected:
  /// None of an empty list.
  static Ref<FieldCharacter> DrawOneOf(const CharacterList& units);

  void OnCurrentActionStart(const MasterAction& action) override;
  void OnUpdateState(float delta, const CharacterList& units) override;
  void SearchTarget(const CharacterList& units) override;

  FieldNonPlayerAiController fieldNonPlayerAiController;
  float attackWaitTime = 0;

 private:
  const FieldNonPlayerAiController& Ai() const { return fieldNonPlayerAiController; }

  void Decide(float delta, const CharacterList& units);
  void ReturnToIdle();
  void OnAttackCompleted();

  // The movement modes (field_non_player_movement.cpp) answer whether it is time to act.
  bool UpdateMovement(float delta);
  bool Patrol(float delta, Vector3 origin);
  bool Track(float delta);
  bool PatrolThenTrack(float delta);
  bool Stand(float delta);
  void UpdatePatrolLeg(float delta, Vector3 origin);
  Vector3 ChooseTrackingDestination() const;
  bool IsReadyToAct() const;
  bool MovesByWarp() const;
  bool CanStandAt(Vector3 point, int mask) const;

  float patrolWaitTime = 0;
  float targetingTimeRemaining = 0;
  float trackingTimeRemaining = 0;
  /// A patrol leg is under way.
  bool doPatrol = false;
  bool isPatrolTrackingTarget = false;
};

}  // namespace field
