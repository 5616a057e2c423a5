/*
 * Wraps the collective equip list as a screen: setup goes straight to the list, while the screen
 * itself runs the routines for the icon filling and the entrance. Reset rebuilds the list, then
 * either starts the timed filling, when entries still wait for icons, or plays the entrance at
 * once. ReleasePoolIcon gives the icons back, and Destroy ends the list together with the screen.
 */
#include "home/lists/home_collective_equip_panel.h"

#include "data/save/models.h"
#include "engine/scene/component_type.h"
#include "frame/waiting/loading_animation_manager.h"

namespace home {

REGISTER_COMPONENT(HomeCollectiveEquipPanel)

void HomeCollectiveEquipPanel::InitEdit() {
  componentPanelCollectiveEquip->InitEdit();
  Init();
}

void HomeCollectiveEquipPanel::InitEditSetMode(ListMode mode, std::string removeTargetBoxId, Action<> removeFunc,
                                               ComponentPanelCollectiveEquip::PieceAction clickEquipFunc,
                                               Action<> backClickFunc) {
  componentPanelCollectiveEquip->InitEditSetMode(mode, std::move(removeTargetBoxId), std::move(removeFunc),
                                                 std::move(clickEquipFunc), std::move(backClickFunc));
}

void HomeCollectiveEquipPanel::Reset() {
  const auto list = componentPanelCollectiveEquip;
  list->GlobalIconActive(false);
  list->Reset();
  // This callback replaces the default one, so it has to end the loading indication itself. No
  // entrance is played on this path.
  const bool isFilling = asyncLoadIconFunc.Begin(*this, *list, [list] {
    IconFilling::EndIndication();
    list->GlobalIconActive(true);
  });
  if (isFilling) return;
  list->GlobalIconActive(true);
  SetUpInSceneAnimation();
  InSceneAnimation();
}

void HomeCollectiveEquipPanel::SetUpInSceneAnimation() { componentPanelCollectiveEquip->SetUpInSceneAnimation(); }
void HomeCollectiveEquipPanel::InSceneAnimation() { StartRoutine(componentPanelCollectiveEquip->InSceneAnimation()); }

void HomeCollectiveEquipPanel::ReleasePoolIcon() {
  // Stopped before the release, so that no filling pass takes further icons while the list hands
  // its own back.
  asyncLoadIconFunc.Stop();
  componentPanelCollectiveEquip->ReleaseListIcon();
  LoadingAnimationManager::Instance()->EndAll();
}

void HomeCollectiveEquipPanel::Destroy() {
  DestroyList(std::exchange(componentPanelCollectiveEquip, nullptr));
  ButtonEventClear();
}

bool HomeCollectiveEquipPanel::CheckEnableEditSelect(ListMode mode, const LocalCollectiveEquip& equip,
                                                     const MasterCollectiveEquip& masterEquip) {
  using List = ComponentPanelCollectiveEquip;
  // Both conditions must hold: a piece of the right category is still refused while the party
  // wears it.
  return List::IsInCategory(List::CategoryOf(mode), masterEquip) &&
         !LocalModelLoader::Instance().Party()->IsEquipedCollectiveEquip(equip.EquipBoxId());
}

}  // namespace home
