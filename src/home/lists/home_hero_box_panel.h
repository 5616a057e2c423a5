/*
 * Holds the hero list, its title and the timed icon filling together, and forwards setup, entrance
 * and release to the list. A show runs from InitEditSetMode through Reset to ReleasePoolIcon.
 */
#pragma once

#include "home/lists/component_panel_hero_box.h"
#include "home/lists/icon_filling.h"

namespace home {

/// The screen on which the formation picks the hero or the ally.
class HomeHeroBoxPanel : public UIControlBase {
 public:
  using ListMode = ComponentPanelHeroBox::ListMode;

  void Init(Action<> initializedCallback = nullptr) override;
  /// Before each `Reset`.
  void InitEditSetMode(ListMode mode, Action<> removeFunc, ComponentPanelHeroBox::HeroAction clickCharacterFunc,
                       Action<> backClickFunc);
  void Reset();

  void SetUpInSceneAnimation();
  void InSceneAnimation();

  void ReleasePoolIcon();
  void Destroy();

  // Static, so that a caller can test a choice without a panel; the rule itself is the list's.
  static bool CheckEnableSelect(ListMode mode, int masterHeroId, int masterAllyId) {
    return ComponentPanelHeroBox::CheckEnableSelect(mode, masterHeroId, masterAllyId);
  }

 private:
  Ref<ComponentPanelHeroBox> componentPanelHeroBox;
  Ref<Text> titleText;
  FIELDS(componentPanelHeroBox, titleText)

  IconFilling asyncLoadIconFunc;
};

}  // namespace home
