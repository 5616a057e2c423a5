#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"

namespace app {
namespace {

using playtest::Player;

/// The game as playtest runs it, watching for a screen on which nothing takes taps.
struct Watched : test::GameTest {
  Watched() {
    player.reset();
    player.emplace(
        playtest::PlayerConfig{.game = {.dataFolder = dataFolder.Path(), .language = "en"}, .watchesSilence = true});
  }
};

TEST_F(Watched, AScreenOnWhichNothingTakesTapsHasStoppedAnswering) {
  Play("include common/title.play");
  RunSeconds(Player::LongestSilence + 5);

  for (const auto& panel : playtest::FindVisible("TitleMainPanel")) panel->SetActive(false);
  RunSeconds(Player::LongestSilence - 5);
  try {
    RunSeconds(10);
    ADD_FAILURE() << "the silence went unnoticed";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("stopped answering"));
  }
}

}  // namespace
}  // namespace app
