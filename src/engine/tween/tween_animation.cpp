/*
 * Builds a tween from a component's fields: CreateChange chooses what moves, and CreateTween adds
 * the delay, the ease and relative movement.
 */
#include "engine/tween/tween_animation.h"

#include "engine/scene/component_type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(TweenAnimation)

Tween TweenAnimation::CreateTween() {
  const Tween tween = CreateChange().SetDelay(delay).SetEase(ease);
  return isRelative ? tween.SetRelative() : tween;
}

Tween TweenAnimation::CreateChange() const {
  Node& node = GetNode();
  // The first end value found wins, in this order. With none set the handle is empty, and the
  // setters in CreateTween do nothing.
  if (scaleTo) return Tweens::Scale(node, *scaleTo, duration);
  if (rotateTo) return Tweens::LocalRotate(node, *rotateTo, duration);
  if (fadeTo) return Tweens::Fade(*node.GetOrAddComponent<CanvasGroup>(), *fadeTo, duration);
  if (!moveTo) return {};
  return node.GetRect() ? Tweens::AnchoredMove(GetRect(), moveTo->XY(), duration)
                        : Tweens::LocalMove(node, *moveTo, duration);
}

}  // namespace engine
