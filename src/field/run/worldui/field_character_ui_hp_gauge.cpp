/*
 * Shows HP as the fill of a bar that stands over its character, and for the party also as a
 * number, a shake and a red sprite. `Init` fills in the first values and starts the following;
 * `ChangeHp` then compares the fill before and after to decide on the shake and the sprite.
 * `EachFrame` only works out the shake's offset, which shows when `SetTransformPosition` next
 * places the gauge.
 */
#include "field/run/worldui/field_character_ui_hp_gauge.h"

#include "engine/core/random.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/behaviours/number_text.h"

namespace field {
namespace {

constexpr float ShakeDuration = 0.2f;
constexpr float MinShakePower = 0.25f;
constexpr float MaxShakePower = 0.75f;
constexpr float ShakeDamping = 0.1f;

// Size and sign are drawn apart, so a shake is never too weak to see: 0.25 to 0.75 either way.
float DrawShakePower() {
  const float power = CosmeticRandom::Range(MinShakePower, MaxShakePower);
  return CosmeticRandom::Range(0, 2) == 0 ? -power : power;
}

}  // namespace

REGISTER_COMPONENT(FieldPlayerUIHpGauge)
REGISTER_COMPONENT(FieldAllyUIHpGauge)
REGISTER_COMPONENT(FieldEnemyUIHpGauge)

void FieldCharacterUIHpGauge::Init(Ref<Node> followObject, int hp, int max) {
  // Goes through `InitHp` and not `ChangeHp`, so that the first values are not taken for a hit.
  InitHp(hp, max);
  Follow(followObject);
}

void FieldCharacterUIHpGauge::Show() {
  GetNode().SetActive(true);
  // `Hide` leaves the scale at zero, and a pooled gauge comes back that way.
  GetNode().SetLocalScale(Vector3::One);
  Changed();
}

void FieldCharacterUIHpGauge::Hide() {
  GetNode().SetLocalScale(Vector3::Zero);
  Changed();
}

void FieldCharacterUIHpGauge::ShowHp(int hp, int max) {
  // A maximum of zero gives an empty bar instead of a division by zero, and 120 of 100 gives a
  // full one.
  hpGaugeSlider->SetValue(max > 0 ? Clamp01(static_cast<float>(hp) / static_cast<float>(max)) : 0);
  Changed();
}

void FieldCharacterUIHpGauge::SetTransparency(float alpha) {
  hpGaugeImageBG->SetAlpha(alpha);
  hpGaugeImage->SetAlpha(alpha);
}

Rect FieldCharacterUIHpGauge::Area() const {
  const RectTransform& rect = GetRect();
  const Vector2 half = rect.Size() * GetNode().LocalScale().x / 2;
  return Rect::Between(rect.AnchoredPosition() - half, rect.AnchoredPosition() + half);
}

void FieldCharacterUIHpGauge::Raise(float units) {
  if (units == raised) return;
  // `units` is a height over the natural place, not a further step: from 10, `Raise(25)` moves it
  // up by 15 and `Raise(0)` down by 10.
  GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + Vector2{0, units - std::exchange(raised, units)});
  Changed();
}

void FieldCharacterUIHpGauge::PlaceOver(Vector3 worldPos) {
  SetTransformPosition(convertPositionFunc(worldPos + Vector3::Forward * offsetPosZ));
  GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + Vector2{0, offsetPosV});
  // The new position has dropped any lift, so the next `Raise` must count from zero.
  raised = 0;
  Changed();
}

Rect FieldPartyUIHpGauge::Area() const {
  const float scale = GetNode().LocalScale().x;
  const RectTransform& number = hpText->GetRect();
  const Vector2 over = GetRect().AnchoredPosition() + number.AnchoredPosition() * scale;
  const Vector2 half = Vector2{std::min(hpText->PreferredWidth(), number.Size().x), number.Size().y} * scale / 2;
  return FieldCharacterUIHpGauge::Area().Union(Rect::Between(over - half, over + half));
}

void FieldPartyUIHpGauge::ShowHp(int hp, int max) {
  FieldCharacterUIHpGauge::ShowHp(hp, max);
  TMPNonAllocUtil::SetCharNonAlloc(*hpText, hp);
}

void FieldPartyUIHpGauge::ChangeHp(int hp, int max) {
  const float before = hpGaugeSlider->Value();
  const bool wasLow = IsLow();
  ShowHp(hp, max);
  // The fill decides, not the HP: going from 50 of 100 to 50 of 200 lowers it from 0.5 to 0.25,
  // which both shakes the bar and turns it red.
  if (hpGaugeSlider->Value() < before) StartShake();
  if (IsLow() != wasLow) RefreshFill();
}

void FieldPartyUIHpGauge::SetTransparency(float alpha) {
  FieldCharacterUIHpGauge::SetTransparency(alpha);
  hpText->SetAlpha(alpha);
}

bool FieldPartyUIHpGauge::IsLow() const { return hpGaugeSlider->Value() <= RedRatio; }

void FieldPartyUIHpGauge::RefreshFill() { hpGaugeImage->SetSprite(IsLow() ? red : origin); }

void FieldPartyUIHpGauge::StartShake() {
  shakeElapsedTime = 0;
  isShake = true;
  evenShake = false;
  shakePower = {DrawShakePower(), DrawShakePower(), 0};
}

void FieldPartyUIHpGauge::EachFrame() {
  if (!isShake) return;
  shakeElapsedTime += Time::Delta();
  if (shakeElapsedTime > ShakeDuration) {
    isShake = false;
    addPos = shakePower = Vector3::Zero;
    return;
  }
  const float left = (ShakeDuration - shakeElapsedTime) / ShakeDuration;
  // The sign flips on each frame while the swing dies down, from about 0.38 of the power at the
  // start to 0.23 halfway and zero at the end.
  addPos = shakePower * (std::exp(-ShakeDamping * left) * std::sin(left) * (evenShake ? 0.5f : -0.5f));
  evenShake = !evenShake;
}

void FieldPlayerUIHpGauge::InitHp(int hp, int max) {
  ShowHp(hp, max);
  // `ChangeHp` swaps the sprite only when the fill crosses the limit, so a hero who starts low
  // must get the red one here.
  RefreshFill();
}

}  // namespace field
