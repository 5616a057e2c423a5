#pragma once

#include "ui/toolkit/ui_control_base.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace home {

/// The bar across the top of the home: the best score, and the gold and gems, which count to their present amounts by
/// themselves.
class HeaderPanel : public UIControlBase {
 public:
  void Init(Action<> onPaidPlusButtonClickedFunc) override;
  void Reflash(bool immediately);

  void ShowHeader();
  void HideHeader();

  // The plus button beside the gems. Hidden, it is still seen but does not react.
  void ShowTransitionButton();
  void HideTransitionButton();
  void EnableButtons();
  void DisabledButtons();

 private:
  /// A number on the bar, and where it comes from.
  struct Counter {
    int (*source)();
    Ref<Text> text;
    int shown = -1;
    bool isChanging = false;

    bool IsBehind() const { return shown != source(); }
    void Show(int value);
  };

  static int Gold();
  static int PaidAmount();

  void EachFrame() override;
  void CountToSource(Counter& counter);

  Ref<Text> scoreText, goldText, paidText;
  Ref<Button> paidButton;
  Ref<CanvasGroup> canvasGroup;
  FIELDS(scoreText, goldText, paidText, paidButton, canvasGroup)

  Counter money{Gold}, paid{PaidAmount};
  Vector2 initAnchoredPos;
};

}  // namespace home
