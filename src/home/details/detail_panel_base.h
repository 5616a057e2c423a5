#pragma once

#include <vector>

#include "data/master/rows/table_list.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class Text;
}

namespace frame {
class ClickReceiver;
}

namespace ui {
class SimpleWindowTransition;
class UIIcon;
}  // namespace ui

namespace home {

/// The base of the popups that show one thing above the screen. It fades in and out, closes by its cross or a tap
/// beside the frame, and gives its icons back at every close. `UIPopWindow` keeps one of each kind.
class DetailPanelBase : public UIControlBase {
 public:
  /// Leaves it closed.
  void Init(Action<> initializedCallback = nullptr) override;
  virtual void Destroy() { ReleaseDetailIcon(); }

  // Neither interrupts a fade: the one that runs decides how the popup ends.
  void OpenWindow();
  void CloseWindow();
  void ImmediatelyCloseWindow();

  void RegisterCommonClickEvent();
  void ActiveCloseByOffscreen();
  void DeactiveCloseByOffscreen();

 protected:
  void WhenCreated() override;

  /// Runs at every close.
  virtual void OnExitWindow() {}
  virtual void ReleaseDetailIcon();

  /// An icon without number or button, kept in `poolIconList`; or none. It fills the area unless given a size.
  Ref<UIIcon> ShowIcon(Ref<Node> area, int iconId, int width = 0, int height = 0);
  /// Shows the icon and the description of a piece's skill, or empties the description.
  void ShowSkillOf(const MasterCollectiveEquip& equipMaster, Ref<Node> iconArea, Text& description);

  Ref<Button> closeButton;
  OptionalRef<ClickReceiver> block;
  FIELDS(closeButton, block)

  std::vector<Ref<UIIcon>> poolIconList;

 private:
  void FinishClosing();

  Ref<SimpleWindowTransition> simpleWindowTransition;
};

}  // namespace home
