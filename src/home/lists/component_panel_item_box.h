#pragma once

#include "data/master/rows/table_list.h"
#include "home/lists/list_panel_base.h"

namespace home {

/// The collection's grid of materials and tickets, each with its count.
class ComponentPanelItemBox : public ListPanelBase {
 public:
  /// Unlike other widgets', this takes the action of the back button.
  void Init(Action<> backClickFunc) override;

  /// Fills the list unless it is filled.
  void Reset();
  void InitScrollItem();
  void SortScrollItem(SortState targetSort);

  void ReleaseListIcon() override;

 private:
  struct ListItem {
    int itemId = 0;
    int itemCount = 0;
  };

  struct ItemContents {
    Ref<UIIcon> uiIcon;
    ListItem listItem;
    RowPtr<MasterItem> itemMaster;
  };

  static std::vector<ListItem> HeldItems();
  bool SetScrollItemIcon(ListItem item, bool forceCreateIcon);
  void Resort() override { SortScrollItem(currentSortState); }

  void OnSortButtonClicked() override;
  void OnBackButtonClicked() override { onBackClickFunc(); }

  Ref<Node> emptyTextFrame;
  FIELDS_WITH(ListPanelBase, emptyTextFrame)

  /// In display order.
  std::vector<ItemContents> scrollItemList;
  Action<> onBackClickFunc;
};

}  // namespace home
