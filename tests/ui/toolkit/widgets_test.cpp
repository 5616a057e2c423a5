/*
 * These tests drive small widgets one at a time: coloured amounts, a download bar, an endless
 * strip, a rect fitted to the screen's usable area, and a modal frame. Widgets that need a scene
 * are put under the UI's dynamic panel, and frames are run only where a widget moves with time.
 * The others are checked right after the call.
 */
#include "engine/assets/assets.h"
#include "engine/device/screen.h"
#include "engine/scene/template.h"
#include "frame/widgets/ui_manager.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"
#include "ui/toolkit/text_util.h"
#include "ui/toolkit/widgets/download_progress_bar.h"
#include "ui/toolkit/widgets/infinity_vertical_scroll.h"
#include "ui/toolkit/widgets/modal_frame.h"
#include "ui/toolkit/widgets/safe_area_fix.h"

namespace ui {
namespace {

struct SmallWidgets : test::StageTest {
  static Ref<RectTransform> MakeRect(std::string name, Ref<Node> parent) {
    return Node::Create(std::move(name), parent)->AddComponent<RectTransform>();
  }

  Ref<Node> panel = UIManager::Instance()->BaseContainer().DynamicPanel();
};

TEST(TextUtil, ColoursFractionsAndAmounts) {
  EXPECT_EQ(TextUtil::RichTextFractionRed(0, "10"), "<color=#ff4646>0/10</color>");
  EXPECT_EQ(TextUtil::RichTextAmountBlue(12345), "<color=#00ffff>x12345</color>");
}

TEST_F(SmallWidgets, TheDownloadBarTrailsItsTarget) {
  const auto bar =
      Assets::Get<Template>("Prefab/UI/DownloadProgressBar")->Instantiate(panel)->GetComponent<DownloadProgressBar>();
  bar->Init();
  bar->Exe(1, "Loading");
  // The bar moves 0.05 a frame, so 19 frames bring it to 0.95 and the twentieth to the end, where
  // it must be exactly 1 in spite of the summed fractions.
  RunFrames(19);
  EXPECT_EQ(playtest::VisibleText("Percent"), "95.00%\n");
  RunFrames();
  EXPECT_EQ(bar->CurrentProgress(), 1);

  // Shown without a frame in between, since an immediate change does not trail.
  bar->Exe(0.425f, "Loading", /*immediately=*/true);
  EXPECT_EQ(playtest::VisibleText("Percent"), "42.50%\n");
  bar->Exe(0.36f, "Loading");
  // The way back is 0.065. At the same pace the first frame reaches 0.375, and the second must
  // stop at 0.36 instead of passing on to 0.325.
  RunFrames(2);
  EXPECT_EQ(bar->CurrentProgress(), 0.36f);
}

TEST_F(SmallWidgets, AStripCarriesItsElementsRoundInBothDirections) {
  const auto root = MakeRect("Strip", panel);
  const std::vector cards{MakeRect("a", root->GetNode()), MakeRect("b", root->GetNode()),
                          MakeRect("c", root->GetNode())};
  InfinityVerticalScroll strip;
  strip.Init(root, cards);
  const struct {
    float scrolled;
    std::string_view order;
    float headY;
  } steps[] = {{100, "abc", 0}, {250, "cab", -200}, {-1, "cab", 100}, {-750, "bca", 800}, {1, "abc", 0}};
  for (const auto& step : steps) {
    root->SetAnchoredPosition({0, step.scrolled});
    strip.UpdateRect();
    std::string order;
    // The order of the child nodes has to follow the cards, not just their positions.
    for (const auto& card : root->GetNode().Children()) order += card->Name();
    EXPECT_EQ(order, step.order) << step.scrolled;
    EXPECT_EQ(strip.HeadElement()->AnchoredPosition().y, step.headY) << step.scrolled;
    EXPECT_EQ(strip.TailElement()->AnchoredPosition().y, step.headY - 200) << step.scrolled;
  }
}

TEST_F(SmallWidgets, ASafeAreaBecomesAnchors) {
  const auto rect = MakeRect("Safe", panel);
  const auto fix = rect->GetNode().AddComponent<SafeAreaFix>();
  // Adding the component is enough to fit the rect: with the whole screen usable it fills its
  // parent.
  EXPECT_EQ(rect->Size(), panel->GetRect()->Size());
  const auto width = static_cast<float>(Screen::Width()), height = static_cast<float>(Screen::Height());
  // The area is given in pixels and divided by the screen's size: from a quarter of the height,
  // half the height tall, gives anchors from 0.25 to 0.75.
  fix->ApplySafeArea({0, height / 4, width / 2, height / 2});
  EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0.25f));
  EXPECT_EQ(rect->AnchorMax(), Vector2(0.5f, 0.75f));
}

TEST_F(SmallWidgets, AModalFrameShowsOneLayoutAndReportsEachTapOnce) {
  std::vector<int> taps;
  const auto frame = UIManager::Instance()->CreateUIWidget<ModalFrame>();
  frame->RegisterCallback([&taps](int index) { taps.push_back(index); });
  frame->SetButtonType(ModalFrame::ButtonType::Single);
  // The second layout must replace the first, or the texts read below would include the single
  // button's.
  frame->SetButtonType(ModalFrame::ButtonType::YesNo);
  Play("tap Decline\ntap Accept");
  EXPECT_EQ(playtest::VisibleText("ModalFrame"), "No\nYes\n");
  // Decline reports 1 and Accept 0, in the order tapped, and the frame is still there after both.
  EXPECT_EQ(taps, (std::vector{1, 0}));
}

}  // namespace
}  // namespace ui
