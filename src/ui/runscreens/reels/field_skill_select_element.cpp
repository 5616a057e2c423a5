/*
 * Shows one skill card and reports a tap on it at most once per Setup. Setup moves the pooled icon
 * into the card and locks it, and AllowClick unlocks it. OnPointerDown notes whether the card was
 * still locked when the finger came down, and OnClicked refuses the tap if it was.
 */
#include "ui/runscreens/reels/field_skill_select_element.h"

#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/toolkit/icons/icon_resource.h"
#include "ui/toolkit/icons/ui_icon.h"

namespace ui {

REGISTER_COMPONENT(FieldSkillSelectElement)

void FieldSkillSelectElement::WhenCreated() {
  RegisterClickFunction(button, [this] { OnClicked(); });
}

void FieldSkillSelectElement::Setup(const FieldSkillSelectElementParameter& inParam, int index,
                                    Action<int> buttonCallback) {
  param = inParam;
  if (param.Icon) {
    Node& icon = param.Icon->GetNode();
    icon.SetParent(skillIconPoint->GetNode(), Keep::Local);
    icon.ResetLocalPose();
    param.Icon->GetRect().SetAnchoredPosition({});
    param.Icon->SetSize(skillIconPoint->Size().x, skillIconPoint->Size().y);
    // Taps on the icon belong to the card.
    param.Icon->DisableButton();
  }
  skillTitleText->SetText(param.Title);
  skillInfoText->SetText(param.Description);
  elementIndex = index;
  onButtonClicked = std::move(buttonCallback);
  isClicked = isAllowedClick = isPressedEarly = false;
}

void FieldSkillSelectElement::Destroy() {
  // Emptying param first makes a second call harmless. One does come, from WhenDestroyed after the
  // reel has already destroyed the card, and the icon must not go back to the pool twice.
  const Ref<UIIcon> icon = std::exchange(param, {}).Icon;
  if (!icon) return;
  RemoveButtonFunction(icon->GetButton());
  IconResource::ReleaseUIIcon(icon);
}

void FieldSkillSelectElement::OnClicked() {
  if (isClicked || !isAllowedClick || isPressedEarly) return;
  onButtonClicked(elementIndex);
  isClicked = true;
}

}  // namespace ui
