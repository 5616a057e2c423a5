/*
 * Fills the yes or no window that stands before a draw. Both ways of opening it share one path:
 * the overload with text ids sets buttons, labels, answers and colours, and the one with strings
 * calls it and then writes its own texts and counts on top. As each opening resets the labels,
 * SetButtonText takes effect only when called afterwards.
 */
#include "home/gacha/pop_gacha_draw_confirm_window.h"

#include "data/master/ids/text_ids.h"
#include "engine/scene/component_type.h"

namespace home {

REGISTER_COMPONENT(PopGachaDrawConfirmWindow)

void PopGachaDrawConfirmWindow::StartYesNoWindow(int descriptionTextId, Action<> yesButtonFunc, int titleTextId,
                                                 Action<> noButtonFunc, bool setAutoScale) {
  ShowAnswerButtons(AnswerButtons());
  SetLabel(yesButtonText, TextId::YesButtonText);
  SetLabel(noButtonText, TextId::CancelButtonText);
  RegisterAnswer(yesButton, std::move(yesButtonFunc));
  RegisterAnswer(noButton, std::move(noButtonFunc));
  SetButtonBlueColor(/*yesButtonBlue=*/false, /*noButtonBlue=*/true);
  SetUpCommon(titleTextId, descriptionTextId);
  if (setAutoScale) SetAutoScale();
}

void PopGachaDrawConfirmWindow::StartYesNoWindow(const OptionalText& text, const OptionalText& titleString,
                                                 int beforePossessionCount, int afterPossessionCount,
                                                 Action<> yesButtonFunc, Action<> noButtonFunc, bool setAutoScale) {
  // The ids of 0 are placeholders, because SetText below replaces both texts.
  StartYesNoWindow(0, std::move(yesButtonFunc), 0, std::move(noButtonFunc), setAutoScale);
  SetText(text, titleString, beforePossessionCount, afterPossessionCount);
  // Scales a second time, since the first pass measured the window before its real texts were in.
  if (setAutoScale) SetAutoScale();
}

void PopGachaDrawConfirmWindow::SetText(const OptionalText& descriptionString, const OptionalText& titleString,
                                        int beforePossessionCount, int afterPossessionCount) {
  PopMessageWindow::SetText(descriptionString, titleString);
  // The before and after display is optional, and a layout without it shows the texts alone.
  if (possession) possession->SetText(beforePossessionCount, afterPossessionCount);
}

void PopGachaDrawConfirmWindow::SetButtonText(const OptionalText& yesBtnText, const OptionalText& noBtnText) {
  SetLabel(yesButtonText, yesBtnText);
  SetLabel(noButtonText, noBtnText);
}

void PopGachaDrawConfirmWindow::SetButtonBlueColor(bool yesButtonBlue, bool noButtonBlue) {
  yesButtonBlueColor->SetEnabled(yesButtonBlue);
  noButtonBlueColor->SetEnabled(noButtonBlue);
}

}  // namespace home
