#pragma once

#include <string>
#include <string_view>

#include "field/run/field_floor_parameter.h"

namespace engine {
class SpriteRenderer;
}

namespace field {

class FieldCircleShadow;

/// A pickup. It bursts out of an enemy, hops until it rests, and later flies to the hero. Its controller pools it.
class FieldItem : public Component {
 public:
  static constexpr std::string_view FieldItemModelPrefabPath = "Prefab/FieldItem/";
  static constexpr std::string_view AssetName = "";
  static constexpr float CoefOfRestitution = 0.4f;
  static constexpr float SplashDuration = 2;
  static constexpr float AbsorbDuration = 0.55f;
  /// Its height on the floor, and above the target's feet when it arrives.
  static constexpr float ScattedOffsetY = 0.2f;
  static constexpr float ArrivedOffsetY = 0.45f;
  static constexpr float DefaultShadowScale = 0.4f;
  static constexpr float Gravity = -22;

  enum class State { Splashing, WaitAbsorbing, Absorbing };
  using LimitRect = FieldFloorParameter::LimitRect;

  template <std::derived_from<FieldItem> Kind>
  static std::string GetItemAssetPath() {
    return std::string(FieldItemModelPrefabPath).append(Kind::AssetName);
  }

  /// Takes both over as its children.
  void InitSync(Ref<Node> itemObject, Ref<Node> shadowObject);
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  void Reset() { Hide(); }
  void Destroy() { GetNode().Destroy(); }

  /// An amount, or the id of a drop row.
  int Value() const { return value; }
  void SetValue(int val) { value = val; }
  State GetState() const { return state; }

  void Splash(Vector3 pos, Vector3 dir);
  void Absorb(Ref<Node> target);
  /// True on the step that ends its hopping or its flight.
  bool OnUpdate(float delta, const LimitRect& limitPos);

 protected:
  virtual void UpdateRotaion();

  Ref<Node> model;

 private:
  bool UpdateSplash(float delta, const LimitRect& rect);
  Vector3 Slide(float delta, const LimitRect& rect);
  bool UpdateAbsorb(float delta);

  int value = 0;
  State state = State::Splashing;
  Ref<FieldCircleShadow> shadow;

  /// Where it last met a wall, or started, and how long ago.
  Vector3 from;
  float elapsedTimeH = 0;
  Vector3 initialVelocityH;
  /// Since the hop or the flight began.
  float elapsedTimeV = 0;
  float initialVelocityV = 0;
  float remainDuration = 0;

  Ref<Node> targetObject;
  Vector3 targetPos;
  float absorbDuration = AbsorbDuration;
};

/// A pickup that stands for a drop row. It carries a label, and does not spin.
class FieldDropItem : public FieldItem {
 public:
  /// Where its label floats.
  Ref<Node> TextPoint() const { return model->Find("TextPoint"); }
  Ref<SpriteRenderer> GetSpriteRenderer() const;

 private:
  void UpdateRotaion() override {}
};

struct FieldGold final : FieldItem {
  static constexpr std::string_view AssetName = "gold";
};
struct FieldExpItem final : FieldItem {
  static constexpr std::string_view AssetName = "exp";
};
struct FieldHealItem final : FieldItem {
  static constexpr std::string_view AssetName = "heal";
};
struct FieldDropMaterial final : FieldDropItem {
  static constexpr std::string_view AssetName = "material";
};
struct FieldDropCollectiveEquip final : FieldDropItem {
  static constexpr std::string_view AssetName = "collectiveequip";
};
struct FieldDropSoul final : FieldDropItem {
  static constexpr std::string_view AssetName = "soul";
};

}  // namespace field
