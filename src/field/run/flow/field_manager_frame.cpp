/*
 * Drives one frame of the field and holds its pause state. OnUpdate lets a field switch go first,
 * then turns pause requests into pauses, then updates the managers in a fixed order. Pausing takes
 * two steps: a request flag is set at any time and takes effect at the next frame that may update,
 * while resuming acts at once. CanFieldUpdate is the common gate for updates, waiting offers and
 * player movement.
 */
#include "field/combat/battle/field_battle_manager.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/run/events/field_conversation.h"
#include "field/run/events/field_event_manager.h"
#include "field/run/field_camera_manager.h"
#include "field/run/field_manager.h"
#include "field/run/field_ui_controller.h"
#include "field/run/independent/field_independent_action_manager.h"
#include "field/run/rosters/field_enemy_manager.h"
#include "field/run/rosters/field_party_manager.h"
#include "field/run/worldui/field_object_ui_container.h"

namespace field {
namespace {

/// Skips those that do not exist.
template <class Visit, class... Manager>
void ForEachOf(Visit visit, const Ref<Manager>&... managers) {
  ((managers ? visit(*managers) : void()), ...);
}

}  // namespace

void FieldManager::OnUpdate() {
  if (fieldSwitcher.Step()) return;
  // This gate comes before the requests, so a request made while the field cannot update stays
  // pending until it can.
  if (!CanFieldUpdate()) return;
  ApplyPauseRequests();
  UpdateManagers();
}

void FieldManager::UpdateManagers() {
  const float delta = GetDeltaTime();
  // GetDeltaTime does not look at isPausedWithoutPlayer, so the player's state still advances at
  // normal speed here while everything below stands still.
  if (isPausedWithoutPlayer) return partyManager->OnUpdatePlayerState(delta);

  partyManager->OnUpdate(delta, *enemyManager);
  cameraManager->OnUpdate(delta, partyManager->GetPlayerCharacterPosition());
  enemyManager->OnUpdate(delta, *partyManager);
  eventManager->OnUpdate(delta);
  bulletManager->OnUpdate(delta);
  independentActionManager->OnUpdate(delta);
  battleManager->OnUpdate(delta);
  characterUIContainer->OnUpdate(delta);
  // Asked again because OnUpdate may just have applied a pause: the managers then still get this
  // one update with a delta of 0, but no offer may open.
  if (CanFieldUpdate()) ShowDueOffer();
  // Reading and clearing the flag in one step gives one checkpoint per frame, however many hits
  // landed in it.
  if (std::exchange(battleManager->hasDamagedAllyParty, false)) SaveHpCheckpoint();
}

float FieldManager::GetDeltaTime() const { return isPaused || isPausedByDebug ? 0 : Time::Delta() * gameSpeed; }

bool FieldManager::CanFieldUpdate() const {
  return fieldSwitcher.IsDone() && !isPaused && isFieldBegun && !isPausedByDebug;
}

bool FieldManager::CanConversationUpdate() const { return eventManager && eventManager->Conversation().IsUpdating(); }

bool FieldManager::CanConversationEnable() const { return eventManager && eventManager->Conversation().IsEnabled(); }

// A full pause replaces a pending request to pause without the player.
void FieldManager::Pause() {
  doPause = true;
  doPauseWithoutPlayer = false;
}

void FieldManager::ApplyPauseRequests() {
  if (std::exchange(doPause, false)) {
    doPauseWithoutPlayer = false;
    isPaused = true;
    PauseManagers(/*withPlayer=*/true);
  }
  if (std::exchange(doPauseWithoutPlayer, false)) {
    isPausedWithoutPlayer = true;
    PauseManagers(/*withPlayer=*/false);
  }
  if (std::exchange(doPauseByDebug, false)) {
    isPausedByDebug = true;
    PauseManagers(/*withPlayer=*/true);
  }
}

// Managers that do not exist are skipped. The camera and event managers are not told, since they
// stand still once UpdateManagers no longer reaches them.
void FieldManager::PauseManagers(bool withPlayer) {
  if (partyManager) withPlayer ? partyManager->Pause() : partyManager->PauseWithoutPlayer();
  ForEachOf([](auto& manager) { manager.Pause(); }, enemyManager, bulletManager, independentActionManager,
            battleManager, characterUIContainer, uiController);
}

void FieldManager::ResumeManagers() {
  ForEachOf([](auto& manager) { manager.Resume(); }, partyManager, enemyManager, bulletManager,
            independentActionManager, battleManager, characterUIContainer, uiController);
}

// Dropping the requests too means that a Pause followed by Resume before the next frame never
// takes effect.
void FieldManager::Resume() {
  doPause = doPauseWithoutPlayer = false;
  ResumeManagers();
  isPaused = isPausedWithoutPlayer = false;
}

// The managers stay paused if another pause still holds them.
void FieldManager::ResumeByDebug() {
  isPausedByDebug = doPauseByDebug = false;
  if (!isPaused && !isPausedWithoutPlayer) ResumeManagers();
}

void FieldManager::ChangeGameSpeed(float speed) {
  if (speed > 0) gameSpeed = speed;
  ForEachOf([speed](auto& manager) { manager.ChangeGameSpeed(speed); }, partyManager, enemyManager,
            independentActionManager, bulletManager, battleManager, characterUIContainer);
}

// Blocked input is turned into the end of the move, so that the hero does not keep walking on the
// last direction. Under isIgnoreMove the input is dropped without even that.
void FieldManager::MovePlayer(Vector2 direction, float power) {
  if (isIgnoreMove) return;
  if (!CanFieldUpdate() || CanConversationUpdate()) return MoveEndPlayer();
  partyManager->MoveInput({direction.x, direction.y, 0}, power);
}

void FieldManager::MoveEndPlayer() { partyManager->MoveInputEnd(); }

}  // namespace field
