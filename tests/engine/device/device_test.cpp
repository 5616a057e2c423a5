/*
 * Feeds made-up input events, screen sizes and addresses to the device layer and checks what a
 * frame of the game gets to see. Injected events wait until RunFrames takes them in, so touches
 * are read after it. The screenshot test reads its picture back from disk and looks at a pixel.
 */
#include "engine/device/device.h"

#include "engine/core/files.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;
using DeviceTest = test::EngineTest;

TEST_F(DeviceTest, ATapWithinOneFrameIsSeenToBeginAndThenToEnd) {
  for (const Kind kind : {Kind::PointerDown, Kind::PointerMove, Kind::PointerUp, Kind::PointerDown}) {
    Input::Inject({kind, {10, 20}});
  }
  // Four events lie in one queue, but a press and its release must not share a frame: the game
  // sees Began, then Ended, then the next Began. The move between them gets no frame of its own.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Stationary}) {
    RunFrames();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, phase);
  }
}

TEST_F(DeviceTest, LosingFocusLetsGoOfPointersAndOfKeysThatStandForFingers) {
  int releases = 0;
  Input::OnEvent().Add([&](const InputEvent& event) { releases += event.kind == Kind::PointerUp; });
  Input::Inject({Kind::PointerDown});
  Input::Inject({.kind = Kind::KeyDown, .key = Key::F3});
  RunFrames();
  // The pointer makes one touch and the F3 key the other two.
  EXPECT_EQ(Input::TouchCount(), 3);

  Input::Inject({Kind::FocusLost});
  // A touch that ends is still counted in that frame, so the count is read a frame later. Just the
  // real pointer sends a PointerUp.
  RunFrames(2);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(DeviceTest, AWideWindowGetsBarsAndALoweredResolutionFollowsItsSize) {
  const Window window({.size = PixelSize{1000, 640}, .offScreen = true});
  // The picture is 360 wide at a height of 640, which leaves bars of (1000 - 360) / 2 = 320 at the
  // sides.
  EXPECT_EQ(window.PictureArea(), (Rect{320, 0, 360, 640}));

  Screen::SetNativeSize({1080, 2340});
  Screen::SetResolution(590, 1280);
  EXPECT_EQ(Screen::Size(), (PixelSize{590, 1280}));
  // Halving the native size halves the lowered resolution too: 590 x 1280 becomes 295 x 640. A
  // request above the native size is held to it.
  Screen::SetNativeSize({540, 1170});
  EXPECT_EQ(Screen::Size(), (PixelSize{295, 640}));
  Screen::SetResolution(720, 1600);
  EXPECT_EQ(Screen::Size(), Screen::NativeSize());
}

TEST_F(DeviceTest, OpensOnlyWebAndMailAddresses) {
  std::vector<std::string> opened;
  Device::OnUrlOpened().Add([&](std::string_view url) { opened.emplace_back(url); });
  for (const char* url : {"file:///etc/passwd", "--help", "https://example.com/"}) Device::OpenUrl(url);
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/"});
}

TEST_F(DeviceTest, SavesScreenshotsWithoutAWindowInEveryBoot) {
  for (int boot = 0; boot < 2; ++boot) {
    // A second boot in the same process must be able to draw again, not just the first.
    Reboot();
    Screen::SetNativeSize({90, 160});
    Make(R"({"Camera": {"background": "#ff0000"}})");
    Screen::SaveScreenshot(dataFolder.Path() / "shot.png");
    const Bitmap shot = Bitmap::FromPng(ReadFile(dataFolder.Path() / "shot.png").value());
    EXPECT_EQ(shot.size, (PixelSize{90, 160}));
    EXPECT_EQ(shot.At(45, 80), (Color{1, 0, 0, 1}));
  }
  EXPECT_THROW(Bitmap::FromPng("no picture"), std::runtime_error);
}

}  // namespace
}  // namespace engine
