#pragma once

#include "home/home_screen.h"
#include "home/lists/home_hero_box_panel.h"
#include "home/main/home_ally_panel.h"

namespace home {

/// Picking the party's hero or ally. The two are kept of different categories, by trading places where needed.
/// A change is not saved at once.
class HeroBoxScreen final : public PanelScreen<HomeHeroBoxPanel> {
 public:
  static constexpr auto Type = HomeScreenType::EditHeroBox;

  explicit HeroBoxScreen(HomeManager& manager) : PanelScreen(manager) {}

  void SetHeroBoxEditMode(HomeAllyPanel::CharacterSelect member);

  // Both answer whether the choice was allowed.
  static bool ChangeHero(int targetId);
  static bool ChangeAlly(int targetId);
  static void RemoveAllyCharacter();

  static bool NeedSwitchMainToAlly(int targetId);
  static bool NeedSwitchAllyToMain(int targetId);
  static bool IsValidAllyMasterId(int masterId) { return masterId > 0; }
  static bool IsSameHeroCategory(int oneId, int otherId);

 private:
  void InitPanel(HomeHeroBoxPanel& panel) override { panel.Init(); }
  void OnLeave(HomeScreenType) override { Panel()->ReleasePoolIcon(); }
};

}  // namespace home
