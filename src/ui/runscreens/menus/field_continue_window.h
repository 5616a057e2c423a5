#pragma once

#include "engine/core/pending.h"
#include "ui/runscreens/menus/go_home_dialog.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class Text;
}

namespace backend {
enum class ConsumeCurrencyType;
}

namespace ui {

class DOTweenSequence;
class FieldGoShopWindow;
class PossessionContext;

/// Offers a wiped party a continue, for tickets or else gems.
///
/// A continue that the server has charged is granted exactly once, even if the game dies before the answer: the
/// balance that the payment should leave is saved first, and the server's record of the last payment is compared with
/// it before any other is made.
class FieldContinueWindow final : public UIControlBase {
 public:
  using UIControlBase::Init;
  /// `continueFunc` must clear the saved payment and save the revival before it returns.
  void Init(int currentScore, int bestScore, int currentFloor, int bestFloor, Action<> goHomeFunc,
            Action<> continueFunc);
  void ButtonEventClear() override;

  void UpdateGemInfo();
  void UpdateTicketInfo();
  /// Grants the continue, unless that has been done.
  void RunContinueFunction();
  void CloseGoShopWindow();

 private:
  bool AcceptsButtons() const { return canClick && !continueExecution.IsRunning() && !isContinueSuccess; }
  void OnGoHomeClicked();
  void OnContinueClicked();
  void OpenGoShopWindow();

  /// Grants a continue that has been paid for already, and tells whether the server was reached.
  Routine CheckServer(Pending<bool> isConnected);
  Routine RecoverPayment();
  Routine Pay(backend::ConsumeCurrencyType currency);

  Ref<Text> titleText, currentScoreText, bestScoreText, currentFloorText, bestFloorText;
  Ref<Node> gemTexts, ticketTexts;
  Ref<Text> explainGemText, explainTicketText;
  Ref<PossessionContext> gemPossession, ticketPossession;
  Ref<Button> goHomeButton, continueButton;
  Ref<DOTweenSequence> inAnimationSequence, outAnimationSequence;
  FIELDS(titleText, currentScoreText, bestScoreText, currentFloorText, bestFloorText, gemTexts, ticketTexts,
         explainGemText, explainTicketText, gemPossession, ticketPossession, goHomeButton, continueButton,
         inAnimationSequence, outAnimationSequence)

  Action<> goHomeCallback, continueCallback;
  GoHomeDialog goHomeDialog;
  Ref<FieldGoShopWindow> goShopWindow;
  Routine continueExecution;
  int floorCount = 0;
  bool isShowingTicketTexts = false;
  bool canClick = false;
  bool isContinueSuccess = false;
};

}  // namespace ui
