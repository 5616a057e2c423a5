/*
 * Holds the game in `player`, built once `folder` is settled, and hands scripts, frames and waits
 * on to it.
 */
#include "support/game_test.h"

#include "engine/core/log.h"
#include "playtest/preview.h"
#include "playtest/script.h"

namespace test {

GameTest::GameTest(const std::filesystem::path& given, bool draws) : folder(given.empty() ? dataFolder.Path() : given) {
  player.emplace(playtest::PlayerConfig{.game = {.dataFolder = folder, .language = "en"}, .draws = draws});
}

GameTest::~GameTest() {
  // Ends the game before the errors are taken, so that those from its shutdown count too.
  player.reset();
  for (const std::string& error : engine::CaughtErrors::Take()) ADD_FAILURE() << "caught: " << error;
}

void GameTest::Play(std::string_view lines) {
  playtest::Script(*player, folder).Play(lines, std::filesystem::path(PLAY_SCRIPT_FOLDER) / "test");
}

void GameTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) player->RunFrame();
}

void GameTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
  player->WaitUntil(condition, maxSeconds, "the condition does not hold");
}

void GameTest::Finish(const engine::Routine& routine) {
  // The condition does the work: each check steps the routine, and it holds once Step returns
  // false.
  RunUntil([&routine] { return !routine.Step(); });
}

StageTest::StageTest() { playtest::BootToEmptyStage(*player); }

}  // namespace test
