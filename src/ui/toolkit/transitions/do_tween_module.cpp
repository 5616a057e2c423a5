/*
 * Builds the tween sequences that bring interface elements in or out, and a tween that counts a
 * number. The entrances first put the element into its starting pose at once, then hand the tweens
 * back to the resting pose to Together, which starts them side by side after the delay. The slide
 * out leaves from the current pose instead and tidies up when complete.
 */
#include "ui/toolkit/transitions/do_tween_module.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "frame/behaviours/number_text.h"

namespace ui::DOTweenModule {
namespace {

constexpr Vector2 PopOffset{160, 0};
constexpr float PopScale = 0.2f;
constexpr float PopTurn = 140;

/// Tweens side by side after a delay, which die with the element.
Sequence Together(const RectTransform& element, float delay, std::initializer_list<Tween> tweens, Action<> callback) {
  const Sequence sequence = Sequence::Create();
  for (const Tween& tween : tweens) sequence.Insert(delay, tween);
  sequence.SetTarget(element).OnComplete(std::move(callback));
  return sequence;
}

}  // namespace

// The direction names the side on which the far point lies, with y growing upwards. From (10, 20)
// and a length of 150, UP gives (10, 170) and LEFT gives (-140, 20).
Vector2 CalculateStartPosition(Vector2 destinationAnchorPos, TweenDirection fromDir, float movementLength) {
  switch (fromDir) {
    case TweenDirection::UP: return destinationAnchorPos + Vector2{0, movementLength};
    case TweenDirection::DOWN: return destinationAnchorPos - Vector2{0, movementLength};
    case TweenDirection::LEFT: return destinationAnchorPos - Vector2{movementLength, 0};
    case TweenDirection::RIGHT: return destinationAnchorPos + Vector2{movementLength, 0};
  }
  return Vector2::Zero;
}

Sequence FadeSlideIn(TweenDirection fromDir, RectTransform& transform, CanvasGroup& inCvsGroup, Action<> callback,
                     float duration, float delay, float movementLength) {
  // Read before the element is moved, since this is where the tween must end. Calling this while
  // another slide still has the element displaced would take that place for home.
  const Vector2 home = transform.AnchoredPosition();
  transform.GetNode().SetActive(true);
  transform.SetAnchoredPosition(CalculateStartPosition(home, fromDir, movementLength));
  // The alpha and the far position apply right away, so the element stays unseen during the delay
  // too.
  inCvsGroup.SetAlpha(0);
  return Together(transform, delay,
                  {Tweens::AnchoredMove(transform, home, duration).SetEase(Ease::OutQuart),
                   Tweens::Fade(inCvsGroup, 1, duration).SetEase(Ease::InQuad)},
                  std::move(callback));
}

Sequence FadeSlideOut(TweenDirection fromDir, RectTransform& transform, CanvasGroup& inCvsGroup, Action<> callback,
                      float duration, float delay, float movementLength) {
  const Vector2 home = transform.AnchoredPosition();
  const Vector2 away = CalculateStartPosition(home, fromDir, movementLength);
  // The panel goes home before it is hidden, so that the next FadeSlideIn reads the right place.
  // The callback runs while the panel is still active. It may destroy the panel, hence the second
  // look at the reference.
  const auto putAway = [panel = Ref<RectTransform>(transform), home, callback] {
    panel->SetAnchoredPosition(home);
    callback();
    if (panel) panel->GetNode().SetActive(false);
  };
  return Together(transform, delay,
                  {Tweens::AnchoredMove(transform, away, duration).SetEase(Ease::OutQuart),
                   Tweens::Fade(inCvsGroup, 0, duration).SetEase(Ease::OutQuad)},
                  putAway);
}

// Starts 160 to the right, at a fifth of the size and turned by 140 degrees about the vertical
// axis. The scale ends at 1 and the rotation at zero, whatever they were before; only the position
// returns to its earlier value. The node is not activated here.
Sequence ElementScalePop(RectTransform& inTransform, CanvasGroup& inCvsGroup, Action<> callback, float duration,
                         float delay) {
  const Vector2 home = inTransform.AnchoredPosition();
  Node& node = inTransform.GetNode();
  inTransform.SetAnchoredPosition(home + PopOffset);
  node.SetLocalScale(Vector3::One * PopScale);
  node.SetLocalRotation(node.LocalRotation() * Quaternion::Euler(0, PopTurn, 0));
  inCvsGroup.SetAlpha(0);
  return Together(inTransform, delay,
                  {Tweens::Scale(node, 1, duration).SetEase(Ease::OutSine),
                   Tweens::Fade(inCvsGroup, 1, duration).SetEase(Ease::InSine),
                   Tweens::AnchoredMove(inTransform, home, duration).SetEase(Ease::OutQuad),
                   Tweens::LocalRotate(node, Vector3::Zero, duration).SetEase(Ease::OutQuad)},
                  std::move(callback));
}

Sequence FadeBounceScale(RectTransform& inTransform, CanvasGroup& inCvsGroup, Action<> callback, float duration,
                         float delay) {
  inTransform.GetNode().SetLocalScale(Vector3::Zero);
  inCvsGroup.SetAlpha(0);
  // OutBack carries the scale somewhat past 1 before it settles there, which makes the bounce.
  return Together(inTransform, delay,
                  {Tweens::Fade(inCvsGroup, 1, duration).SetEase(Ease::OutSine),
                   Tweens::Scale(inTransform.GetNode(), 1, duration).SetEase(Ease::OutBack)},
                  std::move(callback));
}

Tween DOTextNum(Text& text, int beginValue, int endValue, float duration) {
  const auto show = [&text](std::int64_t value) { TMPNonAllocUtil::SetCharNonAlloc(text, static_cast<int>(value)); };
  // With equal numbers there is nothing to count, so the duration becomes 0 instead of holding up
  // a sequence that contains this tween.
  return Tweens::Int(beginValue, endValue, beginValue == endValue ? 0 : duration, show).SetTarget(text);
}

}  // namespace ui::DOTweenModule
