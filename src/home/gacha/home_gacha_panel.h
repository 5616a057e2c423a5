#pragma once

#include <vector>

#include "data/master/rows/offers.h"
#include "ui/toolkit/ui_control_base.h"

namespace home {

class ElementGachaContents;

/// Lists the gachas on offer. A draw leaves it only once it is affordable and confirmed.
class HomeGachaPanel final : public UIControlBase {
 public:
  using DrawAction = Action<int, MasterGachaConsumeType>;

  static int GetCost(int gachaId, MasterGachaConsumeType costType);
  static int GetHaveCurrency(MasterGachaConsumeType costType);
  static std::string GetCurrencyString(MasterGachaConsumeType costType);
  static bool CheckGachaCost(int gachaId, MasterGachaConsumeType costType);
  /// Asks whether to pay for a draw.
  static void ConfirmDraw(int gachaId, MasterGachaConsumeType costType, Action<> onYes);
  /// Replaces the digits below `parent`.
  static void ShowPrice(Ref<Node> parent, int price);

  void Init(DrawAction gachaStartFunc, Action<> paidLackShopJumpFunc);
  void Reset() { SetGachaButtons(); }
  void SetGachaButtons();
  void OnGachaStart(int gachaId, MasterGachaConsumeType costType);
  void Destroy();

 private:
  using UIControlBase::Init;

  void TellShortage(MasterGachaConsumeType costType) const;
  /// Gives each row its line under the buttons.
  void ShareNotes();

  Ref<Node> scrollContents;
  FIELDS(scrollContents)

  std::vector<Ref<ElementGachaContents>> gachaElementList;
  DrawAction onGachaStartFunc;
  Action<> onPaidLackShopJumpFunc;
};

}  // namespace home
