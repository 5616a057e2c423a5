#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Shows a sprite, or without one a plain rectangle. A sprite with a border is stretched in nine slices.
class Image : public Graphic {
 public:
  /// Where the shown part starts when only `FillAmount` of the picture is shown. The turning ones start at the top.
  enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

  Image() : Graphic(/*hitTarget=*/true) {}

  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(const std::shared_ptr<Sprite>& value) { Change(sprite, value); }
  Fill GetFill() const { return fill; }
  void SetFill(Fill value) { Change(fill, value); }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { Change(fillAmount, Clamp01(value)); }
  /// Fits the whole picture inside the rectangle instead of stretching it.
  void SetKeepAspect(bool value) { Change(keepAspect, value); }
  /// Gives the node the sprite's own size.
  void SetNativeSize();

 private:
  void BuildMesh(GraphicMesh& mesh) override;

  std::shared_ptr<Sprite> sprite;
  Fill fill = Fill::None;
  float fillAmount = 1;
  bool keepAspect = false;
  /// Adds its light to what lies behind, for glows.
  bool additive = false;
  FIELDS_WITH(Graphic, sprite, fill, fillAmount, keepAspect, additive)
};

/// Shows a whole texture, such as what a camera has drawn. Without one it shows nothing.
class RawImage : public Graphic {
 public:
  RawImage() : Graphic(/*hitTarget=*/true) {}

  const std::shared_ptr<Texture>& GetTexture() const { return texture; }
  void SetTexture(const std::shared_ptr<Texture>& value) { Change(texture, value); }

 private:
  void BuildMesh(GraphicMesh& mesh) override;

  /// The part that is shown, from (0, 0) at the lower left to (1, 1).
  Rect uvRect{0, 0, 1, 1};
  FIELDS_WITH(Graphic, uvRect)

  std::shared_ptr<Texture> texture;
};

}  // namespace engine
