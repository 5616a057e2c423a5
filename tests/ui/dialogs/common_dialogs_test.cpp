/*
 * Drives the shared dialogs on a running stage with scripted taps and checks which callbacks ran
 * and whether the window is still open. The registry hands out one instance of each dialog, so
 * tests open the same one several times to see what carries over from one opening to the next.
 * Callbacks append words to `events`, which shows their order and number at once.
 */
#include "engine/device/device.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"
#include "ui/dialogs/common/pop_common_scroll_button_window.h"
#include "ui/dialogs/common/pop_common_scroll_window.h"
#include "ui/dialogs/common/pop_common_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace ui {
namespace {

// Seconds to wait until a dialog has faded in or out.
constexpr float Fade = 0.6f;
// A point that the window leaves uncovered.
constexpr const char* TapBackground = "tap 360 1240";

// Needs a count of 1 or more, as it would never end from 0. Lines(3) is three lines with two
// breaks between them.
std::string Lines(int count) { return count == 1 ? "line" : Lines(count - 1) + "\nline"; }

struct CommonDialog : test::StageTest {
  Action<> Note(std::string event) {
    return [this, event] { events += event + " "; };
  }
  Ref<Node> Part(std::string_view name) const { return dialog->GetNode().FindDescendant(name); }
  // Lets 1.2 seconds pass, time enough for a closing window to fade out and switch itself off.
  // Asking therefore moves the stage on.
  bool StaysOpen() {
    RunSeconds(2 * Fade);
    return dialog->GetNode().IsActiveSelf();
  }

