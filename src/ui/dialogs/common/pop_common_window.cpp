/*
 * Sets up one reusable dialog as a notice, a question, an input or a plain message. A start shows
 * the answer buttons its kind needs, binds their actions and ends in `Start`, which resets labels
 * and colours and opens the frame through the base class. The overloads that take texts begin with
 * the ids 0 and then write over the labels. Custom button texts, colours and input text therefore
 * have to be set after a start.
 */
#include "ui/dialogs/common/pop_common_window.h"

#include "data/master/ids/text_ids.h"
#include "engine/core/pending.h"
#include "engine/device/device.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"

namespace ui {

REGISTER_COMPONENT(PopCommonWindow)

void PopCommonWindow::StartOkWindow(int descriptionTextId, int titleTextId, Action<> okButtonFunc, bool setAutoScale) {
  ShowAnswerButtons({okButton});
  RegisterAnswer(okButton, std::move(okButtonFunc));
  Start(WindowType::Ok, titleTextId, descriptionTextId, setAutoScale);
}

void PopCommonWindow::StartYesNoWindow(int descriptionTextId, Action<> yesButtonFunc, int titleTextId,
                                       Action<> noButtonFunc, bool setAutoScale) {
  ShowAnswerButtons({yesButton, noButton});
  RegisterAnswer(yesButton, std::move(yesButtonFunc));
  RegisterAnswer(noButton, std::move(noButtonFunc));
  Start(WindowType::YesNo, titleTextId, descriptionTextId, setAutoScale);
}

void PopCommonWindow::StartInputWindow(int descriptionTextId, int titleTextId, InputAction okButtonFunc,
                                       bool setAutoScale) {
  // Drops the text, the read-only state and the copy-on-select handler of an earlier input, so a
  // prefilled text has to be set after the start.
  SetInputTextField({});
  ShowAnswerButtons({okButton});
  // `RegisterAnswer` would close the dialog after the action, but an empty input has to leave it
  // open, so the closing is done here.
  RegisterGuarded(okButton, [this, okButtonFunc] {
    const std::string entered = inputField->GetText();
    if (entered.empty()) return;
    okButtonFunc(entered);
    // The action may have destroyed the dialog.
    if (IsAlive()) CloseWindow();
  });
  Start(WindowType::Input, titleTextId, descriptionTextId, setAutoScale);
}

void PopCommonWindow::StartInfoWindow(int descriptionTextId, int titleTextId, bool setAutoScale) {
  ShowAnswerButtons({});
  Start(WindowType::Info, titleTextId, descriptionTextId, setAutoScale);
}

void PopCommonWindow::StartOkWindow(const OptionalText& text, const OptionalText& titleString, Action<> okButtonFunc,
                                    bool setAutoScale) {
  // The ids 0 give an empty message and the default title, which a `std::nullopt` then keeps. With
  // auto scale the frame is sized twice; the second pass sees the real text and starts from the
  // template's height again.
  StartOkWindow(0, 0, std::move(okButtonFunc), setAutoScale);
  SetStartTexts(text, titleString, setAutoScale);
}

void PopCommonWindow::StartYesNoWindow(const OptionalText& text, const OptionalText& titleString,
                                       Action<> yesButtonFunc, Action<> noButtonFunc, bool setAutoScale) {
  StartYesNoWindow(0, std::move(yesButtonFunc), 0, std::move(noButtonFunc), setAutoScale);
  SetStartTexts(text, titleString, setAutoScale);
}

void PopCommonWindow::StartInputWindow(const OptionalText& text, const OptionalText& titleString,
                                       InputAction okButtonFunc, bool setAutoScale) {
  StartInputWindow(0, 0, std::move(okButtonFunc), setAutoScale);
  SetStartTexts(text, titleString, setAutoScale);
}

void PopCommonWindow::StartInfoWindow(const OptionalText& text, const OptionalText& titleString, Action<>,
                                      bool setAutoScale) {
  StartInfoWindow(0, 0, setAutoScale);
  SetStartTexts(text, titleString, setAutoScale);
}

void PopCommonWindow::StartNoticeThatLeadsOn(int descriptionTextId, int titleTextId, Action<> next) {
  // Filled by OK alone, so closing by the cross or the background ends without `next`.
  const Pending<> accepted;
  StartOkWindow(descriptionTextId, titleTextId, accepted);
  // Registered after the start, which clears the close callback. It runs when the dialog is
  // already inactive, so `next` can start this same dialog again.
  RegisterCallbackWhenWindowIsClosed([accepted, next] {
    if (accepted.IsFilled()) next();
  });
}

void PopCommonWindow::Start(WindowType type, int titleTextId, int descriptionTextId, bool setAutoScale) {
  // Has to be set before the auto scale, which reads it through `LinesThatFit`.
  windowType = type;
  inputField->GetNode().SetActive(IsInputWindow());
  SetLabel(okButtonText, TextId::OkButtonTextConsent);
  SetLabel(yesButtonText, TextId::YesButtonText);
  SetLabel(noButtonText, TextId::CancelButtonText);
  SetUpCommon(titleTextId, descriptionTextId);
  if (setAutoScale) SetAutoScale();
}

void PopCommonWindow::SetUpCommon(int titleTextId, int descriptionTextId) {
  // The defaults, in which only the no button is blue.
  SetButtonBlueColor();
  PopMessageWindow::SetUpCommon(titleTextId, descriptionTextId);
}

void PopCommonWindow::SetButtonText(const OptionalText& okBtnText, const OptionalText& yesBtnText,
                                    const OptionalText& noBtnText) {
  SetLabel(okButtonText, okBtnText);
  SetLabel(yesButtonText, yesBtnText);
  SetLabel(noButtonText, noBtnText);
}

void PopCommonWindow::SetButtonBlueColor(bool okButtonBlue, bool yesButtonBlue, bool noButtonBlue) {
  okButtonBlueColor->SetEnabled(okButtonBlue);
  yesButtonBlueColor->SetEnabled(yesButtonBlue);
  noButtonBlueColor->SetEnabled(noButtonBlue);
}

void PopCommonWindow::SetInputContentType(InputField::ContentType contentType, int lengthLimit,
                                          std::string_view placeholderText) {
  // No start resets the type, the limit or the placeholder, so they hold for later inputs too.
  inputField->SetContentType(contentType);
  inputField->SetCharacterLimit(lengthLimit);
  inputField->Placeholder()->SetText(placeholderText);
}

void PopCommonWindow::SetInputTextField(const std::string& inputFieldText, bool inputReadOnly) {
  inputField->SetText(inputFieldText);
  inputField->SetReadOnly(inputReadOnly);
  // Without this, repeated read-only calls would stack handlers, and a writable input would still
  // copy its text when selected.
  inputField->onSelect.Clear();
  if (inputReadOnly) inputField->onSelect.Add([](const std::string& text) { Device::SetClipboard(text); });
}

}  // namespace ui
