#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/core/routine.h"
#include "playtest/player.h"
#include "support/temp_folder.h"

namespace test {

/// The whole game, started in English on an empty data folder, before its first frame. A caught error fails the test.
class GameTest : public testing::Test {
 protected:
  GameTest() : GameTest(std::filesystem::path()) {}
  /// On that data folder instead of an empty one of its own.
  explicit GameTest(const std::filesystem::path& folder) : GameTest(folder, /*draws=*/false) {}
  /// Drawing every frame, as in a window.
  GameTest(const std::filesystem::path& folder, bool draws);
  ~GameTest() override;

  /// Plays lines of a script; includes are named from tests/play/.
  void Play(std::string_view lines);
  void RunFrames(int count = 1);
  void RunSeconds(float seconds) { player->Wait(seconds); }
  void RunUntil(const std::function<bool()>& condition, float maxSeconds = playtest::Player::DefaultPatience);
  /// Steps a routine once a frame to its end.
  void Finish(const engine::Routine& routine);

  TempFolder dataFolder;
  std::optional<playtest::Player> player;

 private:
  std::filesystem::path folder;
};

/// The booted game with every table and bundle at hand, and no scene.
class StageTest : public GameTest {
 protected:
  StageTest();
};

}  // namespace test
