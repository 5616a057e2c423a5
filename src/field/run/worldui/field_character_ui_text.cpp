/*
 * Plays one floating number or word over a character and lets it be moved clear of other things on
 * its layer. `Play` chooses the words, the colour and the way it moves, and `Start` resets what an
 * earlier showing left behind. Each `OnUpdate` then counts `playDuration` down while the text
 * scrolls or shrinks, and at the end the callback hands it back to its owner. Moves across the
 * layer are kept in `step`, because a scrolling text is placed anew from the field at each update.
 */
#include "field/run/worldui/field_character_ui_text.h"

#include <algorithm>
#include <cmath>

#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "engine/core/strings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "field/run/worldui/field_character_ui_text_info.h"
#include "frame/behaviours/number_text.h"

namespace field {
namespace {

constexpr Vector3 OffScreen{10000, 10000, 0};
constexpr float SimpleFontSize = 15;
constexpr float SmallestShrinkFactor = 0.0001f;

// The first match wins, so a text with both fire and freeze is drawn in the fire colour. A
// condition that is none of the three named here gets the poison colour.
Color ScrollColorOf(const FieldCharacterUITextInfo& info) {
  using Colors = FieldCharacterUIText;
  if (info.isInvalid) return Colors::InvalidColor;
  if (info.isMiss) return Colors::MissColor;
  if (info.isHeal) return Colors::HealColor;
  if (info.IsSlipFire()) return Colors::FireSlipColor;
  if (info.IsSlipFreeze()) return Colors::FreezeSlipColor;
  if (info.IsSlipThunder()) return Colors::ThunderSlipColor;
  return Colors::PoisonSlipColor;
}

/// Asked again while the table gives only blanks, as before its texts are loaded.
const std::string& Word(std::string& kept, int textId) {
  if (Trim(kept).empty()) kept = MasterLoader::GetLocalizedText(textId);
  return kept;
}

}  // namespace

REGISTER_COMPONENT(FieldCharacterUIText)
REGISTER_COMPONENT(FieldCharacterUILevelUpText)

void FieldCharacterUIText::Play(const FieldCharacterUITextInfo& info, Vector3 worldPos, float offsetX, float offsetZ) {
  // Only plain damage stays in place and shrinks; damage from a status condition scrolls as a heal
  // does.
  const bool scrolls = info.isHeal || info.HasStatusCondition() || info.isMiss || info.isInvalid;
  isForEnemy = info.forEnemy;
  Write(info, scrolls);
  textMesh->SetColor(scrolls ? ScrollColorOf(info) : NormalDamageColor);
  Start(scrolls, worldPos + Vector3{offsetX, 0, offsetZ});
}

void FieldCharacterUIText::Write(const FieldCharacterUITextInfo& info, bool scrolls) {
  if (info.isInvalid) {
    textMesh->SetText(Word(noDamageText, TextId::FieldUINoDamage2));
  } else if (info.isMiss) {
    textMesh->SetText(Word(avoidText, TextId::FieldUIAvoidance));
  } else {
    TMPNonAllocUtil::SetCharNonAlloc(*textMesh, info.number, info.isCritical && !scrolls ? "!" : "");
  }
}

void FieldCharacterUIText::Start(bool scrolls, Vector3 from) {
  isScroll = scrolls;
  playDuration = scrolls ? ScrollDuration : ShowDuration;
  fromPosition = from;
  toPosition = from + Vector3::Forward * ScrollGoalOffsetZ;
  // Cleared before `Move`, which would otherwise add the step of the last showing.
  step = {};
  Move(from);
  // The last showing may have left the text shrunk to almost nothing or faded out.
  GetNode().SetLocalScale(Vector3::One);
  SetTransparency(1);
  GetNode().SetActive(true);
}

// Sets no play time, so `OnUpdate` passes over a text that was never started, and it neither ends
// nor calls back.
void FieldCharacterUIText::PlaySimpleText(std::string_view text, Vector3 worldPos) {
  textMesh->SetText(text);
  textMesh->SetColor(NormalDamageColor);
  textMesh->SetFontSize(SimpleFontSize);
  Move(worldPos);
}

void FieldCharacterUIText::OnUpdate(float delta) {
  if (playDuration <= 0) return;
  playDuration -= delta;
  if (isScroll) {
    Scroll();
  } else {
    Shrink();
  }
  if (playDuration > 0) return;
  // Comes before the callback, which may put the text back in a pool.
  Stop();
  onAnimationFinishedCallback(this);
}

void FieldCharacterUIText::Scroll() {
  const float progress = (ScrollDuration - playDuration) / ScrollDuration;
  // Most of the way is covered early: after 0.3 of the 0.6 seconds the text is already 97 percent
  // there.
  Move(LerpUnclamped(fromPosition, toPosition, 1 - std::exp2(-10 * progress)));
  // The last step can take the time left below zero, hence the clamp; with 0.1 seconds left the
  // alpha is 0.5.
  if (playDuration <= ScrollFadeDuration) SetTransparency(Clamp01(playDuration / ScrollFadeDuration));
}

void FieldCharacterUIText::Shrink() {
  // Each step takes the share of its time that is left, so the number shrinks faster and faster to nothing.
  const float left = std::clamp(playDuration, 0.0f, ShowDuration) / ShowDuration;
  GetNode().SetLocalScale(GetNode().LocalScale() * Lerp(SmallestShrinkFactor, 1.0f, left));
}

Rect FieldCharacterUIText::Area() const {
  const RectTransform& rect = GetRect();
  const Vector2 at = rect.AnchoredPosition();
  const Vector2 half = Vector2{std::min(textMesh->PreferredWidth(), rect.Size().x),
                               std::min(textMesh->PreferredHeight(), rect.Size().y)} *
                       GetNode().LocalScale().x / 2;
  return Rect::Between(at - half, at + half);
}

Rect FieldCharacterUIText::Reach() const {
  const Rect now = Area();
  const auto layer = GetNode().Parent();
  if (!isScroll || playDuration <= 0 || !convertPositionFunc || !layer) return now;
  // The goal is brought into the layer's own units to be compared with the local position. That
  // position already holds the step, so the goal needs it too.
  const float goal = layer->InverseTransformPoint(convertPositionFunc(toPosition)).y + step.y;
  return now.Union({now.x, now.y + goal - GetNode().LocalPosition().y, now.width, now.height});
}

void FieldCharacterUIText::KeepClearOf(const Rect& area) {
  const auto layer = GetNode().Parent();
  if (!layer || !layer->GetRect()) return;
  RectTransform& rect = GetRect();
  const Vector2 at = rect.AnchoredPosition();
  const Rect shown = Area();
  if (!shown.Overlaps(area)) return;
  const Vector2 half = shown.Size() / 2;
  // Where the text's middle must stand for its edge to touch the area's edge.
  const float left = area.x - half.x, right = area.Max().x + half.x;
  const float halfScreen = layer->GetRect()->Size().x / 2 - half.x;
  // On a layer 720 wide, a text 40 wide may have its middle from -340 to 340. With the area from
  // -378 to -282, a text at -335 would need -398 on the left, so it goes right to -262.
  const bool goesLeft = at.x < area.Center().x ? left >= -halfScreen : right > halfScreen;
  rect.SetAnchoredPosition({goesLeft ? left : right, at.y});
}

std::optional<Rect> FieldCharacterUIText::Room() const {
  const auto layer = GetNode().Parent();
  if (!layer || !layer->GetRect()) return std::nullopt;
  const Rect box = Reach();
  const Vector2 half = layer->GetRect()->Size() / 2;
  // Includes the text's own box, so that one starting partly off screen still fits in its room.
  return Rect::Between(Min(box.Min(), -half), Max(box.Max(), half));
}

void FieldCharacterUIText::StepBy(Vector2 move) {
  step += move;
  GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + move);
}

void FieldCharacterUIText::Stop() { GetNode().SetPosition(OffScreen); }

void FieldCharacterUIText::Move(Vector3 worldPos) {
  if (!convertPositionFunc) return;
  GetNode().SetPosition(convertPositionFunc(worldPos));
  // The step is in layout units, so it is added only after the world position has been converted.
  if (step != Vector2{}) GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + step);
}

void FieldCharacterUIText::SetTransparency(float alpha) { textMesh->SetAlpha(alpha); }

}  // namespace field
