#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/master/rows/table_list.h"
#include "home/lists/list_panel_base.h"

namespace data {
class LocalCollectiveEquip;
}

namespace home {

/// The grid of the player's equipment, for the collection, the formation, the refine list and the fusion screen.
/// Icons outside the viewport show nothing and take no input, so that a full box stays cheap.
class ComponentPanelCollectiveEquip : public ListPanelBase {
 public:
  enum class CategoryType { All, Body, Head, Accessory };
  enum class ListMode {
    CollectList,
    EditHead,
    EditBody,
    EditAccessory,
    FusionMaterialSelect,
    RefinePowerUpList,
    RefineFusionList,
    RefineSaleList,
  };
  /// Gets the piece's box id.
  using PieceAction = Action<std::string>;

  /// The last cell that takes part in the entrance wave.
  static constexpr int IN_SCENE_ANIMATION_ICON_MAX = 60;

  // The screen calls one of these four, once.
  void InitEdit();
  void InitCollection(Action<> backClickFunc);
  /// Taps are bound per tab, by `RegisterIconClickFunction`.
  void InitReFineList();
  void InitFusion(PieceAction clickEquipFunc, Action<> backClickFunc);

  /// Locks the list to one slot's category. The remove cell shows when the slot holds a piece.
  void InitEditSetMode(ListMode mode, std::string inRemoveTargetBoxId, Action<> removeFunc, PieceAction clickEquipFunc,
                       Action<> backClickFunc);
  void RegisterIconClickFunction(PieceAction iconClickFunc) { onClickEquipFunc = std::move(iconClickFunc); }

  // These fill the list unless it is filled. Pieces for which the pool has no icon wait for the timed filling.
  void Reset();
  /// In a refine mode it also takes the order that the player last chose there.
  void Reset(CategoryType category);
  /// Lists the other pieces of the base's kind.
  void ResetFusion(const std::string& baseEquipmentBoxId, int baseEquipmentMasterId);

  void ChangeListMode(ListMode mode);
  /// Shows again each piece's level, whether it is worn and whether it can be picked.
  void UpdateIconShowStatus();
  static bool CheckIconButtonEnable(ListMode mode, const LocalCollectiveEquip& localEquip,
                                    const MasterCollectiveEquip& masterEquip);
  /// `All` unless it is one of the three edit modes.
  static CategoryType CategoryOf(ListMode mode);
  static bool IsInCategory(CategoryType category, const MasterCollectiveEquip& masterEquip);

  void FilterSortScrollItem(CategoryType targetCategory, SortState targetSort);
  void ChangeCategoryNotEventNotify(CategoryType category);

  // Both ignore a piece that is not placed.
  void SetSelectedMaker(Ref<Image> maker, const std::string& boxId, bool backDraw = false);
  void RemoveSelectedMaker(const std::string& boxId);

  /// While false, a re-sort does not hide the icons for a frame, which would make them blink during the timed filling.
  void GlobalIconActive(bool active);
  /// For after the viewport has changed its height.
  void SetIconClip();

  void ReleaseListIcon() override;
  void Destroy() override;

 private:
  using Piece = std::shared_ptr<LocalCollectiveEquip>;

  /// It shares the piece's record, which so outlives a sale.
  struct EquipContents {
    Ref<UIIcon> uiIcon;
    Piece localEquipData;
    RowPtr<MasterCollectiveEquip> equipMaster;
    Ref<RectTransform> isEquippedMarker, isSelectedMarker;
  };

  void InitCommon(ListMode mode);
  void RegisterCommonClickEvent();
  void RemoveScrollListener();
  bool IsRefineMode() const;

  void ResetList(const std::vector<Piece>& source);
  bool SetScrollItemIcon(const Piece& data, bool forceCreateIcon);
  void ShowStatus(EquipContents& contents);
  EquipContents* FindContents(const std::string& boxId);
  void SortContents(SortState targetSort);
  void Resort() override { FilterSortScrollItem(currentCategory, currentSortState); }
  std::vector<WaveIcon> WaveIcons() const override;

  void OnCategoryFilter(CategoryType type);
  void OnSortButtonClicked() override;
  void OnRemoveButtonClicked() override { onRemoveFunc(); }
  void OnBackButtonClicked() override { onBackClickFunc(); }

  void WhenEnabled() override;
  void RequestCheckIconActive();
  Routine CheckIconActiveAfterLayout();
  void CheckIconActive();
  void HideIconContents();

  /// By `CategoryType`.
  std::array<Ref<Toggle>, 4> categoryButton;
  Ref<Image> equippedMaker;
  /// Where the icons of other categories are parked.
  Ref<Node> hideScrollContents;
  Ref<Node> emptyTextFrame;
  FIELDS_WITH(ListPanelBase, categoryButton, equippedMaker, hideScrollContents, emptyTextFrame)

  /// In display order.
  std::vector<EquipContents> scrollEquipList;
  PieceAction onClickEquipFunc;
  Action<> onRemoveFunc, onBackClickFunc;
  std::string removeTargetBoxId;
  CategoryType currentCategory = CategoryType::All;
  ListMode currentMode = ListMode::CollectList;

  bool disableIconAcitveRequest = false;
  bool enableCheckIconActive = false;
  bool isCullingDue = false;
  std::optional<Event<Vector2>::ListenerId> scrollListener;
};

}  // namespace home
