/*
 * Shows an icon made of three pictures, a number and a button, and culls it while it lies outside
 * a vertical band. Culling switches dummyRoot and the button but leaves the icon's own node
 * active. The band is held in world heights, taken from the whole screen or from a given rect, and
 * CheckDummyRootActive compares the icon's two clip nodes with it.
 */
#include "ui/toolkit/icons/ui_icon.h"

#include "data/master/ids/icon_text_ids.h"
#include "data/master/master_loader.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/widgets/ui_manager.h"

namespace ui {

REGISTER_COMPONENT(UIIcon)

void UIIcon::WhenCreated() {
  // Kept because SetLevel moves the text elsewhere, and SetNumber has to bring it back.
  originalNumTextPos = numText->GetRect().AnchoredPosition();
  // Now, while nothing is culled and no list has added its markers.
  button->BindInnerComponents();
  ResetClip();
}

void UIIcon::Show(bool withText, bool withButton) {
  GetNode().SetActive(true);
  // Must come before the button is set below: waking the root turns the button on, which would
  // undo a false withButton.
  DummyRootActive(true);
  ShowSprite();
  numText->SetEnabled(withText);
  button->SetEnabled(withButton);
}

void UIIcon::Hide() {
  HideSprite();
  HideText();
  DisableButton();
  DummyRootActive(false);
}

void UIIcon::SetSize(float width, float height) {
  GetRect().SetSize({width, height});
  GetNode().SetLocalScale(Vector3::One);
}

void UIIcon::SetSprite(const std::shared_ptr<Sprite>& inBg, const std::shared_ptr<Sprite>& inMain,
                       const std::shared_ptr<Sprite>& inMark) {
  bg->SetSprite(inBg);
  main->SetSprite(inMain);
  mark->SetSprite(inMark);
  // A picture of 100 by 100 gets squarePictureScale, one of 100 by 140 stays at 1, and a missing
  // one counts as not square.
  const bool isSquare = inMain && inMain->Size().x == inMain->Size().y;
  main->GetNode().SetLocalScale(Vector3::One * (isSquare ? squarePictureScale : 1));
}

void UIIcon::ShowSprite() {
  // A layer without a sprite stays off, so an icon may lack any of the three.
  for (const auto& image : {bg, main, mark}) image->SetEnabled(image->GetSprite() != nullptr);
}

void UIIcon::HideSprite() {
  for (const auto& image : {bg, main, mark}) image->SetEnabled(false);
}

void UIIcon::SetNumber(int num) {
  SetNumText(MasterLoader::GetLocalizedText(TextId::IconTextAmount, {std::to_string(num)}), originalNumTextPos);
}

void UIIcon::SetLevel(int num) {
  SetNumText(MasterLoader::GetLocalizedText(TextId::IconTextLevel, {std::to_string(num)}), OriginalLevelTextPos);
}

void UIIcon::SetLevelMax() { SetNumText(MasterLoader::GetLocalizedText(TextId::IconTextLvMax), OriginalLevelTextPos); }

// Sets the words and their place but does not enable the text; ShowText or Show does that.
void UIIcon::SetNumText(std::string_view text, Vector2 position) {
  numText->SetText(text);
  numText->GetRect().SetAnchoredPosition(position);
}

void UIIcon::ShowText() { numText->SetEnabled(true); }
void UIIcon::HideText() { numText->SetEnabled(false); }

void UIIcon::SetButtonInteractable(bool val) {
  // True also enables a button that was off, while false leaves it enabled or not, as it was.
  if (val) {
    // Resets its look.
    DisableButton();
    EnableButton();
  }
  button->SetInteractable(val);
}

void UIIcon::ResetClip() {
  const Ref<Camera> camera = UIManager::Instance()->UICamera();
  // In viewport space the screen's bottom edge is at 0 and its top edge at 1.
  clipTopMax = camera->ViewportToWorldPoint(Vector3::Up).y;
  clipBottomMax = camera->ViewportToWorldPoint(Vector3::Zero).y;
}

void UIIcon::SetClipRect(const RectTransform& rect) {
  const auto [lowerLeft, upperLeft, upperRight, lowerRight] = rect.WorldCorners();
  clipTopMax = upperLeft.y;
  clipBottomMax = lowerLeft.y;
}

void UIIcon::CheckDummyRootActive() {
  // Two ranges overlap when each begins before the other ends. With a band from 0 to 10, an icon
  // from -1 to 1 shows, one from 10 to 12 just touches and shows, and one from 11 to 13 is hidden.
  DummyRootActive(clipBottomMax <= clipTop->Position().y && clipBottom->Position().y <= clipTopMax);
}

void UIIcon::DummyRootActive(bool active) {
  // A call that changes nothing must leave the button as the screen set it.
  if (dummyRoot->GetNode().IsActiveSelf() == active) return;
  dummyRoot->GetNode().SetActive(active);
  button->SetEnabled(active);
}

}  // namespace ui
