#pragma once

#include <map>
#include <vector>

#include "field/run/events/field_conversation.h"

namespace engine {
class Collider;
}

namespace field {

class FieldEvent;
class FieldManager;

/// Takes a floor's events from their phase through their trigger and delay to their firing. Notifications only move
/// events between its lists, and are dropped until events are allowed; the firing is left to `OnUpdate`.
class FieldEventManager final : public Component {
 public:
  static Ref<FieldEventManager> Create(Routine& initializer, FieldManager& fieldManager);

  /// Prepares the floor's conversation, and arms the events that the run has not yet completed.
  Routine SetUp(Ref<FieldManager> fieldManager);
  void AllowEvent() { allowsEvent = true; }
  void DenyEvent() { allowsEvent = false; }
  void OnUpdate(float delta);
  void Reset();
  void Destroy();

  // Events keep no clock and no saved state of their own.
  void Save() {}
  void Pause() {}
  void Resume() {}
  void ChangeGameSpeed(float /*speed*/) {}

  void OnWaveChanged(int currentWave);
  void OnBattleCompleted();
  void OnEnemyHpChanged(int uniqueObjectId, float hpRemainingRatio);
  void StoreEnteredCollisionEvent(Ref<Collider> collider) { StoreCollision(collider, waitEnteredCollisionEvents); }
  void StoreExitedCollisionEvent(Ref<Collider> collider) { StoreCollision(collider, waitExitedCollisionEvents); }
  /// Makes the next delayed event ready at once; the others keep their spacing.
  void ShortenWaitingEventsDelayTime();

  /// By the run's record of this floor.
  bool IsEventCompleted(const FieldEvent& event) const;
  /// Whether it is delayed, ready or fired.
  bool IsAlreadyStanbyOrRunning(Ref<FieldEvent> event) const;

  FieldConversation& Conversation() { return conversation; }

 private:
  using Events = std::vector<Ref<FieldEvent>>;

  Routine Init(Ref<FieldManager> fieldManager);
  void Arm(Ref<FieldEvent> event);
  void StartPhase(Ref<FieldEvent> event);
  void StoreCollision(Ref<Collider> collider, const Events& waiting);
  void Trigger(Ref<FieldEvent> event);
  void WatchRisingShrines(float delta);
  void CountDownDelays(float delta);
  Events TakeBatch();
  void FireEvent(Ref<FieldEvent> event);
  Routine Perform(Ref<FieldEvent> event);
  void StepCurrentEvent();

  Ref<FieldManager> fieldManagerRef;
  FieldConversation conversation;
  bool allowsEvent = false;

  Events changedWaveEvents;
  Events completedBattleEvents;
  Events waitEnteredCollisionEvents;
  Events waitExitedCollisionEvents;
  /// By the watched enemy's unique id.
  std::map<int, Events> waitRemainingHpEventsLookup;
  Events waitDelayEvents;
  /// Ready to fire, from the last to the first.
  Events cachedFieldEvents;
  Events firedEvents;
  /// A shrine rises from nothing, so a hero who stands where it rises never comes into it; once it has risen, the hero
  /// counts as coming in wherever he stands.
  struct RisingShrine {
    Ref<FieldEvent> shrine;
    float secondsLeft;
  };
  std::vector<RisingShrine> risingShrines;

  Ref<FieldEvent> currentEvent;
  Routine currentFireEvent;
};

}  // namespace field
