#pragma once

#include "home/lists/component_panel_collective_equip.h"
#include "home/lists/icon_filling.h"

namespace home {

class ComponentPanelHeroBox;
class ComponentPanelItemBox;

/// The collection screen: heroes, equipment and items on three tabs, each filled when it is first visited.
class HomeCollectionListPanel : public UIControlBase {
 public:
  enum class CollectionListScreen { Character, Equipment, Item };

  using UIControlBase::Init;
  void Init(CollectionListScreen screen, Action<> backClickFunc);

  /// Shows the screen anew, on the tab that it had or on that one.
  void Reset() { Reset(currentCollectionScreen); }
  void Reset(CollectionListScreen toCollectionScreen);

  void ChangeToggleNotEventNotify(CollectionListScreen toCollectionScreen);
  void ChangeEquipmentCategoryNotEventNotify(ComponentPanelCollectiveEquip::CategoryType category);

  // Only the heroes have an entrance.
  void SetUpInSceneAnimation();
  void InSceneAnimation();

  bool IsIconAsyncLoading() const;
  void ReleasePoolIcon();
  void Destroy();

 private:
  static constexpr std::size_t TabCount = 3;

  void ChangeTab(CollectionListScreen tab);
  void Fill(CollectionListScreen tab);
  void OnFillingEnded() const;

  /// By `CollectionListScreen`.
  std::array<Ref<Toggle>, TabCount> listTagButton;
  Ref<Node> collectListHeroRootObject, collectListEquipRootObject, collectListItemRootObject;
  Ref<ComponentPanelHeroBox> collectHeroBoxPanel;
  Ref<ComponentPanelCollectiveEquip> collectEquipPanel;
  Ref<ComponentPanelItemBox> collectItemBoxPanel;
  FIELDS(listTagButton, collectListHeroRootObject, collectListEquipRootObject, collectListItemRootObject,
         collectHeroBoxPanel, collectEquipPanel, collectItemBoxPanel)

  CollectionListScreen currentCollectionScreen = CollectionListScreen::Character;
  /// Which tabs have been filled since the last reset.
  std::array<bool, TabCount> firstLoadFlag{};
  IconFilling charaAsyncLoadIconFunc, equipAsyncLoadIconFunc, itemAsyncLoadIconFunc;
};

}  // namespace home
