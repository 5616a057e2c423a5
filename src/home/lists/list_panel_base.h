#pragma once

#include <functional>
#include <vector>

#include "data/save/player/local_player.h"
#include "engine/tween/tween.h"
#include "engine/ui/sprite.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class CanvasGroup;
class GridLayout;
class Image;
class RectMask;
class ScrollView;
class Text;
}  // namespace engine

namespace ui {
class UIIcon;
}

namespace home {

/// What the scrolling icon grids share: the buttons, the icons borrowed from the pool, their entrance and their timed
/// filling. A list is part of a screen's template; that screen fills and releases it, and runs its routines.
class ListPanelBase : public UIControlBase {
 public:
  using SortState = data::SortState;

  /// A pass of the timed filling ends once it has placed more than this many.
  static constexpr int ASYNC_LOAD_STEP_READ_COUNT = 100;
  static constexpr float ASYNC_LOAD_STEP_TIME = 1.5f;

  /// None of the members until the list has chosen an order.
  SortState CurrentSortState() const { return currentSortState; }

  void ResetScroll();
  /// Puts the viewport's bottom edge that far above the list's.
  void ChangeScrollHight(int offsetBottomHight);
  void ResetScrollHight() { ChangeScrollHight(static_cast<int>(originalScrollViewPortBottom)); }

  /// Makes the next show fill the list again.
  void SetReload() { isLoadScrollList = false; }
  bool ExistYetLoadIcon() const { return !yetLoadIcon.empty(); }
  /// Gives icons to the entries that got none at once. `IconFilling` runs it for a screen.
  Routine YetLoadIconAsyncSet(Action<> callback);

  /// Makes the icons of the entrance wave transparent.
  void SetUpInSceneAnimation();
  /// Pops them in diagonally, under a touch block that one tap ends.
  Routine InSceneAnimation();

  /// Gives every icon back to the pool. Safe from inside an icon's own tap.
  virtual void ReleaseListIcon();
  virtual void Destroy() { ButtonEventClear(); }

 protected:
  /// An entry of the list, before it has an icon.
  struct Entry {
    int iconId = 0;
    /// Answers whether it got one. Without `forceCreateIcon` only a ready one of the pool will do.
    std::function<bool(bool forceCreateIcon)> place;
  };

  struct WaveIcon {
    Ref<UIIcon> icon;
    /// Hidden while the icon moves. Any may be none.
    std::vector<Ref<RectTransform>> markers;
  };

  virtual Vector2 ScrollItemSize() const { return {128, 128}; }
  virtual Vector2 ScrollSpace() const { return {}; }
  virtual Edges ScrollPadding() const { return {}; }
  virtual int ScrollColumnCount() const { return 5; }
  void SetScrollLayout();

  /// Leaves the list unfilled.
  void Init(Action<> initializedCallback = nullptr) override;
  void RegisterButton();
  virtual void OnSortButtonClicked();
  virtual void OnRemoveButtonClicked() {}
  virtual void OnBackButtonClicked() {}
  void UpdateSortButtonText();

  void ShowRemoveCell(bool shown);
  /// 1 while the remove cell takes the first place.
  int FirstCellIndex() const;
  Node& Grid() const;

  /// Queues an entry that gets no icon. One without an icon id is left out.
  void PlaceOrQueue(Entry entry, bool forceCreateIcon);
  /// An icon in a cell of the grid, borrowed until the release; or none.
  Ref<UIIcon> TakeIcon(int iconId, bool forceCreateIcon);
  /// A grey icon takes no tap, but still takes a long press.
  static void SetSelectable(UIIcon& icon, bool selectable);
  /// Puts the list in its current order again, after more entries have been placed.
  virtual void Resort() = 0;

  /// Copies a marker onto an icon, behind its other parts or in front of them.
  static Ref<RectTransform> SetIconMaker(Ref<RectTransform> targetTransform, Ref<Image> maker, bool backDraw);
  static void DestroyMarker(Ref<RectTransform> marker);

  /// In display order.
  virtual std::vector<WaveIcon> WaveIcons() const { return {}; }
  void CompleteSceneAnimation();

  SortState currentSortState{};
  bool isLoadScrollList = false;

  Ref<Button> sortButton;
  Ref<Text> sortButtonText;
  Ref<GridLayout> scrollContents;
  Ref<ScrollView> scrollViewRect;
  Ref<RectMask> scrollViewPort;
  /// Its parent is a cell of the grid.
  Ref<Button> removeButton;
  Ref<Button> backButton;
  FIELDS(sortButton, sortButtonText, scrollContents, scrollViewRect, scrollViewPort, removeButton, backButton)

 private:
  void RunFillingPass();
  /// Starts the entrance of the icon in that cell, and answers in how many seconds it ends.
  float InSceneAnimation(int number, RectTransform& iconTransform, CanvasGroup& cvs, Action<> endCallBack);

  std::vector<Sequence> sequenceList;
  std::vector<Ref<UIIcon>> poolIconList;
  std::vector<Entry> yetLoadIcon;
  float originalScrollViewPortBottom = 0;
};

/// Ends a list together with the screen that holds it. None is skipped.
void DestroyList(Ref<ListPanelBase> list);

}  // namespace home
