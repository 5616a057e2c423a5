#pragma once

#include <memory>

#include "engine/ui/canvas.h"
#include "ui/toolkit/button_extention.h"
#include "ui/toolkit/ui_option_button.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace ui {

/// The picture of an item, hero or skill in its frame, with a number and a button. Screens get one from
/// `IconResource`, and give it back there.
class UIIcon : public Component {
 public:
  int IconMasterId() const { return iconMasterId; }
  void SetIconMasterId(int iconId) { iconMasterId = iconId; }
  /// Holds all that is seen. Markers go here, so that they are culled with it.
  Ref<RectTransform> DummyRootRectTransform() const { return dummyRoot; }
  Ref<ButtonExtention> GetButton() const { return button; }
  Ref<UIOptionButton> UiOption() const { return uiOption; }
  Ref<CanvasGroup> GetCanvasGroup() const { return canvasGroup; }

  void Show(bool withText, bool withButton);
  void Hide();
  void SetSize(float width, float height);

  void SetSprite(const std::shared_ptr<Sprite>& inBg, const std::shared_ptr<Sprite>& inMain,
                 const std::shared_ptr<Sprite>& inMark);
  void ShowSprite();
  void HideSprite();

  void SetNumber(int num);
  void SetLevel(int num);
  void SetLevelMax();
  void ShowText();
  void HideText();

  void EnableButton() { button->SetEnabled(true); }
  void DisableButton() { button->SetEnabled(false); }
  void SetButtonInteractable(bool val);

  /// Makes the visible band the whole height of the screen.
  void ResetClip();
  void SetClipRect(const RectTransform& rect);
  /// Shows it, and lets it be tapped, only while it reaches into the visible band.
  void CheckDummyRootActive();
  void DummyRootActive(bool active);

 private:
  static constexpr Vector2 OriginalLevelTextPos{-40, 22};

  void WhenCreated() override;
  void SetNumText(std::string_view text, Vector2 position);

  Ref<Text> numText;
  Ref<Image> bg, main, mark;
  Ref<ButtonExtention> button;
  Ref<UIOptionButton> uiOption;
  Ref<CanvasGroup> canvasGroup;
  Ref<RectTransform> dummyRoot;
  Ref<Node> clipTop, clipBottom;
  /// A square picture shows a thing, which stands clear of the frame. A portrait is cut to fill it.
  float squarePictureScale = 1;
  FIELDS(numText, bg, main, mark, button, uiOption, canvasGroup, dummyRoot, clipTop, clipBottom, squarePictureScale)

  /// World heights.
  float clipTopMax = 1, clipBottomMax = 0;
  int iconMasterId = 0;
  Vector2 originalNumTextPos;
};

}  // namespace ui
