#pragma once

#include "home/lists/list_panel_base.h"

namespace data {
class LocalHero;
}

namespace home {

/// The grid of the unlocked heroes, the party's first, for the collection and for picking the hero or the ally.
class ComponentPanelHeroBox : public ListPanelBase {
 public:
  enum class ListMode { Collection, EditHero, EditAlly };
  /// Gets the master hero id.
  using HeroAction = Action<int>;

  void Init(Action<> initializedCallback = nullptr) override;
  void InitCollection(Action<> backClickFunc);
  /// The remove cell shows only when there is an ally to remove.
  void InitEditSetMode(ListMode mode, Action<> removeFunc, HeroAction clickCharacterFunc, Action<> backClickFunc);

  /// Fills the list unless it is filled. Heroes for whom the pool has no icon wait for the timed filling.
  void Reset();
  void InitScrollItem();
  void SortScrollItem(SortState targetSort);

  /// Whether the first may become the hero (`EditHero`), or the second the ally beside the first (`EditAlly`).
  static bool CheckEnableSelect(ListMode mode, int masterHeroId, int masterAllyId);

  void ReleaseListIcon() override;

 private:
  struct CharacterContents {
    Ref<UIIcon> uiIcon;
    std::shared_ptr<LocalHero> heroData;
    Ref<RectTransform> mainHeroMarker, supportAllyMarker;
  };

  bool SetScrollItemIcon(const std::shared_ptr<LocalHero>& hero, bool forceCreateIcon);
  void OpenDetail(int masterHeroId) const;
  void Resort() override { SortScrollItem(currentSortState); }
  std::vector<WaveIcon> WaveIcons() const override;

  void OnSortButtonClicked() override;
  void OnRemoveButtonClicked() override { onRemoveFunc(); }
  void OnBackButtonClicked() override { onBackClickFunc(); }

  Ref<Image> isMainMaker, isAllyMaker;
  FIELDS_WITH(ListPanelBase, isMainMaker, isAllyMaker)

  ListMode currentMode = ListMode::Collection;
  /// In display order.
  std::vector<CharacterContents> scrollHeroList;
  HeroAction onClickCharacterFunc;
  Action<> onRemoveFunc, onBackClickFunc;
};

}  // namespace home