  Ref<PopCommonWindow> dialog = UIPopWindow::PopCommonInstance();
  std::string events;
};

TEST_F(CommonDialog, TakesNoAnswerAndDoesNotCloseWhileItFadesIn) {
  dialog->StartOkWindow(1800050, 0, Note("ok"));
  // The handlers are called directly here and below, so the dialog itself must turn the answer
  // down, not just the disabled button.
  Part("Close")->GetComponent<Button>()->onClick();
  RunSeconds(0.2f);
  EXPECT_FALSE(Part("Ok")->GetComponent<Button>()->IsEnabled());
  Part("Ok")->GetComponent<Button>()->onClick();
  Part("Block")->GetComponent<ClickReceiver>()->OnPointerClick({});
  EXPECT_TRUE(StaysOpen());
  EXPECT_EQ(events, "");

  Play("expect Title Confirm\ntap Ok");
  EXPECT_FALSE(StaysOpen());
  EXPECT_EQ(events, "ok ");
}

TEST_F(CommonDialog, KeepsOnlyWhatIsSetAfterTheStart) {
  // Both calls come before the start, which wipes them: Yes closes the window and "forgotten" is
  // never noted.
  dialog->PreventClosingWindowForYesButton();
  dialog->RegisterCallbackWhenWindowIsClosed(Note("forgotten"));
  dialog->StartYesNoWindow(1800050, Note("yes"), 0, Note("no"));
  Play("tap Yes");
  EXPECT_FALSE(StaysOpen());

  dialog->StartYesNoWindow(1800050, Note("again"), 0, Note("no"));
  // Made after the start, the same settings hold. Yes notes "again" without closing, No has lost
  // its callback and leaves the window open, and only the cross closes it.
  dialog->PreventClosingWindowForYesButton();
  dialog->UnregisterClickNoButtonFunction();
  dialog->RegisterCallbackWhenWindowIsClosed(Note("closed"));
  Play("tap Yes\ntap No");
  EXPECT_TRUE(StaysOpen());
  Play("tap Close");
  EXPECT_FALSE(StaysOpen());
  EXPECT_EQ(events, "yes again closed ");
}

TEST_F(CommonDialog, AHiddenCrossTurnsTheBackgroundOffForOneOpening) {
  // Unlike the settings in the test above, this one is made before the start and still counts, but
  // for one opening: the next window closes by its background again.
  dialog->HideCloseButton();
  dialog->StartOkWindow(1800050);
  RunSeconds(Fade);
  Play(TapBackground);
  EXPECT_TRUE(StaysOpen());
  Play("tap Ok");
  EXPECT_FALSE(StaysOpen());

  dialog->StartInfoWindow(1800050);
  RunSeconds(Fade);
  Play(TapBackground);
  EXPECT_FALSE(StaysOpen());
}

TEST_F(CommonDialog, ANewStartOutlivesTheClosingOfTheLast) {
  // The answer opens a new window while the old one is about to close, and that closing must not
  // take the new one along.
  dialog->StartYesNoWindow(1800050, [this] { dialog->StartOkWindow("from the answer", "Second"); });
  Play("tap Yes");
  EXPECT_TRUE(StaysOpen());

  // Belongs to the second window. The third start comes while that one is fading out and discards
  // the callback before it could run.
  dialog->RegisterCallbackWhenWindowIsClosed(Note("dropped"));
  Play("expect Title Second\ntap Ok");
  dialog->StartOkWindow("during the fade-out", "Third");
  EXPECT_TRUE(StaysOpen());
  // The fade-out that was broken off must leave no shift behind.
  EXPECT_EQ(Part("Window")->GetRect()->AnchoredPosition(), Vector2());
  EXPECT_EQ(events, "");
}

TEST_F(CommonDialog, PassesOnWhatWasTypedAndCopiesOnlyAReadOnlyText) {
  dialog->StartInputWindow(1800290, 0, [this](const std::string& text) { events += text; });
  dialog->SetInputTextField("CODE42", /*inputReadOnly=*/true);
  // Typing x must not change a read-only text, so the callback gets CODE42 unaltered.
  Play("tap Input\ntype x\ntap Ok");
  EXPECT_FALSE(StaysOpen());
  EXPECT_EQ(Device::Clipboard(), "CODE42");

  dialog->StartInputWindow(1800290, 0, [this](const std::string& text) { events += " " + text; });
  dialog->SetInputContentType(InputField::ContentType::Alphanumeric, 4);
  // With nothing typed, Ok does not close the window.
  Play("tap Ok");
  EXPECT_TRUE(StaysOpen());
  // The hyphen is not alphanumeric and the limit is 4, so a-b123 becomes ab12. The clipboard still
  // holds CODE42, so an editable text is not copied.
  Play("tap Input\ntype a-b123\ntap Ok");
  EXPECT_FALSE(StaysOpen());
  EXPECT_EQ(events, "CODE42 ab12");
  EXPECT_EQ(Device::Clipboard(), "CODE42");
}

TEST_F(CommonDialog, GrowsWithItsTextAndStaysCentred) {
  const auto frame = Part("Frame")->GetRect();
  const auto text = Part("Description")->GetComponent<Text>();
  // Read before the first start, as the height that short texts keep.
  const float height = frame->Size().y;
  const float perLine = text->LineSpacing() - text->FontSize() + 82;
  const struct {
    bool isInput;
    int lines;
    // Lines that add height: six add two in a plain window, so four fit, while with an input field
    // two lines already add two. The case of three comes after six, so the frame must also shrink
    // back.
    float addedLines;
  } cases[] = {{false, 6, 2}, {false, 3, 0}, {true, 2, 2}};
  for (const auto& c : cases) {
    c.isInput ? dialog->StartInputWindow(Lines(c.lines), "") : dialog->StartOkWindow(Lines(c.lines), "");
    RunSeconds(Fade);
    EXPECT_EQ(frame->Size().y, height + c.addedLines * perLine) << c.lines;
    // The position is half the height, so a frame that grows by 100 moves by 50 and stays in the
    // middle.
    EXPECT_EQ(frame->AnchoredPosition().y, frame->Size().y / 2) << c.lines;
  }
}

TEST_F(CommonDialog, TheRegistryRaisesItsDialogsAndMakesThemAnewOnceRemoved) {
  const auto scroll = UIPopWindow::PopCommonScrollInstance();
  // The scroll dialog was made later and would lie on top; asking for this one again must return
  // the same instance and raise it.
  EXPECT_EQ(UIPopWindow::PopCommonInstance(), dialog);
  EXPECT_GT(dialog->GetNode().SiblingIndex(), scroll->GetNode().SiblingIndex());
  EXPECT_TRUE(dialog->GetNode().IsWithin(UIManager::Instance()->PopupContainer().Root()));

  // Tries both ways of removal, this call and the reset of the manager. The references are tested
  // after some frames, when the removed nodes are gone.
  UIPopWindow::DestroyPopWindows();
  const auto second = UIPopWindow::PopCommonInstance();
  UIManager::Instance()->Reset();
  const auto third = UIPopWindow::PopCommonInstance();
  RunFrames();
  EXPECT_FALSE(dialog || scroll || second);
  EXPECT_TRUE(third);
}

using ScrollDialogs = test::StageTest;

TEST_F(ScrollDialogs, ALongTextOpensAtItsTop) {
  const auto dialog = UIPopWindow::PopCommonScrollInstance();
  const auto content = dialog->GetNode().FindDescendant("Content")->GetRect();
  dialog->StartWindow(Lines(80), "Long");
  // Scrolls the first opening well away from the top, so the second would show a position left
  // over.
  Play("wait 0.6\ndrag 360 900 360 400 0.3");
  EXPECT_GT(content->AnchoredPosition().y, 300);
  Play("tap Close\nuntil-gone PopCommonScrollWindow\nwait 0.2");

  dialog->StartWindow(Lines(80), "Long");
  RunSeconds(Fade);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollDialogs, RowsReplaceTheLastOnesAndLeaveTheListOpen) {
  std::vector<int> played;
  const Action<int> play = [&played](int parameter) { played.push_back(parameter); };
  const auto dialog = UIPopWindow::PopCommonScrollButtonInstance();
  EXPECT_TRUE(dialog->GetNode().IsWithin(UIManager::Instance()->BaseContainer().Root()));
  dialog->StartWindow(1800031, {{1, 1800010, 1800001, play}});
  // Replaces the single row of the first start. The first Play button now belongs to row 7, and
  // tapping it twice works only if the list stays open.
  dialog->StartWindow(1800031, {{7, 1800010, 1800001, play}, {8, 1800020, 1800001, play}});
  Play("tap Play\nwait 1\ntap Play");
  EXPECT_EQ(played, (std::vector{7, 7}));
  // One name for each row, so the row of the first start is gone.
  EXPECT_EQ(playtest::VisibleText("Name"), "Yes\nNo\n");
}

}  // namespace
}  // namespace ui
