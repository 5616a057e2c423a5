/*
 * Opens and closes a popup with a fade and takes back what it showed. `CloseWindow` fades first
 * and `ImmediatelyCloseWindow` does not, but both end in `FinishClosing`, which runs the subclass
 * hook, releases the icons, clears the button events and deactivates the node. Because closing
 * removes the click functions, opening registers them again once its fade-in has ended.
 */
#include "home/details/detail_panel_base.h"

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/skills.h"
#include "engine/ui/text.h"
#include "frame/behaviours/pointer_receivers.h"
#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/transitions/simple_window_transition.h"

namespace home {

void DetailPanelBase::WhenCreated() {
  simpleWindowTransition = GetComponentInChildren<SimpleWindowTransition>(Inactive::Include);
}

void DetailPanelBase::Init(Action<> initializedCallback) {
  RegisterCommonClickEvent();
  GetNode().SetActive(false);
  UIControlBase::Init(std::move(initializedCallback));
}

void DetailPanelBase::RegisterCommonClickEvent() {
  RegisterClickFunction(closeButton, [this] { CloseWindow(); });
  ActiveCloseByOffscreen();
}

void DetailPanelBase::ActiveCloseByOffscreen() {
  if (block) block->SetClickCallback(Bind(&DetailPanelBase::CloseWindow));
}

void DetailPanelBase::DeactiveCloseByOffscreen() {
  if (block) block->SetClickCallback(nullptr);
}

void DetailPanelBase::OpenWindow() {
  GetNode().SetActive(true);
  simpleWindowTransition->BeginFadeIn(Bind(&DetailPanelBase::RegisterCommonClickEvent));
}

void DetailPanelBase::CloseWindow() {
  // Switched off before the fade-out starts, so a further tap beside the frame does not call
  // `CloseWindow` again.
  DeactiveCloseByOffscreen();
  simpleWindowTransition->BeginFadeOut(Bind(&DetailPanelBase::FinishClosing));
}

void DetailPanelBase::ImmediatelyCloseWindow() {
  DeactiveCloseByOffscreen();
  FinishClosing();
  simpleWindowTransition->Refresh();
}

void DetailPanelBase::FinishClosing() {
  // The hook runs first, while the icons are still held and the node is still active.
  OnExitWindow();
  ReleaseDetailIcon();
  ButtonEventClear();
  GetNode().SetActive(false);
}

Ref<UIIcon> DetailPanelBase::ShowIcon(Ref<Node> area, int iconId, int width, int height) {
  const Ref<UIIcon> icon = IconResource::CreateIconTryPool(area, iconId, width, height);
  if (icon) poolIconList.push_back(icon);
  return icon;
}

void DetailPanelBase::ShowSkillOf(const MasterCollectiveEquip& equipMaster, Ref<Node> iconArea, Text& description) {
  const auto skill = MasterLoader::LoadSkill(equipMaster.masterSkillId);
  if (skill) ShowIcon(iconArea, skill->masterIconId);
  description.SetText(skill ? MasterLoader::GetLocalizedText(skill->skillDescriptionMasterTextId) : "");
}

void DetailPanelBase::ReleaseDetailIcon() {
  // The list is swapped for an empty one first, so releasing twice in a row does nothing the
  // second time.
  for (const auto& icon : std::exchange(poolIconList, {})) {
    if (!icon) continue;
    // The click function comes off before the icon returns to the pool; otherwise its next user
    // could inherit it.
    RemoveButtonFunction(icon->GetButton());
    IconResource::ReleaseUIIcon(icon);
  }
}

}  // namespace home
