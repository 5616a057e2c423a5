#pragma once

#include <string>

#include "engine/ui/pointer_event.h"
#include "ui/toolkit/ui_control_base.h"

namespace engine {
class Text;
}

namespace ui {

class UIIcon;

/// What one card of the reels shows.
struct FieldSkillSelectElementParameter {
  int MasterIconId = 0;
  /// From the icon pool. The reels give it back.
  Ref<UIIcon> Icon;
  std::string Title;
  std::string Description;
};

/// One card on a reel. It takes only a tap that began once the reels had stopped: a finger that came down while they
/// rose or spun, unseen or moving, has not chosen the card that stops under it.
class FieldSkillSelectElement final : public UIControlBase, public PointerDownHandler {
 public:
  /// `index` is that of its reel, which is what a tap reports.
  void Setup(const FieldSkillSelectElementParameter& inParam, int index, Action<int> buttonCallback);
  void AllowClick() { isAllowedClick = true; }
  /// Gives its icon back.
  void Destroy();

 private:
  void WhenCreated() override;
  void WhenDestroyed() override { Destroy(); }
  void OnClicked();
  void OnPointerDown(const PointerEvent&) override { isPressedEarly = !isAllowedClick; }

  Ref<Text> skillTitleText, skillInfoText;
  Ref<RectTransform> skillIconPoint;
  Ref<Button> button;
  FIELDS(skillTitleText, skillInfoText, skillIconPoint, button)

  FieldSkillSelectElementParameter param;
  Action<int> onButtonClicked;
  int elementIndex = 0;
  bool isClicked = false;
  bool isAllowedClick = false;
  bool isPressedEarly = false;
};

}  // namespace ui
