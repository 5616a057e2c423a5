#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "playtest/player.h"

namespace field {
class FieldManager;
}

namespace playtest {

/// Plays a run as a fair player would: it looks at the floor, but acts only through the stick and taps. It fights,
/// steps out of warnings, visits shrines, takes a skill at random and leaves by a portal.
class Autopilot {
 public:
  /// A floor that takes longer is taken to be stuck.
  static constexpr float SecondsPerFloor = 300;

  /// How it meets the enemies' red zones. `Deft` steps out of each as soon as it reaches the hero. `Newcomer` plays
  /// as a stranger on his first climb: straight at the nearest enemy, out of a red zone only once he has stood in it
  /// a while, and out of some not at all.
  enum class Style { Deft, Newcomer };

  /// `portal` is 0 for Easy to 2 for Hard; where that one is shut it takes the next easier. One that `rises` pays
  /// to go on at each wipe, for as long as the party has the gems or tickets.
  explicit Autopilot(Player& player, int portal = 0, bool rises = false, Style style = Style::Deft)
      : player(player), portal(portal), rises(rises), style(style) {}

  /// Whether a run is on and shows only what it knows to answer, so that it can take over.
  static bool CanTakeOver();

  /// Until it stands on the floor that many portals on, or the party is wiped.
  void PlayFloors(int count);
  /// Throws if the party is wiped first, or once the run is past `lastFloor`.
  void PlayUntil(const std::function<bool()>& isDone, int lastFloor);
  /// Lets the enemies have the party: the hero walks into their warnings, or else into them, and so never stands to
  /// strike. Throws unless the party is wiped within `seconds` and on the floor where it began.
  void Fall(float seconds);
  /// Walks round whatever stands between the hero and the named landmark or gate, to its foot.
  void WalkTo(std::string_view name);
  /// Holds the stick one way, aimed once at the named object as a player aims at what he sees, for that long or
  /// until the run leaves the floor.
  void PushToward(std::string_view name, float seconds);
  /// Lets the hero stand for that long, and throws if a warning reaches his feet meanwhile.
  void ExpectCalm(float seconds);

 private:
  /// Answers false at a wipe.
  bool Play(const std::function<bool()>& isDone);
  void Act();
  /// Answers whether there was something to tap.
  bool AnswerScreens();
  /// Answers false when the party cannot pay.
  bool Rise();
  /// Where to walk next; none to stand, and so attack.
  std::optional<engine::Vector3> ChooseGoal(const field::FieldManager& run);
  /// Where to step out of the red zones, as the style does; none to stay.
  std::optional<engine::Vector3> Refuge(const field::FieldManager& run, engine::Vector3 hero);
  /// Steps aside at random when it has been walking on the spot, as between the ally and a crate.
  bool Unwedge(engine::Vector3 hero);
  void Steer(engine::Vector3 direction);
  void ReleaseStick();

  Player& player;
  int portal;
  bool rises;
  Style style;
  bool isCareless = false;
  /// A newcomer's red zone: since when one has lain under the hero, and whether he will ever see it.
  std::optional<float> threatenedSince;
  bool isThreatUnseen = false;
  bool isStickHeld = false;
  engine::Vector3 lastPlace;
  int decisionsWithoutProgress = 0;
  int floorNumber = 0;
  std::optional<int> lastFloor;
  int portalsTaken = 0;
};

}  // namespace playtest
