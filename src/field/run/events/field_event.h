#pragma once

#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "frame/vocabulary.h"

namespace field {

enum class FieldEventType { NextFloor, SpawnEnemy, Angel, Camp, Devil, God, CustomEvent, None = 999999 };

/// When an event starts to watch for its trigger.
enum class FieldEventTriggerPhase { EnteredField, ChangedWave, CompletedBattle };
ENUM_NAMES(FieldEventTriggerPhase, EnteredField, ChangedWave, CompletedBattle)

enum class FieldEventTriggerType { Exist, EnteredCollision, ExitedCollision, EnemyRemainingHpRatio };
ENUM_NAMES(FieldEventTriggerType, Exist, EnteredCollision, ExitedCollision, EnemyRemainingHpRatio)

/// What must reach `triggerScore` for a spawn point's enemies to come.
enum class FieldEventTriggerScoreType { None, FloorScore, StageScore, EnemyLevel };
ENUM_NAMES(FieldEventTriggerScoreType, None, FloorScore, StageScore, EnemyLevel)

/// A marker in a level for something that happens there. `FieldEventManager` takes each through its phase, its trigger
/// and its delay, and then fires it.
class FieldEvent : public Component {
 public:
  static constexpr std::string_view Tag = "FieldEvent";
  static constexpr float EventFadeDuration = 0.75f;

  /// The events on active, tagged nodes, from the last node to the first. `None` stands for every kind.
  static std::vector<Ref<FieldEvent>> FindAll(FieldEventType findType);

  FieldEventTriggerPhase EventTriggerPhase() const { return eventTriggerPhase; }
  void ChangeEventTriggerPhase(FieldEventTriggerPhase phase) { eventTriggerPhase = phase; }
  /// The wave, for `ChangedWave`.
  int EventTriggerPhaseParameter() const { return eventTriggerPhaseParameter; }
  FieldEventTriggerType EventTriggerType() const { return eventTriggerType; }
  /// The watched enemy's unique id, for `EnemyRemainingHpRatio`.
  int EventTriggerTypeParameter1() const { return eventTriggerTypeParameter1; }
  /// The share of its HP at or below which the event triggers.
  float EventTriggerTypeParameter2() const { return eventTriggerTypeParameter2; }
  FieldEventTriggerScoreType TriggerScoreType() const { return triggerScoreType; }
  int TriggerScore() const { return triggerScore; }
  int Priority() const { return priority; }
  /// Whether it is the last to fire in its frame.
  bool IsExclusive() const { return isExclusive; }

  float Delay() const { return delay; }
  void ResetDelayTime() { remainDelay = delay; }
  bool IsDelayTimeOver() const { return remainDelay <= 0; }
  void ReduceDelayTime(float delta) { remainDelay -= delta; }
  float GetDelayTimeRemaining() const { return remainDelay; }

  virtual FieldEventType GetEventType() const = 0;
  virtual void OnAwake() {}
  virtual void OnTriggerPhaseStarted() {}
  virtual void OnTriggerTypeStarted() {}
  virtual void OnEventFired() {}
  virtual void OnEventComplete() {}

 protected:
  template <class Event>
  static std::vector<Ref<Event>> FindAllOf() {
    std::vector<Ref<Event>> found;
    for (const Ref<FieldEvent>& event : FindAll(Event::Type)) found.push_back(event.As<Event>());
    return found;
  }

  template <class Event>
  static Ref<Event> FindFirstOf() {
    const auto found = FindAllOf<Event>();
    return found.empty() ? nullptr : found.front();
  }

 private:
  void WhenCreated() override;

  FieldEventTriggerPhase eventTriggerPhase = FieldEventTriggerPhase::EnteredField;
  int eventTriggerPhaseParameter = 0;
  FieldEventTriggerType eventTriggerType = FieldEventTriggerType::Exist;
  int eventTriggerTypeParameter1 = 0;
  float eventTriggerTypeParameter2 = 0;
  FieldEventTriggerScoreType triggerScoreType = FieldEventTriggerScoreType::None;
  int triggerScore = 0;
  int priority = 0;
  bool isExclusive = false;
  float delay = 0;
  FIELDS(eventTriggerPhase, eventTriggerPhaseParameter, eventTriggerType, eventTriggerTypeParameter1,
         eventTriggerTypeParameter2, triggerScoreType, triggerScore, priority, isExclusive, delay)

  float remainDelay = 0;
};

}  // namespace field
