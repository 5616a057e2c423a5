/*
 * Declares the window that puts a draw to the player, on top of the common message window. A
 * caller starts it with text ids or ready strings, and may then change labels, colours or what a
 * button does. Since one window serves every draw, such changes belong after the start, which sets
 * labels, answers and colours anew.
 */
#pragma once

#include "engine/ui/image.h"
#include "ui/dialogs/common/pop_message_window.h"
#include "ui/toolkit/widgets/possession_context.h"

namespace home {

/// Asks whether to draw, and shows the holding before and after. `UIPopWindow` keeps the only one.
class PopGachaDrawConfirmWindow final : public PopMessageWindow {
 public:
  void StartYesNoWindow(int descriptionTextId, Action<> yesButtonFunc, int titleTextId = 0,
                        Action<> noButtonFunc = nullptr, bool setAutoScale = true);
  // Told apart from the overload above by its leading strings, and the only one that fills in the
  // counts.
  void StartYesNoWindow(const OptionalText& text, const OptionalText& titleString, int beforePossessionCount,
                        int afterPossessionCount, Action<> yesButtonFunc, Action<> noButtonFunc = nullptr,
                        bool setAutoScale = true);

  void SetText(const OptionalText& descriptionString, const OptionalText& titleString, int beforePossessionCount,
               int afterPossessionCount);
  void SetButtonText(const OptionalText& yesBtnText, const OptionalText& noBtnText);
  void SetButtonBlueColor(bool yesButtonBlue, bool noButtonBlue);

  void UnregisterClickYesButtonFunction() { RegisterClickFunction(yesButton, nullptr); }
  void UnregisterClickNoButtonFunction() { RegisterClickFunction(noButton, nullptr); }
  void PreventClosingWindowForYesButton() { PreventClosing(yesButton); }
  void PreventClosingWindowForNoButton() { PreventClosing(noButton); }

 private:
  // Names the buttons that StartYesNoWindow has the base class show.
  std::vector<Ref<Button>> AnswerButtons() const override { return {yesButton, noButton}; }

  Ref<Button> yesButton, noButton;
  Ref<Image> yesButtonBlueColor, noButtonBlueColor;
  Ref<Text> yesButtonText, noButtonText;
  OptionalRef<PossessionContext> possession;
  FIELDS_WITH(PopMessageWindow, yesButton, noButton, yesButtonBlueColor, noButtonBlueColor, yesButtonText, noButtonText,
              possession)
};

}  // namespace home
