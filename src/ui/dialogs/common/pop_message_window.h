#pragma once

#include <vector>

#include "ui/dialogs/common/pop_window_base.h"

namespace ui {

/// The base of the dialogs that show a message and take an answer. The frame grows with the message, and the answer
/// buttons work only while no fade runs. A start replaces whatever the dialog was showing, even in mid-fade, and
/// forgets the close callback and what was prevented: set those after it.
class PopMessageWindow : public PopWindowBase {
 public:
  void SetText(const OptionalText& descriptionString = {}, const OptionalText& titleString = {});
  /// Runs once, after the fade-out.
  void RegisterCallbackWhenWindowIsClosed(Action<> callback) { callbackWhenWindowIsClosed = std::move(callback); }

  void ShowCloseButton();
  /// Also turns taps on the background off. Holds until the dialog next closes.
  void HideCloseButton();

  /// A title id of 0 or less gives the default title.
  virtual void SetUpCommon(int titleTextId, int descriptionTextId);
  void SetAutoScale();
  void OpenWindow() override;
  void CloseWindow() override;
  void CloseWindowInternal() override;

 protected:
  /// The buttons that are dead during the fades.
  virtual std::vector<Ref<Button>> AnswerButtons() const = 0;
  /// How many lines of the message the template's frame has room for.
  virtual int LinesThatFit() const { return 4; }
  void OnClosed() override;

  /// Binds a button to an action that is skipped during the fades.
  void RegisterGuarded(Ref<Button> button, Action<> act);
  /// The same, and the dialog then closes unless that is prevented.
  void RegisterAnswer(Ref<Button> button, Action<> act);
  void PreventClosing(Ref<Button> button) { buttonsThatKeepOpen.push_back(button); }
  /// Shows these answer buttons and hides the others.
  void ShowAnswerButtons(const std::vector<Ref<Button>>& shown);
  /// Ends a start by texts, which began as a start with the ids 0.
  void SetStartTexts(const OptionalText& text, const OptionalText& titleString, bool setAutoScale);

  Ref<Text> descriptionText;
  FIELDS_WITH(PopWindowBase, descriptionText)

 private:
  void SetCanClick(bool value);

  Action<> callbackWhenWindowIsClosed;
  std::vector<Ref<Button>> buttonsThatKeepOpen;
  bool canClick = false;
};

}  // namespace ui
