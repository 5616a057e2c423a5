/*
 * Runs the hero list as a screen and sets the title above it by mode. Reset refills the list, then
 * leaves the missing icons to the timed filling or, when none is missing, starts the entrance.
 * ReleasePoolIcon stops the filling before the list gives its icons back.
 */
#include "home/lists/home_hero_box_panel.h"

#include "data/master/ids/list_ids.h"
#include "data/master/master_loader.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "frame/waiting/loading_animation_manager.h"

namespace home {

REGISTER_COMPONENT(HomeHeroBoxPanel)

void HomeHeroBoxPanel::Init(Action<> initializedCallback) {
  componentPanelHeroBox->Init();
  UIControlBase::Init(std::move(initializedCallback));
}

void HomeHeroBoxPanel::InitEditSetMode(ListMode mode, Action<> removeFunc,
                                       ComponentPanelHeroBox::HeroAction clickCharacterFunc, Action<> backClickFunc) {
  // Modes other than EditAlly all get the hero title.
  const int titleId = mode == ListMode::EditAlly ? TextId::ChooseAllyTitle : TextId::ChooseHeroTitle;
  titleText->SetText(MasterLoader::GetLocalizedText(titleId));
  componentPanelHeroBox->InitEditSetMode(mode, std::move(removeFunc), std::move(clickCharacterFunc),
                                         std::move(backClickFunc));
}

void HomeHeroBoxPanel::Reset() {
  componentPanelHeroBox->Reset();
  // A started filling ends the indication through its default callback, and no entrance follows
  // it.
  if (asyncLoadIconFunc.Begin(*this, *componentPanelHeroBox)) return;
  SetUpInSceneAnimation();
  InSceneAnimation();
}

void HomeHeroBoxPanel::SetUpInSceneAnimation() { componentPanelHeroBox->SetUpInSceneAnimation(); }
void HomeHeroBoxPanel::InSceneAnimation() { StartRoutine(componentPanelHeroBox->InSceneAnimation()); }

void HomeHeroBoxPanel::ReleasePoolIcon() {
  asyncLoadIconFunc.Stop();
  componentPanelHeroBox->ReleaseListIcon();
  // Stopping the filling skips its callback, so the indication has to be ended here.
  LoadingAnimationManager::Instance()->EndAll();
}

void HomeHeroBoxPanel::Destroy() {
  DestroyList(std::exchange(componentPanelHeroBox, nullptr));
  ButtonEventClear();
}

}  // namespace home
