/*
 * Switches between three list panels and fills each on demand. A tab change, by toggle or through
 * `Reset`, ends in `ChangeTab`, which calls `Fill` on the first visit and then activates one root
 * object. `Fill` resets the panel and hands it to its own `IconFilling`, which places the waiting
 * icons over time. The three fillings can overlap and share one loading indication.
 */
#include "home/lists/home_collection_list_panel.h"

#include "engine/scene/component_type.h"
#include "engine/ui/controls/toggle.h"
#include "frame/waiting/loading_animation_manager.h"
#include "home/lists/component_panel_hero_box.h"
#include "home/lists/component_panel_item_box.h"

namespace home {

REGISTER_COMPONENT(HomeCollectionListPanel)

void HomeCollectionListPanel::Init(CollectionListScreen screen, Action<> backClickFunc) {
  currentCollectionScreen = screen;
  collectHeroBoxPanel->InitCollection(backClickFunc);
  collectEquipPanel->InitCollection(backClickFunc);
  collectItemBoxPanel->Init(backClickFunc);
  for (std::size_t i = 0; i < TabCount; ++i) {
    // The index is cast to the tab, so the buttons must be laid out in the enum's order: 0 heroes,
    // 1 equipment, 2 items.
    RegisterToggleFunction(listTagButton[i], [this, i] { ChangeTab(static_cast<CollectionListScreen>(i)); });
  }
  UIControlBase::Init();
}

void HomeCollectionListPanel::Reset(CollectionListScreen toCollectionScreen) {
  // Clearing the flags makes each tab go through `Fill` again at its next visit.
  firstLoadFlag = {};
  // The toggle changes silently and the tab is then changed by hand, so `ChangeTab` does not
  // depend on the toggle's state having changed.
  ChangeToggleNotEventNotify(toCollectionScreen);
  ChangeTab(toCollectionScreen);
  // With icons still to come, the entrance is skipped.
  if (IsIconAsyncLoading()) return;
  SetUpInSceneAnimation();
  InSceneAnimation();
}

void HomeCollectionListPanel::ChangeToggleNotEventNotify(CollectionListScreen toCollectionScreen) {
  listTagButton.at(static_cast<std::size_t>(toCollectionScreen))->SetOnWithoutNotify(true);
}

void HomeCollectionListPanel::ChangeEquipmentCategoryNotEventNotify(
    ComponentPanelCollectiveEquip::CategoryType category) {
  collectEquipPanel->ChangeCategoryNotEventNotify(category);
}

void HomeCollectionListPanel::ChangeTab(CollectionListScreen tab) {
  // The exchange sets the flag and yields its old value: false on the first visit, which fills,
  // and true afterwards, which does not.
  if (!std::exchange(firstLoadFlag.at(static_cast<std::size_t>(tab)), true)) Fill(tab);
  currentCollectionScreen = tab;
  collectListHeroRootObject->SetActive(tab == CollectionListScreen::Character);
  collectListEquipRootObject->SetActive(tab == CollectionListScreen::Equipment);
  collectListItemRootObject->SetActive(tab == CollectionListScreen::Item);
}

void HomeCollectionListPanel::Fill(CollectionListScreen tab) {
  const auto onEnded = [this] { OnFillingEnded(); };
  switch (tab) {
    case CollectionListScreen::Character:
      collectHeroBoxPanel->Reset();
      charaAsyncLoadIconFunc.Begin(*this, *collectHeroBoxPanel, onEnded);
      break;
    case CollectionListScreen::Item:
      collectItemBoxPanel->Reset();
      itemAsyncLoadIconFunc.Begin(*this, *collectItemBoxPanel, onEnded);
      break;
    case CollectionListScreen::Equipment: {
      // Must come before the reset, which can already sort. The flag returns to true when the
      // filling ends.
      collectEquipPanel->GlobalIconActive(false);
      collectEquipPanel->Reset();
      const bool isFilling = equipAsyncLoadIconFunc.Begin(*this, *collectEquipPanel, [this] {
        OnFillingEnded();
        collectEquipPanel->GlobalIconActive(true);
      });
      // Without a running filling there is no end to wait for, so the flag is restored here.
      if (!isFilling) collectEquipPanel->GlobalIconActive(true);
      break;
    }
  }
}

void HomeCollectionListPanel::OnFillingEnded() const {
  // If the heroes finish while the equipment is still filling, the indication stays. The last
  // filling must no longer count as running when it calls this.
  if (!IsIconAsyncLoading()) IconFilling::EndIndication();
}

bool HomeCollectionListPanel::IsIconAsyncLoading() const {
  return charaAsyncLoadIconFunc.IsRunning() || equipAsyncLoadIconFunc.IsRunning() || itemAsyncLoadIconFunc.IsRunning();
}

void HomeCollectionListPanel::SetUpInSceneAnimation() { collectHeroBoxPanel->SetUpInSceneAnimation(); }
void HomeCollectionListPanel::InSceneAnimation() { StartRoutine(collectHeroBoxPanel->InSceneAnimation()); }

void HomeCollectionListPanel::ReleasePoolIcon() {
  // The fillings stop first, as one still running could add icons to a list that is being emptied.
  charaAsyncLoadIconFunc.Stop();
  equipAsyncLoadIconFunc.Stop();
  itemAsyncLoadIconFunc.Stop();
  collectHeroBoxPanel->ReleaseListIcon();
  collectEquipPanel->ReleaseListIcon();
  collectItemBoxPanel->ReleaseListIcon();
  LoadingAnimationManager::Instance()->EndAll();
}

void HomeCollectionListPanel::Destroy() {
  // The members are null from here on, so `Reset` and `ReleasePoolIcon`, which use them unchecked,
  // must not follow.
  DestroyList(std::exchange(collectHeroBoxPanel, nullptr));
  DestroyList(std::exchange(collectEquipPanel, nullptr));
  DestroyList(std::exchange(collectItemBoxPanel, nullptr));
  ButtonEventClear();
}

}  // namespace home
