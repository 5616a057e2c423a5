/*
 * Runs the cycle of a message dialog: set up, fade in, answer, fade out, close callback.
 * `canClick` is set only between the fades, and both the guarded buttons and the background tap
 * check it. `SetUpCommon` wipes what belonged to the previous showing before it opens the frame.
 */
#include "ui/dialogs/common/pop_message_window.h"

#include <algorithm>

#include "ui/toolkit/transitions/simple_window_transition.h"

namespace ui {
namespace {

/// Each further line adds this to the frame, plus the text's line spacing and less its font size.
constexpr float LineAllowance = 82;

bool Contains(const std::vector<Ref<Button>>& buttons, const Ref<Button>& button) {
  return std::ranges::find(buttons, button) != buttons.end();
}

}  // namespace

void PopMessageWindow::SetUpCommon(int titleTextId, int descriptionTextId) {
  RestoreFrame();
  buttonsThatKeepOpen.clear();
  callbackWhenWindowIsClosed = nullptr;
  SetLabel(descriptionText, descriptionTextId);
  Open(TitleOrDefault(titleTextId));
}

void PopMessageWindow::SetText(const OptionalText& descriptionString, const OptionalText& titleString) {
  SetLabel(descriptionText, descriptionString);
  SetLabel(titleText, titleString);
}

void PopMessageWindow::SetStartTexts(const OptionalText& text, const OptionalText& titleString, bool setAutoScale) {
  SetText(text, titleString);
  if (setAutoScale) SetAutoScale();
}

// Works from the template's height, so repeated calls do not add up. Say 4 lines fit, the template
// is 500 high, the line spacing 40 and the font size 30: a further line costs 40 - 30 + 82 = 92,
// so 6 lines give 500 + 2 * 92 = 684 and y = 342. With fewer than 4 lines the height stays 500.
void PopMessageWindow::SetAutoScale() {
  descriptionText->SetShrinkToFit(false);
  const int extraLines = std::max(0, descriptionText->LineCount() - LinesThatFit());
  const float perLine = descriptionText->LineSpacing() - descriptionText->FontSize() + LineAllowance;
  const float height = originWindowRect.height + perLine * static_cast<float>(extraLines);
  windowFrameTransform->SetSizeDelta({windowFrameTransform->SizeDelta().x, height});
  windowFrameTransform->SetAnchoredPosition({originWindowRect.x, height / 2});
}

void PopMessageWindow::ShowCloseButton() { closeButton->GetNode().SetActive(true); }

void PopMessageWindow::HideCloseButton() {
  closeButton->GetNode().SetActive(false);
  DeactiveCloseByOffscreen();
}

void PopMessageWindow::ShowAnswerButtons(const std::vector<Ref<Button>>& shown) {
  for (const auto& button : AnswerButtons()) button->GetNode().SetActive(Contains(shown, button));
}

void PopMessageWindow::RegisterGuarded(Ref<Button> button, Action<> act) {
  RegisterClickFunction(button, [this, act] {
    if (canClick) act();
  });
}

void PopMessageWindow::RegisterAnswer(Ref<Button> button, Action<> act) {
  RegisterGuarded(button, [this, button, act] {
    act();
    // Checked after the action, which may destroy the dialog or prevent the closing itself.
    if (IsAlive() && !Contains(buttonsThatKeepOpen, button)) CloseWindow();
  });
}

void PopMessageWindow::SetCanClick(bool value) {
  canClick = value;
  for (const auto& button : AnswerButtons()) button->SetEnabled(value);
}

void PopMessageWindow::OpenWindow() {
  // Drops a running fade, during which the new fade-in would be ignored.
  TransitionRefresh();
  SetCanClick(false);
  windowTransition->BeginFadeIn(Bind([this] { SetCanClick(true); }));
}

void PopMessageWindow::CloseWindow() {
  SetCanClick(false);
  PopWindowBase::CloseWindow();
}

void PopMessageWindow::CloseWindowInternal() {
  if (canClick) CloseWindow();
}

void PopMessageWindow::OnClosed() {
  PopWindowBase::OnClosed();
  // The dialog is inactive and its buttons are cleared by now, so the callback may start it again.
  // `Take` empties the member, so the callback runs once.
  callbackWhenWindowIsClosed.Take()();
  if (IsAlive()) ShowCloseButton();
}

}  // namespace ui
