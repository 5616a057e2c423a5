/*
 * Plays a run through touch input alone, by holding the on-screen stick and tapping what covers
 * it. Play is the main loop behind PlayFloors, PlayUntil and Fall: on each pass it looks for a
 * wipe, a new floor and a deadline, lets Act make one decision, and then runs a few frames. Act
 * answers screens first, and otherwise asks ChooseGoal for a place and steers along the path to
 * it. WalkTo, PushToward and ExpectCalm run loops of their own and answer no screens. They share
 * the stick with Play through isStickHeld, so a press and its release must go through Steer and
 * ReleaseStick.
 */
#include "playtest/autopilot.h"

#include <fmt/format.h>

#include "data/rules/run/local_logic_field.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "field/combat/areas/field_attack_area_shape.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/run/events/field_event_manager.h"
#include "field/run/events/field_landmark.h"
#include "field/run/events/field_next_floor_point.h"
#include "field/run/field_floor_parameter.h"
#include "field/run/field_manager.h"
#include "field/run/rosters/field_enemy_manager.h"
#include "field/run/rosters/field_party_manager.h"
#include "playtest/screen_view.h"

namespace playtest {

using namespace field;
using Kind = InputEvent::Kind;

namespace {

// In layout units, so it goes through LayoutToScreen before it is used as a pointer position.
constexpr Vector2 StickHome{360, 1000};
constexpr float StickReach = 70;
constexpr int BladeCategoryId = 1;
/// From the hero's centre to the enemy's rim.
constexpr float BladeReach = 1.4f, ShotReach = 6;
/// The room that the hero keeps between itself and a warning.
constexpr float Caution = 0.6f;
/// A newcomer sees a red zone under his feet this long after it reached him, and steps only just out of it; of the
/// red zones that reach him, he never sees this share, and fights on through the blow.
constexpr float NewcomerReactionSeconds = 1.0f, NewcomerCaution = 0.1f, NewcomerUnseenShare = 0.5f;
// Unwedge counts in decisions too, so a change here also changes how long the hero may stand
// stuck.
constexpr int FramesPerDecision = 3;

Ref<FieldManager> FindRun() { return World::FindComponent<FieldManager>(); }

bool IsWiped() { return !FindVisible("FieldContinueWindow").empty(); }

// A window that lies over the stick takes the hit in its place, which is how AnswerScreens notices
// that something wants an answer.
bool IsStickFree() {
  const auto hit = EventSystem::HitTest(LayoutToScreen(StickHome));
  return hit && hit->PathEndsWith("FieldInteractionPanel/TouchPanel");
}

/// The corners of the way there; empty when there is none.
std::vector<Vector3> PathBetween(Vector3 from, Vector3 goal) {
  // The first surface with ground within 1 of the start decides, even if its path turns out empty;
  // later surfaces are not tried.
  for (const auto& surface : NavMeshSurface::All()) {
    if (const auto start = surface->FindNearest(from, 1, NavAreaMask::Ground)) {
      return surface->FindPath(*start, goal.WithY(0), NavAreaMask::Ground);
    }
  }
  return {};
}

AttackShapeList Warnings(const FieldManager& run) {
  AttackShapeList warnings;
  run.EnemyManager()->GetAttackSignShapeDataList(warnings);
  return warnings;
}

bool IsWarned(const AttackShapeList& warnings, Vector3 place, float caution) {
  return std::ranges::any_of(warnings, [&](const auto& sign) { return sign->IsInArea(place, caution); });
}

/// The nearest walkable place that no warning reaches within `caution`; none when the hero stands there already.
std::optional<Vector3> Dodge(const FieldManager& run, Vector3 hero, float caution) {
  const auto warnings = Warnings(run);
  if (!IsWarned(warnings, hero, caution)) return std::nullopt;
  // Tries 12 directions on each of four rings, the nearest ring first, and checks only the place
  // itself, not the way to it. If all 48 places fail, the result is empty as well, and the hero
  // goes on with the fight.
  for (const float distance : {0.75f, 1.5f, 2.5f, 4.0f}) {
    for (float degrees = 0; degrees < 360; degrees += 30) {
      const Vector3 place = hero + Turned(Vector3::Right, degrees) * distance;
      if (!IsWarned(warnings, place, caution) && NavMesh::IsWalkable(place, NavAreaMask::Ground)) return place;
    }
  }
  return std::nullopt;
}

/// The living enemy nearest the hero.
Ref<FieldCharacter> NearestEnemy(const FieldManager& run, Vector3 hero) {
  Ref<FieldCharacter> nearest;
  for (const auto& enemy : run.EnemyManager()->Enemies()) {
    // The roster can hold empty entries and enemies already dead.
    if (!enemy || enemy->IsDead()) continue;
    if (!nearest || Distance(hero, enemy->Position()) < Distance(hero, nearest->Position())) nearest = enemy;
  }
  return nearest;
}

// Gives the enemy's place only while the hero is out of reach and the path still leads nearer. An
// empty result makes Act let go of the stick.
std::optional<Vector3> Approach(const FieldManager& run, Vector3 hero) {
  const auto nearest = NearestEnemy(run, hero);
  if (!nearest) return std::nullopt;

  const auto path = PathBetween(hero, nearest->Position());
  const float gap = Distance(hero, nearest->Position()) - nearest->GetHitCollisionSize();
  const bool shoots = run.LocalLogicFieldPartyData()->LocalLogicFieldHero()->MasterHeroCategoryId() != BladeCategoryId;
  // A shot also needs a way without corners: at a gap of 4, a shooter stops if the path has one
  // point, but walks on if it has three.
  const bool isInReach = gap < BladeReach || (shoots && gap < ShotReach && path.size() <= 1);
  // The path may end short of the enemy, and within 0.2 of that end there is nothing to gain by
  // walking.
  const bool canGetNearer = !path.empty() && Distance(hero, path.back()) > 0.2f;
  return !isInReach && canGetNearer ? std::optional(nearest->Position()) : std::nullopt;
}

/// Where the hero is hurt soonest: in a warning, or against the nearest enemy.
std::optional<Vector3> Harm(const FieldManager& run, Vector3 hero) {
  AttackShapeList warnings;
  run.EnemyManager()->GetAttackSignShapeDataList(warnings);
  if (!warnings.empty()) return warnings.front()->GetPosition();
  const auto nearest = NearestEnemy(run, hero);
  return nearest ? std::optional(nearest->Position()) : std::nullopt;
}

/// Where the hero and the living enemies stand.
std::string DescribeFight(const FieldManager& run) {
  const auto place = [](Vector3 at) { return fmt::format("({:.1f}, {:.1f})", at.x, at.z); };
  std::string text = "the hero is at " + place(run.PartyManager()->GetPlayerCharacterPosition());
  for (const auto& enemy : run.EnemyManager()->Enemies()) {
    if (enemy && !enemy->IsDead()) text += ", an enemy at " + place(enemy->Position());
  }
  return text;
}

std::optional<Vector3> FindShrine(const FieldManager& run) {
  using enum FieldEventType;
  // The order of the kinds is the order of the visits; a completed shrine is passed over, so the
  // search comes up empty once all are done.
  for (const auto kind : {Camp, Angel, Devil, God}) {
    for (const auto& shrine : FieldEvent::FindAll(kind)) {
      if (!run.EventManager()->IsEventCompleted(*shrine)) return shrine->GetNode().Position();
    }
  }
  return std::nullopt;
}

/// A landmark or a gate of the floor: characters too have points with names such as "Center".
Ref<Node> FindFloorObject(std::string_view name) {
  for (const auto& landmark : World::FindComponents<FieldLandmark>()) {
    if (landmark->GetNode().Name() == name) return landmark->GetNode();
  }
  for (const auto& gate : World::FindComponents<FieldNextFloorPoint>()) {
    if (gate->GetNode().Name() == name) return gate->GetNode();
  }
  throw std::runtime_error(fmt::format("the floor has no landmark or gate called {}", name));
}

// Picks the hardest open gate that is no harder than the limit: with 1 as the limit and gates of
// 0, 1 and 2, it takes the 1. A gate whose collider is missing or disabled does not count.
std::optional<Vector3> FindPortal(int hardest) {
  Ref<FieldNextFloorPoint> chosen;
  for (const auto& point : World::FindComponents<FieldNextFloorPoint>()) {
    const auto trigger = point->GetComponent<Collider>();
    if (!trigger || !trigger->IsEnabled() || static_cast<int>(point->NextFloorDifficulty()) > hardest) continue;
    if (!chosen || point->NextFloorDifficulty() > chosen->NextFloorDifficulty()) chosen = point;
  }
  return chosen ? std::optional(chosen->GetNode().Position()) : std::nullopt;
}

}  // namespace

// True only on screens that Act can deal with: a free stick, or one of the panels that
// AnswerScreens taps.
bool Autopilot::CanTakeOver() {
  const bool knowsTheScreen = IsStickFree() || !FindVisible("TouchBlockPanel").empty() ||
                              !FindVisible("FieldSkillSelectPanel").empty() ||
                              !FindVisible("BossDefeated/Banner").empty();
  return FindRun() && !IsWiped() && knowsTheScreen;
}

void Autopilot::PlayFloors(int count) {
  // The count is held against all portals taken so far, not those since this call. A wipe ends
  // this quietly, where PlayUntil throws.
  Play([this, count] { return portalsTaken >= count && FindRun() && FindRun()->CanFieldUpdate(); });
}

void Autopilot::PlayUntil(const std::function<bool()>& isDone, int last) {
  lastFloor = last;
  if (!Play(isDone)) throw std::runtime_error(fmt::format("the party was wiped on floor {}", floorNumber));
}

// Returns what isDone says at the end, so the condition is asked once more after the loop and must
// bear being asked when the run is gone.
bool Autopilot::Play(const std::function<bool()>& isDone) {
  player.WaitUntil([] { return static_cast<bool>(FindRun()); }, Player::DefaultPatience, "no run has begun");
  float deadline = 0;
  // The run may end under it, as when it takes over on a run's last screen.
  while (FindRun() && !isDone()) {
    if (IsWiped()) {
      fmt::print("wiped on floor {}\n", floorNumber);
      // Without a revival the loop ends here; after one, the floor gets its full time again.
      if (!rises || !Rise()) break;
      deadline = Time::Now() + SecondsPerFloor;
    }
    const int current = FindRun()->LocalLogicFieldInfoData()->GetCurrentFloorNumber();
    // The exchange stores the new floor and hands back the old one. From 0 to 1 is the first floor
    // seen and only starts the clock; from 1 to 2 also counts a portal.
    if (const int previous = std::exchange(floorNumber, current); previous != current) {
      if (previous > 0) {
        ++portalsTaken;
        // The deadline less SecondsPerFloor is the moment the clock was last started, which is the
        // revival if there was one on this floor.
        fmt::print("floor {} took {:.0f} s\n", previous, Time::Now() - (deadline - SecondsPerFloor));
      }
      deadline = Time::Now() + SecondsPerFloor;
    }
    if (lastFloor && current > *lastFloor) {
      ReleaseStick();
      throw std::runtime_error(fmt::format("the run has gone on to floor {}, past floor {}", current, *lastFloor));
    }
    if (Time::Now() > deadline) {
      throw std::runtime_error(fmt::format("stuck on floor {}: {}", floorNumber, DescribeFight(*FindRun())));
    }
    Act();
    player.Wait(FramesPerDecision * Player::FrameSeconds);
  }
  ReleaseStick();
  return isDone();
}

// Gets the party wiped on purpose: isCareless sends the hero into harm in ChooseGoal, and it stays
// set afterwards. The current floor is passed as the last, so going on to the next one is an
// error.
void Autopilot::Fall(float seconds) {
  isCareless = true;
  player.WaitUntil([] { return static_cast<bool>(FindRun()); }, Player::DefaultPatience, "no run has begun");
  const int floor = FindRun()->LocalLogicFieldInfoData()->GetCurrentFloorNumber();
  const float end = Time::Now() + seconds;
  // The time limit sits in the condition, as Play asks it on every pass.
  const auto hasFallen = [&] {
    if (Time::Now() > end) {
      throw std::runtime_error(
          fmt::format("the party still stands after {} s: {}", seconds, DescribeFight(*FindRun())));
    }
    return IsWiped();
  };
  PlayUntil(hasFallen, floor);
}

void Autopilot::WalkTo(std::string_view name) {
  constexpr float Arrived = 0.3f;
  const auto goal = FindFloorObject(name);
  const auto isThere = [&] {
    const auto run = FindRun();
    // A run that has ended counts as arrival. It is tested first, so the goal is not read once the
    // run is gone.
    return !run || Distance(run->PartyManager()->GetPlayerCharacterPosition(), goal->Position().WithY(0)) < Arrived;
  };
  const float deadline = Time::Now() + Player::DefaultPatience;
  while (!isThere()) {
    if (Time::Now() > deadline) throw std::runtime_error(fmt::format("the hero cannot walk to {}", name));
    const Vector3 hero = FindRun()->PartyManager()->GetPlayerCharacterPosition();
    const auto path = PathBetween(hero, goal->Position());
    // Skips corners that the hero has as good as reached: with corners 0.1 and 2 away, he heads
    // for the second. Without any such corner he goes straight for the goal.
    const auto corner =
        std::find_if(path.begin(), path.end(), [hero](Vector3 at) { return Distance(hero, at) > 0.15f; });
    Steer((corner == path.end() ? goal->Position() : *corner) - hero);
    player.Wait(FramesPerDecision * Player::FrameSeconds);
  }
  ReleaseStick();
}

void Autopilot::PushToward(std::string_view name, float seconds) {
  const auto goal = FindFloorObject(name);
  const auto run = FindRun();
  if (!run) throw std::runtime_error("no run is on");
  // The direction is set once and never corrected, and no path is sought, so the hero presses on
  // against whatever stands in between.
  Steer(goal->Position() - run->PartyManager()->GetPlayerCharacterPosition());
  const float end = Time::Now() + seconds;
  while (Time::Now() < end && FindRun() && FindRun()->CanFieldUpdate()) player.RunFrame();
  ReleaseStick();
}

// The hero stands still and is checked every frame with no margin, so a warning fails this only if
// it covers his very place.
void Autopilot::ExpectCalm(float seconds) {
  ReleaseStick();
  const float end = Time::Now() + seconds;
  while (Time::Now() < end) {
    const auto run = FindRun();
    if (!run) throw std::runtime_error("no run is on");
    AttackShapeList warnings;
    run->EnemyManager()->GetAttackSignShapeDataList(warnings);
    const Vector3 hero = run->PartyManager()->GetPlayerCharacterPosition();
    if (std::ranges::any_of(warnings, [hero](const auto& sign) { return sign->IsInArea(hero, 0); })) {
      // The time given is what has passed: with 5 s asked and 3.5 s left, it says 1.5 s.
      throw std::runtime_error(
          fmt::format("a warning lies under the hero after {:.1f} s", seconds - (end - Time::Now())));
    }
    player.RunFrame();
  }
}

// The tap leads either back into the run or to a window that offers the shop; the latter means
// that the party cannot go on, and gives false.
bool Autopilot::Rise() {
  ReleaseStick();
  player.Tap(player.Aim("FieldContinueWindow/Frame/Continue"));
  const auto hasAnswered = [] { return !IsWiped() || !FindVisible("FieldGoShopWindow").empty(); };
  player.WaitUntil(hasAnswered, Player::DefaultPatience, "the continue window does not answer");
  return FindVisible("FieldGoShopWindow").empty();
}

void Autopilot::Act() {
  if (AnswerScreens()) return;
  const auto run = FindRun();
  const auto goal = run->CanFieldUpdate() ? ChooseGoal(*run) : std::nullopt;
  if (!goal) return ReleaseStick();

  const Vector3 hero = run->PartyManager()->GetPlayerCharacterPosition();
  // Asked only when there is a goal, so standing still on purpose does not count as being stuck.
  // If true, the step aside has already been made.
  if (Unwedge(hero)) return;
  // In a fight a newcomer holds the stick straight at where he means to go, and finds his way round a block only
  // by bumping into it.
  if (style == Style::Newcomer && !run->BattleManager()->IsBattleCompleted()) return Steer(*goal - hero);
  const auto path = PathBetween(hero, *goal);
  const auto corner = std::find_if(path.begin(), path.end(), [hero](Vector3 at) { return Distance(hero, at) > 0.15f; });
  Steer((corner == path.end() ? *goal : *corner) - hero);
}

// True means that this decision is spent, even if nothing was tapped because the cover is unknown;
// the next pass looks again.
bool Autopilot::AnswerScreens() {
  const Vector2 stick = LayoutToScreen(StickHome);
  // Asked for by itself, since a banner is answered even while the stick is free.
  const bool hasBanner = !FindVisible("BossDefeated/Banner").empty();
  if (!hasBanner && IsStickFree()) return false;

  // Stories, talks and banners take a tap anywhere; the reels want one of their cards.
  ReleaseStick();
  const auto controls = ReachableControls();
  const bool hasReels = !FindVisible("FieldSkillSelectPanel").empty() && !controls.empty();
  if (hasReels) {
    player.Tap(controls[player.Dice()() % controls.size()]);
  } else if (hasBanner || !FindVisible("TouchBlockPanel").empty()) {
    player.Tap(stick);
  }
  return true;
}

// In a fight, dodging comes before approaching. Afterwards the hero waits until the drops are gone
// and the door is open, then visits the shrines left, and only then takes a gate.
std::optional<Vector3> Autopilot::ChooseGoal(const FieldManager& run) {
  const auto battle = run.BattleManager();
  const Vector3 hero = run.PartyManager()->GetPlayerCharacterPosition();
  if (!battle->IsBattleCompleted() && isCareless) return Harm(run, hero);
  if (!battle->IsBattleCompleted()) {
    if (const auto refuge = Refuge(run, hero)) return refuge;
    // The pose of a level-up lasts until the next step.
    const bool isPosing =
        run.PartyManager()->PartyControllers().front()->GetState() == FieldCharacterController::State::Appeal;
    // The step is made even when an enemy is already in reach, where Approach would give no goal
    // and the pose would stay.
    return isPosing ? hero + Vector3::Forward : Approach(run, hero);
  }
  if (battle->ExistsDropItem() || !battle->IsDoorOpened()) return std::nullopt;
  if (const auto shrine = FindShrine(run)) return shrine;
  return FindPortal(portal);
}

std::optional<Vector3> Autopilot::Refuge(const FieldManager& run, Vector3 hero) {
  if (style == Style::Deft) return Dodge(run, hero, Caution);
  if (!IsWarned(Warnings(run), hero, 0)) {
    // Once he is clear, the threat is forgotten, and the next one gets a new clock and a new throw
    // of the dice.
    threatenedSince.reset();
    return std::nullopt;
  }
  if (!threatenedSince) {
    threatenedSince = Time::Now();
    // Thrown once for each threat. Thrown at every decision, a share of one half would let nearly
    // every zone be noticed within a few decisions.
    isThreatUnseen = std::uniform_real_distribution<float>(0, 1)(player.Dice()) < NewcomerUnseenShare;
  }
  if (isThreatUnseen || Time::Now() - *threatenedSince < NewcomerReactionSeconds) return std::nullopt;
  return Dodge(run, hero, NewcomerCaution);
}

bool Autopilot::Unwedge(Vector3 hero) {
  constexpr int Patience = 20;
  constexpr float StepSeconds = 0.3f;
  // The exchange also notes the present place for the next call, so the distance is that of one
  // decision.
  const bool hasMoved = Distance(hero, std::exchange(lastPlace, hero)) > 0.05f;
  decisionsWithoutProgress = hasMoved ? 0 : decisionsWithoutProgress + 1;
  // The count is not reset here: only real movement clears it, so a hero still stuck after the
  // step tries another random direction at the next decision.
  if (decisionsWithoutProgress < Patience) return false;
  Steer(Turned(Vector3::Forward, static_cast<float>(player.Dice()() % 360)));
  player.Wait(StepSeconds);
  return true;
}

void Autopilot::Steer(Vector3 direction) {
  // Only the first call presses the stick, and it runs a frame so that the press arrives before
  // the move.
  if (!std::exchange(isStickHeld, true)) {
    player.Point(Kind::PointerDown, LayoutToScreen(StickHome));
    player.RunFrame();
  }
  const Vector3 heading = direction.WithY(0).Normalized();
  // Layout y grows downward, so z is negated: a heading of z = 1 puts the finger at (360, 930),
  // and one of x = 1 at (430, 1000).
  player.Point(Kind::PointerMove, LayoutToScreen(StickHome + Vector2{heading.x, -heading.z} * StickReach));
}

void Autopilot::ReleaseStick() {
  // Does nothing when the stick is not held, so callers need not ask first.
  if (!std::exchange(isStickHeld, false)) return;
  player.Point(Kind::PointerUp, LayoutToScreen(StickHome));
  // Runs a frame so that the release is handled before the caller's next tap.
  player.RunFrame();
}

}  // namespace playtest
