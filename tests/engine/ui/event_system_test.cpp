/*
 * Sends pointer events at small screens built from templates and checks which node is hit and
 * which handlers hear of it. Listener records the handlers' calls as words, so a press that ends
 * without a click reads "down up". Several tests run a table of cases on one screen and empty the
 * record after each case; others build a screen for each case and destroy it at once, so that it
 * cannot cover the next.
 */
#include "engine/core/log.h"

#include "engine/device/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "interface_test.h"

namespace engine {
namespace {

using Pointers = InterfaceTest;

/// Writes down what it hears.
struct Listener : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler {
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }

  std::string heard;
};
REGISTER_COMPONENT(Listener)

TEST_F(Pointers, HitTheTopmostGraphicThatTakesThem) {
  const struct {
    const char* why;
    const char* members;
    const char* hit;
  } cases[] = {
      {"an earlier sibling is below", R"("Image": {})", "Later"},
      {"a raised canvas is above", R"("Image": {}, "Canvas": {"overrideSorting": true, "sortOrder": 1})", "Earlier"},
  };
  for (const auto& c : cases) {
    // The later sibling is fully transparent and must still be hit: its order counts, not its
    // alpha. Only the raised sort order lifts the earlier one above it.
    Show(std::string(R"({"name": "Earlier", "rect": "fill", )") + c.members +
         R"(}, {"name": "Later", "rect": "fill", "Image": {"color": "#00000000"}})");
    EXPECT_EQ(EventSystem::HitTest(Middle)->Name(), c.hit) << c.why;
    screen->DestroyImmediate();
  }
}

TEST_F(Pointers, PassThroughWhatIsNotThereForThem) {
  // Each node covers the middle of the screen or would without its mask, and each has one reason
  // to let the pointer through. In the last, the mask is 50 wide and centered 99 to the right, so
  // it cuts its large child off from the middle.
  for (
      const char* node : {
          R"({"rect": "fill", "Image": {"hitTarget": false}})",
          R"({"rect": "fill", "Text": {"text": "words"}})",
          R"({"rect": "fill", "Image": {}, "scale": 0})",
          R"({"rect": "fill", "Image": {}, "Canvas": {}, "disabled": ["Canvas"]})",
          R"({"CanvasGroup": {"blocksPointers": false}, "children": [{"rect": {"size": 99}, "Image": {}}]})",
          R"({"rect": {"at": [99, 0], "size": 50}, "RectMask": {}, "children": [{"rect": {"size": 900}, "Image": {}}]})",
      }) {
    Show(node);
    EXPECT_FALSE(EventSystem::HitTest(Middle)) << node;
    screen->DestroyImmediate();
  }
}

// On a screen of 360 by 720 pixels the corner of size 100 takes up only 50, so it begins at 360 -
// 50 = 310 and 720 - 50 = 670. Points 2 pixels to either side of its left edge check that hits
// agree with the drawn place, although the camera is moved and turned.
TEST_F(Pointers, FindACanvasThroughATurnedCameraAtAnyResolution) {
  Screen::SetNativeSize({360, 720});
  screen = Make(R"({"children": [{"name": "Eye", "position": [3, 9, -4], "rotation": [60, 20, 0], "Camera": {}},
    {"rect": {}, "Canvas": {"camera": "Eye"}, "CanvasScaler": {}, "children": [
      {"name": "Corner", "rect": {"anchor": "top-right", "size": 100}, "Image": {}}]}]})");
  RunFrames();
  EXPECT_LT(Distance(RectOf("Corner").Min(), {310, 670}), 0.1f);
  EXPECT_EQ(EventSystem::HitTest({312, 672}), Named("Corner"));
  EXPECT_FALSE(EventSystem::HitTest({308, 672}));
}

