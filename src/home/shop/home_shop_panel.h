#pragma once

#include <vector>

#include "data/master/rows/offers.h"
#include "frame/waiting/touch_block_manager.h"
#include "ui/toolkit/ui_control_base.h"

namespace backend {
struct PurchaseResult;
}

namespace home {

class ElementShopContents;

/// Sells gems through the store: a screen of the home, and a page over a run when gems are short for a continue.
class HomeShopPanel final : public UIControlBase {
 public:
  static bool CheckEnoughCost(const MasterShop& row);

  using UIControlBase::Init;
  /// `buyShopItemFunc` runs after each answer of the store, good or bad. Only gems are listed, whatever `gemOnly` says.
  void Init(Action<> buyShopItemFunc, bool gemOnly, Action<> onInitializationFinished = nullptr);
  void EnableBackButton(Action<> onClickedFunc);
  void EnableBackPanel() { backPanel->SetActive(true); }
  void Reset() {}
  void Destroy();

  /// Starts a purchase, with its notice and its question.
  void BuyShopItemConfirm(int shopItemId);
  void SetPanels();

 private:
  void AddTiles();
  void BuyShopItem(int shopItemId);
  void CheckServerState(RowPtr<MasterShop> row);
  void Purchase(RowPtr<MasterShop> row);
  void OnStoreAnswered(const MasterShop& row, const PurchaseResult& result);
  void ReflectPurchase(const MasterShop& row, const PurchaseResult& result);

  Ref<Node> jemScrollContents;
  Ref<Button> backButton;
  Ref<Node> backPanel;
  Ref<Button> commercialButton, fundButton;
  FIELDS(jemScrollContents, backButton, backPanel, commercialButton, fundButton)

  std::vector<Ref<ElementShopContents>> shopElementList;
  Action<> onBuyShopItemCallback;
  TouchBlockHandle maskHandle;
};

}  // namespace home
