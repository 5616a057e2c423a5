#include "field/run/worldui/field_character_ui_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "engine/core/strings.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "field/run/worldui/field_character_ui_text_info.h"
#include "frame/behaviours/number_text.h"

namespace field {
namespace {

constexpr Vector3 OffScreen{10000, 10000, 0};
constexpr float SimpleFontSize = 15;
constexpr float SmallestShrinkFactor = 0.0001f;
/// Layout units between texts that stand clear of each other.
constexpr float TextGap = 2;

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

/// The moves that put `box` just above, below, right or left of `other`.
std::array<Vector2, 4> MovesBeside(const Rect& box, const Rect& other) {
  return {{{0, other.Max().y + TextGap - box.y},
           {0, other.y - TextGap - box.Max().y},
           {other.Max().x + TextGap - box.x, 0},
           {other.x - TextGap - box.Max().x, 0}}};
}

/// How many of the places beside the others a number tries, shortest first.
constexpr std::size_t MostMovesTried = 64;

/// Asked again while the table gives only blanks, as before its texts are loaded.
const std::string& Word(std::string& kept, int textId) {
  if (Trim(kept).empty()) kept = MasterLoader::GetLocalizedText(textId);
  return kept;
}

}  // namespace

REGISTER_COMPONENT(FieldCharacterUIText)
REGISTER_COMPONENT(FieldCharacterUILevelUpText)

void FieldCharacterUIText::Play(const FieldCharacterUITextInfo& info, Vector3 worldPos, float offsetX, float offsetZ) {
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
  step = {};
  Move(from);
  GetNode().SetLocalScale(Vector3::One);
  SetTransparency(1);
  GetNode().SetActive(true);
}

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
  Stop();
  onAnimationFinishedCallback(this);
}

void FieldCharacterUIText::Scroll() {
  const float progress = (ScrollDuration - playDuration) / ScrollDuration;
  Move(LerpUnclamped(fromPosition, toPosition, 1 - std::exp2(-10 * progress)));
  if (playDuration <= ScrollFadeDuration) SetTransparency(Clamp01(playDuration / ScrollFadeDuration));
}

void FieldCharacterUIText::Shrink() {
  const Vector3 scale = GetNode().LocalScale() * Lerp(SmallestShrinkFactor, 1.0f, playDuration / ShowDuration);
  // Shrunk past reading, a number ends: the rest of its time would leave only a speck beside the next numbers.
  if (scale.x < LeastReadableScale) {
    playDuration = 0;
    return;
  }
  GetNode().SetLocalScale(scale);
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
  const float left = area.x - half.x, right = area.Max().x + half.x;
  const float halfScreen = layer->GetRect()->Size().x / 2 - half.x;
  const bool goesLeft = at.x < area.Center().x ? left >= -halfScreen : right > halfScreen;
  rect.SetAnchoredPosition({goesLeft ? left : right, at.y});
}

void FieldCharacterUIText::StandClearOf(std::span<const Rect> taken) {
  const auto layer = GetNode().Parent();
  if (!layer || !layer->GetRect()) return;
  const Rect box = Reach();
  const auto coversNone = [&](const Rect& moved) {
    return std::ranges::none_of(taken, [&moved](const Rect& other) { return moved.Overlaps(other); });
  };
  if (coversNone(box)) return;
  // Within the screen, or no further out than the field put it.
  const Vector2 half = layer->GetRect()->Size() / 2;
  const Rect room = Rect::Between(Min(box.Min(), -half), Max(box.Max(), half));
  // The shortest move that fits, and of those that are as short the first found: tried shortest first, so that
  // a crowd of numbers is not searched whole for each move.
  std::vector<std::pair<float, Vector2>> moves;
  for (const Rect& other : taken) {
    for (const Vector2 move : MovesBeside(box, other)) moves.emplace_back(move.SqrLength(), move);
  }
  const auto fits = [&](Vector2 move) {
    const Rect moved{box.x + move.x, box.y + move.y, box.width, box.height};
    return room.Union(moved) == room && coversNone(moved);
  };
  std::optional<Vector2> nearest;
  if (std::ranges::any_of(moves, [](const auto& move) { return std::isnan(move.first); })) {
    for (const auto& [length, move] : moves) {
      if (fits(move) && (!nearest || length < nearest->SqrLength())) nearest = move;
    }
  } else {
    // Only the shortest few are needed, in the order that a stable sort of all would give them.
    std::vector<std::size_t> order(moves.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto tried = static_cast<std::ptrdiff_t>(std::min(moves.size(), MostMovesTried));
    std::partial_sort(order.begin(), order.begin() + tried, order.end(), [&moves](std::size_t a, std::size_t b) {
      return moves[a].first != moves[b].first ? moves[a].first < moves[b].first : a < b;
    });
    std::vector<std::pair<float, Vector2>> shortest;
    shortest.reserve(static_cast<std::size_t>(tried));
    for (std::ptrdiff_t i = 0; i < tried; ++i) shortest.push_back(moves[order[static_cast<std::size_t>(i)]]);
    moves = std::move(shortest);
    // Only the shortest moves are tried, against only what lies within the longest of them: in a crowd with no room
    // nearby the number stays where it is, rather than the whole crowd being searched for each number.
    const float reach = moves.empty() ? 0 : std::sqrt(moves.back().first);
    const Rect region{box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach};
    std::vector<Rect> near;
    for (const Rect& other : taken) {
      if (other.Overlaps(region)) near.push_back(other);
    }
    const auto fitsNear = [&](Vector2 move) {
      const Rect moved{box.x + move.x, box.y + move.y, box.width, box.height};
      return room.Union(moved) == room &&
             std::ranges::none_of(near, [&moved](const Rect& other) { return moved.Overlaps(other); });
    };
    const auto found = std::ranges::find_if(moves, [&](const auto& move) { return fitsNear(move.second); });
    if (found != moves.end()) nearest = found->second;
  }
  if (!nearest) return;
  step += *nearest;
  GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + *nearest);
}

void FieldCharacterUIText::Stop() { GetNode().SetPosition(OffScreen); }

void FieldCharacterUIText::Move(Vector3 worldPos) {
  if (!convertPositionFunc) return;
  GetNode().SetPosition(convertPositionFunc(worldPos));
  if (step != Vector2{}) GetRect().SetAnchoredPosition(GetRect().AnchoredPosition() + step);
}

void FieldCharacterUIText::SetTransparency(float alpha) { textMesh->SetAlpha(alpha); }

}  // namespace field
