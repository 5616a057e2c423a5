/*
 * Exercises the interface's widgets, toast, loading animation and touch block on a running stage.
 * Tests start them through their managers, pass time or play taps, and check both internal states
 * and what is visible on the screen.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/component_type.h"
#include "frame/scenes/game_scene_transition.h"
#include "frame/waiting/loading_animation_manager.h"
#include "frame/waiting/touch_block_manager.h"
#include "frame/widgets/game_toast.h"
#include "frame/widgets/ui_manager.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"

namespace frame {
namespace {

struct TestWindow : UIWidget {};
REGISTER_COMPONENT(TestWindow)

struct Widgets : test::StageTest {
  // The window holds an inactive widget and a part meant for another canvas, the two kinds of
  // children that its creation and removal must also reach.
  Widgets() {
    const Pack::Entry window{"template", "Prefab/UI/TestWindow", R"({"rect": "fill", "TestWindow": {}, "children": [
      {"name": "Nested", "active": false, "TestWindow": {}},
      {"name": "Backdrop", "UIOptionCanvas": {"canvasType": "Static"}}]})"};
    Assets::Mount(Pack::Decode(Pack::Encode({&window, 1})));
  }

  static bool Shows(std::string_view name) { return !playtest::FindVisible(name).empty(); }

  Ref<UIManager> widgets = UIManager::Instance();
};

TEST_F(Widgets, GoThroughTheirStatesAndTakeTheirMovedPartsAlong) {
  const auto window = widgets->CreateUIWidget<TestWindow>();
  const auto nested = window->GetNode().Find("Nested")->GetComponent<TestWindow>();
  // The backdrop is looked up in the static panel, not in the window, because its canvas type
  // moves it there on creation.
  const auto backdrop = widgets->BaseContainer().StaticPanel().Find("Backdrop");
  ASSERT_TRUE(backdrop);
  // An event fired before Init() is dropped, so the first one popped below is "in time".
  window->FireEvent("too early");
  window->Init();
  window->FireEvent("in time");
  EXPECT_EQ(window->TryPopEvent()->name, "in time");
  EXPECT_EQ(nested->CurrentState(), UIWidget::State::Added);
  EXPECT_EQ(widgets->CreateUIWidget<TestWindow>(widgets->BaseContainer(), 0)->GetNode().SiblingIndex(), 0);

  // The nested widget changes state at once, while the nodes go only after a frame. The backdrop
  // goes with its window although it no longer lies beneath it.
  widgets->DestroyUIWidget(window);
  EXPECT_EQ(nested->CurrentState(), UIWidget::State::Removed);
  RunFrames();
  EXPECT_FALSE(window || backdrop);
}

// The message is still there after 1 second and gone after 2.1, so the reset neither removes it
// nor keeps it alive.
TEST_F(Widgets, AResetSparesTheToastWhoseMessagesExpire) {
  GameToast::CreateInstance();
  GameToast::Instance()->ShowMessage("hello");
  const auto window = widgets->CreateUIWidget<TestWindow>(widgets->PopupContainer());
  widgets->Reset();
  RunSeconds(1);
  EXPECT_FALSE(window);
  EXPECT_EQ(playtest::VisibleText("GameToast"), "hello\n");
  RunSeconds(1.1f);
  EXPECT_EQ(playtest::VisibleText("GameToast"), "");
}

// Each reason is tracked separately: ending the scene change leaves the server connection holding
// the animation.
TEST_F(Widgets, TheLoadingAnimationRunsUntilTheLastReasonEnds) {
  const auto loading = LoadingAnimationManager::Instance();
  loading->BeginLoading(LoadingType::SceneChange);
  loading->BeginLoading(LoadingType::ServerConnect);
  loading->EndLoading(LoadingType::SceneChange);
  EXPECT_TRUE(Shows("LoadingAnimation"));
  loading->EndLoading(LoadingType::ServerConnect);
  EXPECT_FALSE(Shows("LoadingAnimation"));
}

// Each letter in `ended` marks one ended block, so a block that ended twice would show as a
// repeated letter.
TEST_F(Widgets, ATouchBlockEndsOnceByTapsTimeOrItsOwner) {
  const auto blocks = TouchBlockManager::Instance();
  std::string ended;
  const auto note = [&ended](char name) { return [&ended, name] { ended += name; }; };

  const auto replaced = blocks->BeginMaskTrigger(note('a'));
  blocks->BeginMaskTapCount(2, note('b'));
  // The handle is stale, as the tap block has taken over. Ending it must neither note "a" again
  // nor end the new block, which still needs both its taps.
  blocks->EndMask(replaced);
  Play("tap 360 640");
  EXPECT_EQ(ended, "a");
  Play("tap 360 640");
  // Starts a new block from the callback of the ending one. The panel must still show at 0.9
  // seconds, in the second timer, and "c" follows at about 1.0.
  blocks->BeginMaskTimer(0.5f, [&] { blocks->BeginMaskTimer(0.5f, note('c')); });
  RunSeconds(0.9f);
  EXPECT_TRUE(Shows("TouchBlockPanel"));
  RunSeconds(0.2f);
  // Resetting removes the block without calling its callback, so "x" is never noted.
  blocks->ResetMask(blocks->BeginMaskTrigger(note('x')));
  EXPECT_FALSE(Shows("TouchBlockPanel"));
  EXPECT_EQ(ended, "abc");
}

}  // namespace
}  // namespace frame
