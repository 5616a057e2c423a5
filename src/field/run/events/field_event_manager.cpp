/*
 * Takes the level's events from waiting to firing. SetUp sorts them into lists by what they wait
 * for; waves, battles, enemy HP and collisions move them on through StartPhase and Trigger.
 * Trigger puts an event in `cachedFieldEvents`, or in `waitDelayEvents` until its delay is over.
 * Only OnUpdate fires them, in batches from the back of the cache, and it starts no batch while
 * the current event's routine is still running. While `allowsEvent` is false, updates and
 * notifications are ignored.
 */
#include "field/run/events/field_event_manager.h"

#include <algorithm>
#include <limits>

#include "data/rules/run/local_logic_field_info.h"
#include "engine/physics/physics.h"
#include "field/run/events/field_custom_event.h"
#include "field/run/events/field_next_floor_point.h"
#include "field/run/events/field_shrines.h"
#include "field/run/events/field_spawn_enemy_point.h"
#include "field/run/field_manager.h"
#include "field/run/manager_node.h"
#include "field/run/rosters/field_party_manager.h"
#include "frame/utility/walk_backwards.h"

namespace field {
namespace {

using Phase = FieldEventTriggerPhase;
using TriggerType = FieldEventTriggerType;

bool Holds(const std::vector<Ref<FieldEvent>>& events, const Ref<FieldEvent>& event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}

// Sorts the whole list again, so the latest call decides its direction. TakeBatch reads from the
// back: with `std::greater`, priorities 1, 5, 3 become 5, 3, 1 and 1 fires first. Among equal
// priorities the one added last fires first.
template <class Order>
void AddByPriority(std::vector<Ref<FieldEvent>>& events, Ref<FieldEvent> event, Order order) {
  // The comparison below dereferences both sides, so empty references have to go first.
  std::erase_if(events, [](const auto& listed) { return !listed; });
  events.push_back(event);
  std::stable_sort(events.begin(), events.end(),
                   [order](const auto& a, const auto& b) { return order(a->Priority(), b->Priority()); });
}

// Only a custom event with a collision trigger can repeat, because its entry stays in the
// collision list after it triggers.
bool IsRepeatable(const Ref<FieldEvent>& event) {
  const auto custom = event.As<FieldCustomEvent>();
  const TriggerType trigger = event->EventTriggerType();
  return custom && !custom->IsOneTime() &&
         (trigger == TriggerType::EnteredCollision || trigger == TriggerType::ExitedCollision);
}

}  // namespace

Ref<FieldEventManager> FieldEventManager::Create(Routine& initializer, FieldManager& fieldManager) {
  const auto manager = CreateManagerNode<FieldEventManager>("FieldEventManager", fieldManager.GetNode());
  initializer = manager->Init(fieldManager);
  return manager;
}

Routine FieldEventManager::Init(Ref<FieldManager> fieldManager) {
  fieldManagerRef = fieldManager;
  co_return;
}

Routine FieldEventManager::SetUp(Ref<FieldManager> fieldManager) {
  // Waits until the speaker's model is loaded before any event is armed.
  co_await conversation.Setup(fieldManager);
  for (const auto& event : FieldEvent::FindAll(FieldEventType::None)) {
    if (!IsEventCompleted(*event)) Arm(event);
  }
}

void FieldEventManager::Reset() {
  allowsEvent = false;
  // Not saved, so a conversation cut short by a reset can be chosen again.
  conversation.Clear(/*save=*/false);
  for (Events* events : {&changedWaveEvents, &completedBattleEvents, &waitEnteredCollisionEvents,
                         &waitExitedCollisionEvents, &waitDelayEvents, &cachedFieldEvents, &firedEvents}) {
    events->clear();
  }
  waitRemainingHpEventsLookup.clear();
  risingShrines.clear();
  currentEvent = nullptr;
  currentFireEvent = {};
}

void FieldEventManager::Destroy() {
  Reset();
  fieldManagerRef = nullptr;
  GetNode().Destroy();
}

bool FieldEventManager::IsEventCompleted(const FieldEvent& event) const {
  const auto info = [this] { return fieldManagerRef->LocalLogicFieldInfoData(); };
  switch (event.GetEventType()) {
    case FieldEventType::SpawnEnemy: return info()->IsBattleEventCompleted();
    case FieldEventType::Angel: return info()->IsAngelEventCompleted();
    case FieldEventType::Camp: return info()->IsCampEventCompleted();
    case FieldEventType::Devil: return info()->IsDevilEventCompleted();
    case FieldEventType::God: return info()->IsGodEventCompleted();
    // Next-floor and custom events have no completion record here, so SetUp arms them each time.
    default: return false;
  }
}

bool FieldEventManager::IsAlreadyStanbyOrRunning(Ref<FieldEvent> event) const {
  return Holds(firedEvents, event) || Holds(waitDelayEvents, event) || Holds(cachedFieldEvents, event);
}

void FieldEventManager::Arm(Ref<FieldEvent> event) {
  // An HP event skips its phase entirely. It waits under the enemy's unique id, and
  // OnTriggerPhaseStarted is not called for it.
  if (event->EventTriggerType() == TriggerType::EnemyRemainingHpRatio) {
    waitRemainingHpEventsLookup[event->EventTriggerTypeParameter1()].push_back(event);
    return;
  }
  switch (event->EventTriggerPhase()) {
    case Phase::EnteredField: StartPhase(event); break;
    case Phase::ChangedWave: changedWaveEvents.push_back(event); break;
    case Phase::CompletedBattle: completedBattleEvents.push_back(event); break;
  }
}

void FieldEventManager::StartPhase(Ref<FieldEvent> event) {
  event->OnTriggerPhaseStarted();
  switch (event->EventTriggerType()) {
    case TriggerType::Exist: Trigger(event); break;
    case TriggerType::EnteredCollision:
      waitEnteredCollisionEvents.push_back(event);
      // A shrine with a delay of 1 is watched for 1 + 0.75 = 1.75 seconds.
      if (event.As<FieldShrine>()) risingShrines.push_back({event, event->Delay() + FieldEvent::EventFadeDuration});
      break;
    case TriggerType::ExitedCollision: waitExitedCollisionEvents.push_back(event); break;
    case TriggerType::EnemyRemainingHpRatio: break;
  }
}

void FieldEventManager::WatchRisingShrines(float delta) {
  bool hasRisen = false;
  for (auto& rising : risingShrines) {
    rising.secondsLeft -= delta;
    hasRisen = hasRisen || rising.secondsLeft <= 0;
  }
  if (!hasRisen) return;
  std::erase_if(risingShrines, [](const RisingShrine& rising) { return rising.secondsLeft <= 0; });
  // A hero who already stands in range gets detected once the shrine has risen. Several shrines
  // that finish in one update share a single call.
  if (fieldManagerRef && fieldManagerRef->PartyManager())
    fieldManagerRef->PartyManager()->DetectPlayerCollisionsAlreadyInRange();
}

void FieldEventManager::Trigger(Ref<FieldEvent> event) {
  event->OnTriggerTypeStarted();
  if (event->IsDelayTimeOver()) {
    AddByPriority(cachedFieldEvents, event, std::greater());
  } else {
    waitDelayEvents.push_back(event);
  }
}

void FieldEventManager::OnWaveChanged(int currentWave) {
  if (!allowsEvent) return;
  WalkBackwards(changedWaveEvents, [&](Ref<FieldEvent> event) {
    // The wave must match exactly; an event for wave 3 stays listed through all the others.
    if (event->EventTriggerPhaseParameter() != currentWave) return;
    StartPhase(event);
    // `event` is the lambda's own copy, so it keeps its value while the list's elements shift.
    std::erase(changedWaveEvents, event);
  });
}

void FieldEventManager::OnBattleCompleted() {
  if (!allowsEvent) return;
  WalkBackwards(completedBattleEvents, [this](Ref<FieldEvent> event) { StartPhase(event); });
  completedBattleEvents.clear();
}

void FieldEventManager::OnEnemyHpChanged(int uniqueObjectId, float hpRemainingRatio) {
  const auto entry = waitRemainingHpEventsLookup.find(uniqueObjectId);
  if (!allowsEvent || entry == waitRemainingHpEventsLookup.end()) return;
  Events& watchers = entry->second;
  WalkBackwards(watchers, [&](Ref<FieldEvent> event) {
    // The limit itself triggers: with 0.5, a ratio of 0.6 is ignored and 0.5 passes.
    if (IsAlreadyStanbyOrRunning(event) || hpRemainingRatio > event->EventTriggerTypeParameter2()) return;
    Trigger(event);
    std::erase(watchers, event);
  });
  // `watchers` refers into this entry, so the entry may be erased only after its last use.
  if (watchers.empty()) waitRemainingHpEventsLookup.erase(entry);
}

void FieldEventManager::StoreCollision(Ref<Collider> collider, const Events& waiting) {
  if (!allowsEvent || !collider) return;
  const auto event = collider->GetComponent<FieldEvent>();
  // Triggering doesn't take the event off the waiting list, so the last test is what keeps a
  // second contact from queueing it twice.
  if (event && Holds(waiting, event) && !IsAlreadyStanbyOrRunning(event)) Trigger(event);
}

// Takes the shortest remaining delay off all of them and so keeps their spacing: 2 and 3.5 become
// 0 and 1.5. The first is then cached by the next CountDownDelays. With no waiting events the
// second walk has nothing to change.
void FieldEventManager::ShortenWaitingEventsDelayTime() {
  float shortest = std::numeric_limits<float>::max();
  WalkBackwards(waitDelayEvents,
                [&](Ref<FieldEvent> event) { shortest = std::min(shortest, event->GetDelayTimeRemaining()); });
  WalkBackwards(waitDelayEvents, [&](Ref<FieldEvent> event) { event->ReduceDelayTime(shortest); });
}

void FieldEventManager::OnUpdate(float delta) {
  if (!allowsEvent) return;
  WatchRisingShrines(delta);
  // Runs even while an event's routine is busy. An event whose delay ends here can still fire in
  // this same update.
  CountDownDelays(delta);
  if (currentFireEvent.IsRunning()) StepCurrentEvent();
  // Checked again after the step, so a routine that has just finished lets the next batch start
  // without losing a frame.
  if (currentFireEvent.IsRunning()) return;

  // The batch is complete before its first event fires; whatever gets triggered by firing waits
  // for a later update.
  for (const auto& event : TakeBatch()) {
    if (!event) continue;
    if (IsRepeatable(event)) {
      // Gives the next trigger the full delay again. Since the event is not put in `firedEvents`,
      // it can be triggered anew.
      event->ResetDelayTime();
    } else {
      // Listed before it fires, so a collision reported during the firing is already refused. It
      // stays listed until Reset.
      firedEvents.push_back(event);
    }
    FireEvent(event);
  }
}

void FieldEventManager::CountDownDelays(float delta) {
  WalkBackwards(waitDelayEvents, [&](Ref<FieldEvent> event) {
    event->ReduceDelayTime(delta);
    if (!event->IsDelayTimeOver()) return;
    // After a delay the largest priority fires first; without one, the smallest.
    AddByPriority(cachedFieldEvents, event, std::less());
    std::erase(waitDelayEvents, event);
  });
}

FieldEventManager::Events FieldEventManager::TakeBatch() {
  Events batch;
  while (!cachedFieldEvents.empty()) {
    const Ref<FieldEvent> event = batch.emplace_back(cachedFieldEvents.back());
    cachedFieldEvents.pop_back();
    // An exclusive event closes the batch but belongs to it: of A, exclusive B and C, the batch is
    // A and B, and C stays cached.
    if (event && event->IsExclusive()) break;
  }
  return batch;
}

void FieldEventManager::FireEvent(Ref<FieldEvent> event) {
  event->OnEventFired();
  // Set before the step below, which may finish the routine at once and needs the event for
  // OnEventComplete.
  currentEvent = event;
  currentFireEvent = Perform(event);
  StepCurrentEvent();
}

void FieldEventManager::StepCurrentEvent() {
  if (currentFireEvent.Step()) return;
  if (currentEvent) currentEvent->OnEventComplete();
  currentEvent = nullptr;
  currentFireEvent = {};
}

Routine FieldEventManager::Perform(Ref<FieldEvent> event) {
  switch (event->GetEventType()) {
    case FieldEventType::NextFloor:
      fieldManagerRef->GoNextFloor(*event.As<FieldNextFloorPoint>());
      // Keeps the routine unfinished for now, so OnEventComplete comes with a later step and not
      // within FireEvent.
      co_await NextFrame();
      break;
    case FieldEventType::SpawnEnemy: fieldManagerRef->SpawnEnemies(event.As<FieldSpawnEnemyPoint>()); break;
    case FieldEventType::Angel: fieldManagerRef->Angel(); break;
    case FieldEventType::Camp: fieldManagerRef->Camp(); break;
    case FieldEventType::Devil: fieldManagerRef->Devil(); break;
    case FieldEventType::God: fieldManagerRef->God(); break;
    // A custom event has already done its work in OnEventFired.
    default: break;
  }
}

}  // namespace field
