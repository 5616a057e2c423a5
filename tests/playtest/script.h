#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/autopilot.h"
#include "playtest/player.h"

namespace playtest {

/// Plays scripts, a command a line; `CommandHelp` lists them. A line that fails throws, naming its file and number.
class Script {
 public:
  static std::string CommandHelp();

  /// Screenshots go into `shotFolder`.
  Script(Player& player, std::filesystem::path shotFolder);

  void PlayFile(const std::filesystem::path& file);
  /// `origin` names the lines in errors, and is what their includes are relative to.
  void Play(std::string_view lines, const std::filesystem::path& origin);

  /// The texts that did not fit their boxes in a screenshot.
  const std::vector<std::string>& Overflows() const { return overflows; }

 private:
  class Line;
  struct Command;

  static const std::vector<Command>& Commands();

  /// Reads NAME or X Y.
  engine::Vector2 Target(Line& line);

  void Wait(Line& line);
  void Until(Line& line);
  void UntilGone(Line& line);
  void Tap(Line& line);
  void TapUntil(Line& line);
  void Hold(Line& line);
  void Drag(Line& line);
  void Type(Line& line);
  void PressKey(Line& line);
  void Expect(Line& line);
  void Never(Line& line);
  void NeverUnless(Line& line);
  void ExpectClipboard(Line& line);
  void ExpectLog(Line& line);
  void Floor(Line& line);
  void ExpectWithin(Line& line);
  void ExpectApart(Line& line);
  void NeverOn(Line& line);
  void ExpectWorld(Line& line);
  void Shot(Line& line);
  void Tree(Line& line);
  void Include(Line& line);
  void Monkey(Line& line);
  void Soak(Line& line);
  void Enter(Line& line);
  void Audit(Line& line);
  void Autoplay(Line& line);
  void PlayUntilShown(Line& line, bool rises);
  void AutoplayUntil(Line& line);
  void WalkTo(Line& line);
  void PushToward(Line& line);
  void ExpectCalm(Line& line);
  void AutoplayRising(Line& line);
  void AutoplayFall(Line& line);
  void PlayAs(Line& line);
  void Relaunch(Line& line);
  void Kill(Line& line);
  void SkipHours(Line& line);
  void TitleData(Line& line);
  void Gift(Line& line);
  void Offline(Line& line);
  void Online(Line& line);

  void PlayMonkey(float seconds);
  float Roll(float limit) { return std::uniform_real_distribution<float>(0, limit)(player.Dice()); }

  Player& player;
  std::filesystem::path shotFolder;
  std::vector<std::string> overflows;
  Autopilot::Style pilotStyle = Autopilot::Style::Deft;
  /// Every log message since the script began; shared with the log's listener, which may outlive the script.
  std::shared_ptr<std::vector<std::string>> logged = std::make_shared<std::vector<std::string>>();
};

}  // namespace playtest
