#pragma once

#include "engine/ui/controls/input_field.h"
#include "ui/dialogs/common/pop_message_window.h"

namespace engine {
class Image;
}

namespace ui {

/// The everyday dialog: a notice with OK, a question, a one-line input, or a notice without buttons.
/// Most screens use the shared one of `UIPopWindow`.
class PopCommonWindow : public PopMessageWindow {
 public:
  enum class WindowType { Ok, YesNo, Input, Info };
  using InputAction = Action<const std::string&>;

  void StartOkWindow(int descriptionTextId, int titleTextId = 0, Action<> okButtonFunc = nullptr,
                     bool setAutoScale = true);
  void StartYesNoWindow(int descriptionTextId, Action<> yesButtonFunc, int titleTextId = 0,
                        Action<> noButtonFunc = nullptr, bool setAutoScale = true);
  /// OK does nothing while the input is empty.
  void StartInputWindow(int descriptionTextId, int titleTextId = 0, InputAction okButtonFunc = nullptr,
                        bool setAutoScale = true);
  void StartInfoWindow(int descriptionTextId, int titleTextId = 0, bool setAutoScale = true);

  void StartOkWindow(const OptionalText& text, const OptionalText& titleString, Action<> okButtonFunc = nullptr,
                     bool setAutoScale = true);
  void StartYesNoWindow(const OptionalText& text, const OptionalText& titleString, Action<> yesButtonFunc,
                        Action<> noButtonFunc = nullptr, bool setAutoScale = true);
  void StartInputWindow(const OptionalText& text, const OptionalText& titleString, InputAction okButtonFunc = nullptr,
                        bool setAutoScale = true);
  /// It has no button, so the action never runs.
  void StartInfoWindow(const OptionalText& text, const OptionalText& titleString, Action<> okButtonFunc = nullptr,
                       bool setAutoScale = true);

  /// A notice whose `next` runs once it has closed, and only if that was by OK. It may start the next dialog.
  void StartNoticeThatLeadsOn(int descriptionTextId, int titleTextId, Action<> next);

  bool IsOkWindow() const { return windowType == WindowType::Ok; }
  bool IsYesNoWindow() const { return windowType == WindowType::YesNo; }
  bool IsInputWindow() const { return windowType == WindowType::Input; }
  bool IsInfoWindow() const { return windowType == WindowType::Info; }

  void SetButtonText(const OptionalText& okBtnText = {}, const OptionalText& yesBtnText = {},
                     const OptionalText& noBtnText = {});
  void SetButtonBlueColor(bool okButtonBlue = false, bool yesButtonBlue = false, bool noButtonBlue = true);
  /// A limit of 0 is none.
  void SetInputContentType(InputField::ContentType contentType = InputField::ContentType::Alphanumeric,
                           int lengthLimit = 0, std::string_view placeholderText = {});
  /// Selecting a read-only input copies its text to the clipboard.
  void SetInputTextField(const std::string& inputFieldText, bool inputReadOnly = false);

  void PreventClosingWindowForYesButton() { PreventClosing(yesButton); }
  void PreventClosingWindowForNoButton() { PreventClosing(noButton); }
  /// The button then neither acts nor closes.
  void UnregisterClickYesButtonFunction() { RegisterClickFunction(yesButton, nullptr); }
  void UnregisterClickNoButtonFunction() { RegisterClickFunction(noButton, nullptr); }

  void SetUpCommon(int titleTextId, int descriptionTextId) override;

 private:
  std::vector<Ref<Button>> AnswerButtons() const override { return {okButton, yesButton, noButton}; }
  int LinesThatFit() const override { return IsInputWindow() ? 0 : PopMessageWindow::LinesThatFit(); }

  void Start(WindowType type, int titleTextId, int descriptionTextId, bool setAutoScale);

  Ref<Button> okButton, yesButton, noButton;
  Ref<Image> okButtonBlueColor, yesButtonBlueColor, noButtonBlueColor;
  Ref<Text> okButtonText, yesButtonText, noButtonText;
  Ref<InputField> inputField;
  FIELDS_WITH(PopMessageWindow, okButton, yesButton, noButton, okButtonBlueColor, yesButtonBlueColor, noButtonBlueColor,
              okButtonText, yesButtonText, noButtonText, inputField)

  WindowType windowType = WindowType::Ok;
};

}  // namespace ui
