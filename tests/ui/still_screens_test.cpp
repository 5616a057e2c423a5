#include <gtest/gtest.h>

#include "engine/device/bitmap.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "support/game_test.h"

namespace test {
namespace {

using engine::Bitmap;
using engine::Screen;

/// The game drawn as in a window, where a screen that stands still is drawn from its backdrop, in parts, or not at
/// all: on each screen the picture must be the one that drawing it all again gives.
class StillScreensTest : public GameTest {
 protected:
  StillScreensTest() : GameTest({}, /*draws=*/true) { Play("include common/title.play\nwait 2"); }

  /// The screen as drawn at the last picture and what has changed since, against the same screen drawn whole.
  void ExpectDrawnAsWhole(const char* screen) {
    const Bitmap drawn = Screen::Capture();
    // A picture of another size is made anew, and so is the next one of the screen's own size: drawn whole, with
    // nothing kept from before.
    const engine::PixelSize native = Screen::NativeSize();
    Screen::SetNativeSize({native.width + 2, native.height + 2});
    Screen::Capture();
    Screen::SetNativeSize(native);
    const Bitmap whole = Screen::Capture();
    ASSERT_EQ(drawn.size, whole.size) << screen;
    EXPECT_EQ(DifferentPixels(drawn, whole), 0) << screen;
  }

  /// Long enough for each screen's still parts to go into its backdrop and for what moves to move over it.
  void StandStill() { RunFrames(40); }

 private:
  static int DifferentPixels(const Bitmap& a, const Bitmap& b) {
    int different = 0;
    for (std::size_t i = 0; i < a.bytes.size(); i += Bitmap::BytesPerPixel) {
      different += !std::equal(a.bytes.begin() + static_cast<std::ptrdiff_t>(i),
                               a.bytes.begin() + static_cast<std::ptrdiff_t>(i + Bitmap::BytesPerPixel),
                               b.bytes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return different;
  }
};

// The title, the first level-up's reels, a fight, its pause menu twice with the fight between, the home with its
// login bonus, the options in two languages: each drawn over its backdrop as it would be drawn whole, also once a
// finger is down on a button, and after coming back to a screen that was left.
TEST_F(StillScreensTest, EachScreenShowsWhatDrawingItWholeWould) {
  StandStill();
  ExpectDrawnAsWhole("the title");

  Play(
      "tap TitleMainPanel/Start\nuntil-gone TitleMainPanel\nuntil StoryWindow\n"
      "autoplay-until 1 ConversationWindow/Box/Cursor\nuntil FieldTutorial1\nautoplay-until 1 FieldSkillSelectPanel\n"
      "wait 3");
  StandStill();
  ExpectDrawnAsWhole("the first level-up's reels");

  Play("autoplay 1\nuntil FieldTutorial2\nwait 2");
  ExpectDrawnAsWhole("a fight");
  Play("tap FieldInteractionPanel/Menu\nwait 1");
  StandStill();
  ExpectDrawnAsWhole("its pause menu");
  const engine::Vector2 goHome = player->Aim("GoHome");
  player->Point(engine::InputEvent::Kind::PointerDown, goHome);
  RunFrames(12);
  ExpectDrawnAsWhole("its pause menu, a finger down on Go Home");
  player->Point(engine::InputEvent::Kind::PointerUp, goHome);
  Play("until Buttons/No\nwait 0.7");
  ExpectDrawnAsWhole("its pause menu, asking whether to go home");
  Play("tap Buttons/No\nuntil-gone Buttons/No\nwait 0.5");
  StandStill();
  ExpectDrawnAsWhole("its pause menu, Go Home declined");
  Play("tap Resume\nwait 1");
  ExpectDrawnAsWhole("the fight again");
  Play("tap FieldInteractionPanel/Menu\nwait 1");
  StandStill();
  ExpectDrawnAsWhole("the pause menu again");

  Play(
      "tap GoHome\nwait 0.6\ntap Yes\nuntil FieldResultPanel\nwait 6\ntap GoHome\n"
      "until HomeMainPanel/StartPart/Start\nwait 2");
  StandStill();
  ExpectDrawnAsWhole("the home under its login bonus");
  Play("tap Ok\nuntil-gone DetailLoginBonusPanel\ntap Options\nuntil HomeOptionPanel\nwait 1");
  StandStill();
  ExpectDrawnAsWhole("the options");
  Play("tap Music/Switch\nwait 0.2");
  ExpectDrawnAsWhole("the options, the music switched");
  Play("tap Japanese\nwait 1");
  StandStill();
  ExpectDrawnAsWhole("the options in Japanese");
  Play("tap English\nwait 1\ntap Back\nuntil-gone HomeOptionPanel\nwait 1");
  StandStill();
  ExpectDrawnAsWhole("the home again");
}

}  // namespace
}  // namespace test
