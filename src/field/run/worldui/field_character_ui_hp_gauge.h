#pragma once

#include <memory>

#include "field/run/worldui/field_object_ui_widget.h"

namespace engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

namespace field {

enum class FieldCharacterUIHpGaugeType { Player, Ally, Enemy };

/// The bar that goes with a character. The in-world container makes it, and the character's UI controller holds it.
class FieldCharacterUIHpGauge : public FieldObjectUIFollower {
 public:
  static constexpr float FadeoutDuration = 1;

  FieldCharacterUIHpGauge() : FieldObjectUIFollower(FadeoutDuration) {}

  void Init(Ref<Node> followObject, int hp, int max);
  void Show();
  /// Its node stays active.
  void Hide();

  virtual FieldCharacterUIHpGaugeType GetHpType() const = 0;
  /// Whether it can be seen.
  bool IsShown() const { return GetNode().IsActiveInHierarchy() && GetNode().LocalScale().x > 0; }
  /// What it shows, in its layer's units from the middle.
  virtual Rect Area() const;
  /// Stands that many layout units higher up the screen than over its character, until it is placed there again.
  void Raise(float units);
  /// How far it stands above its place over its character.
  float Raised() const { return raised; }
  virtual void SetTransformPosition(Vector3 pos) { GetNode().SetPosition(pos); }
  virtual void InitHp(int hp, int max) { ShowHp(hp, max); }
  virtual void ChangeHp(int hp, int max) { ShowHp(hp, max); }
  void SetTransparency(float alpha) override;

 protected:
  virtual void ShowHp(int hp, int max);

  Ref<Slider> hpGaugeSlider;
  Ref<Image> hpGaugeImageBG, hpGaugeImage;

 private:
  void PlaceOver(Vector3 worldPos) override;

  /// Up the field, in its units.
  float offsetPosZ = 0.5f;
  /// Up the screen, in layout units.
  float offsetPosV = 0.5f;
  FIELDS(hpGaugeSlider, hpGaugeImageBG, hpGaugeImage, offsetPosZ, offsetPosV)

  float raised = 0;
};

class FieldEnemyUIHpGauge final : public FieldCharacterUIHpGauge {
 public:
  FieldCharacterUIHpGaugeType GetHpType() const override { return FieldCharacterUIHpGaugeType::Enemy; }
};

/// The hero's or the ally's: it also shows the number, shakes at a hit and turns red when low.
class FieldPartyUIHpGauge : public FieldCharacterUIHpGauge {
 public:
  static constexpr float RedRatio = 0.3f;

  void SetTransformPosition(Vector3 pos) override { GetNode().SetPosition(pos + addPos); }
  /// The bar and the number over it.
  Rect Area() const override;
  void ChangeHp(int hp, int max) override;
  void SetTransparency(float alpha) override;

 protected:
  void ShowHp(int hp, int max) override;
  void RefreshFill();

 private:
  /// The shake runs on the engine's time, not the run's.
  void EachFrame() override;
  void StartShake();
  bool IsLow() const;

  Ref<Text> hpText;
  std::shared_ptr<Sprite> red, origin;
  FIELDS_WITH(FieldCharacterUIHpGauge, hpText, red, origin)

  Vector3 addPos;
  Vector3 shakePower;
  float shakeElapsedTime = 0;
  bool isShake = false;
  bool evenShake = false;
};

class FieldPlayerUIHpGauge final : public FieldPartyUIHpGauge {
 public:
  FieldCharacterUIHpGaugeType GetHpType() const override { return FieldCharacterUIHpGaugeType::Player; }
  void InitHp(int hp, int max) override;
};

class FieldAllyUIHpGauge final : public FieldPartyUIHpGauge {
 public:
  FieldCharacterUIHpGaugeType GetHpType() const override { return FieldCharacterUIHpGaugeType::Ally; }
};

}  // namespace field
