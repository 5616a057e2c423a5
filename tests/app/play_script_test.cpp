/*
 * Checks two script commands by the text of their failures: how expect matches a label, and when
 * an autoplay wait gives up. FailureOf turns a thrown error into a string, so one table can hold
 * lines that pass and lines that fail.
 */
#include <gmock/gmock.h>

#include "playtest/preview.h"
#include "support/game_test.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace test {
namespace {

using testing::HasSubstr;

struct PlayScript : GameTest {
  /// What a line threw; empty when it held.
  std::string FailureOf(std::string_view line) {
    try {
      Play(line);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "";
  }
};

TEST_F(PlayScript, ExpectTakesAWholeTextUnlessAStarAsksForAPart) {
  playtest::BootToEmptyStage(*player);
  ui::UIPopWindow::PopCommonInstance()->StartOkWindow(1800050, 0, nullptr);
  const struct {
    const char* line;
    bool holds;
  } cases[] = {
      {"expect Title Confirm", true}, {"expect Title Conf*", true}, {"expect Title *firm", true},
      {"expect Title *onfir*", true}, {"expect Title Conf", false}, {"expect Title *Confirm!", false},
  };
  for (const auto& c : cases) {
    const std::string failure = FailureOf(c.line);
    EXPECT_EQ(failure.empty(), c.holds) << c.line;
    // A failed match has to quote the text really shown.
    if (!c.holds) EXPECT_THAT(failure, HasSubstr(R"(it says "Confirm")")) << c.line;
  }
}

TEST_F(PlayScript, AnAutoplayWaitFailsAsSoonAsTheRunPassesItsLastFloor) {
  Play("include common/start.play");
  // The devil's bargain stands on floor 7, far above.
  const std::string failure = FailureOf("autoplay-until 1 FieldSkillSelectPanel #200031");
  EXPECT_THAT(failure, HasSubstr("the run has gone on to floor 2, past floor 1"));
  EXPECT_THAT(failure, HasSubstr("on floor 1")) << "it tells what it saw of the reels";
  // The run has stopped on floor 2, the first past the limit, and did not play on toward floor 7.
  EXPECT_EQ(FailureOf("floor 2"), "");
}

}  // namespace
}  // namespace test