TEST_F(Pointers, ClickOnlyWhenReleasedOnTheSameControlWithoutScrolling) {
  // The row's child takes the hit and the row, its parent, hears the events. The row reaches 100
  // from the middle, so 95 to 105 slips off it. A move of 14 still counts as a tap, while 16 has
  // become a scroll and costs the click, though not the "up".
  Show(R"({"name": "List", "rect": "fill", "ScrollView": {"viewport": ".", "content": "Rows"}, "children": [
    {"name": "Rows", "rect": "fill", "children": [
      {"name": "Row", "rect": {"size": 200}, "Listener": {}, "children": [{"rect": "fill", "Image": {}}]}]}]})");
  const struct {
    const char* what;
    Vector2 from, to;
    const char* heard;
  } cases[] = {
      {"a shaky tap", {0, 0}, {0, 14}, "down up click "},
      {"a slip off its edge", {95, 0}, {105, 0}, "down up "},
      {"a scroll", {0, 0}, {0, 16}, "down up "},
  };
  for (const auto& c : cases) {
    Stroke({Middle + c.from, Middle + c.to});
    EXPECT_EQ(std::exchange(The<Listener>("Row")->heard, ""), c.heard) << c.what;
  }

  Send({Kind::PointerDown, Middle});
  // Losing focus ends the press: the control hears "up", so it does not stay pressed, but no
  // click.
  Send({Kind::FocusLost});
  EXPECT_EQ(The<Listener>("Row")->heard, "down up ");
}

// A finger presses a control only if it came down on it once it showed: one that was already down as its window opened,
// or that came down while the window faded in, lets go over the control without pressing it.
TEST_F(Pointers, PressOnlyWhatShowedAsTheFingerCameDown) {
  // Field lies behind the window and can take the finger while the window is closed or still
  // fading.
  Show(R"({"name": "Field", "rect": "fill", "Image": {}, "Listener": {}},
    {"name": "Window", "rect": "fill", "CanvasGroup": {}, "children": [
      {"name": "Ok", "rect": {"size": 200}, "Image": {}, "Button": {}, "Listener": {}}]})");
  int clicks = 0;
  The<Button>("Ok")->onClick.Add([&clicks] { ++clicks; });
  const struct {
    const char* what;
    bool open;
    float alpha;
    const char* heard;
  } cases[] = {
      {"a finger down before the window opened", false, 1, ""},
      {"a finger down as it begins to fade in", true, 0, ""},
      {"a finger down just before it has faded in", true, 0.999f, ""},
      {"a tap on it once it shows", true, 1, "down up click "},
  };
  for (const auto& c : cases) {
    Named("Window")->SetActive(c.open);
    The<CanvasGroup>("Window")->SetAlpha(c.alpha);
    RunFrames();
    Send({Kind::PointerDown, Middle});
    // The window opens fully under the finger that is already down. Ok must then hear nothing, not
    // even the "up", unless it showed at full alpha when the finger landed; 0.999 is not enough.
    Named("Window")->SetActive(true);
    The<CanvasGroup>("Window")->SetAlpha(1);
    RunFrames();
    Send({Kind::PointerUp, Middle});
    EXPECT_EQ(std::exchange(The<Listener>("Ok")->heard, ""), c.heard) << c.what;
    // An empty expectation means no click, so the button has to agree with the listener in every
    // case.
    EXPECT_EQ(std::exchange(clicks, 0), *c.heard ? 1 : 0) << c.what;
    The<Listener>("Field")->heard.clear();
  }
}

TEST_F(Pointers, AButtonMayDestroyItsWindowOrThrow) {
  Show(R"({"name": "Window", "rect": "fill", "children": [
    {"name": "Close", "rect": "fill", "Image": {}, "Button": {}, "Listener": {}}]})");
  // The handler destroys the button whose click is running and then throws. The event system must
  // get through both, with the error caught once and nothing left to hit.
  The<Button>("Close")->onClick.Add([this] {
    Named("Window")->DestroyImmediate();
    throw std::runtime_error("and then some");
  });
  Tap("Close");
  EXPECT_FALSE(EventSystem::HitTest(Middle));
  EXPECT_EQ(CaughtErrors::Take().size(), 1u);
}

}  // namespace
}  // namespace engine
