/*
 * Leads from the formation panel to the hero box or the equipment list, and tells that screen
 * which member or slot is to be changed.
 */
#include "home/screens/ally_screen.h"

#include "home/home_manager.h"
#include "home/screens/collective_equip_screen.h"
#include "home/screens/hero_box_screen.h"

namespace home {

void AllyScreen::InitPanel(HomeAllyPanel& panel) {
  panel.Init(Bind(&AllyScreen::EditCharacter), Bind(&AllyScreen::EditEquipment));
}

void AllyScreen::Leave(HomeScreenType, Action<> proceed) {
  // The icons are released in the animation's callback, just before the change of screen goes on.
  Panel()->OutSceneAnimation(Bind([this, proceed] {
    Panel()->ReleasePoolIcon();
    proceed();
  }));
}

void AllyScreen::EditCharacter(HomeAllyPanel::CharacterSelect member) {
  const auto setMode = [this, member] { Manager().GetScreen<HeroBoxScreen>().SetHeroBoxEditMode(member); };
  Manager().GoNextScreen(HomeScreenType::EditHeroBox, nullptr, Bind(setMode));
}

void AllyScreen::EditEquipment(HomeAllyPanel::EquipSelect slot, const std::string& boxId) {
  // Slot and box id are captured by value, because the callback may run after this method has
  // returned.
  const auto setMode = [this, slot, boxId] {
    Manager().GetScreen<CollectiveEquipScreen>().SetHomeCollectiveEquipMode(slot, boxId);
  };
  Manager().GoNextScreen(HomeScreenType::EditCollectiveEquip, nullptr, Bind(setMode));
}

}  // namespace home
