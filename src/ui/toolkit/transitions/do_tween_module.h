#pragma once

#include "engine/tween/tween.h"
#include "frame/vocabulary.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace ui {

enum class TweenDirection { UP, DOWN, LEFT, RIGHT };

/// The interface's ready-made movements. Each plays by itself, unless the caller places it in a sequence of its own.
/// An element's place when one is made is the home that it moves to or from.
namespace DOTweenModule {

Vector2 CalculateStartPosition(Vector2 destinationAnchorPos, TweenDirection fromDir, float movementLength);

/// Also activates the panel.
Sequence FadeSlideIn(TweenDirection fromDir, RectTransform& transform, CanvasGroup& inCvsGroup,
                     Action<> callback = nullptr, float duration = 0.3f, float delay = 0, float movementLength = 150);
/// Ends with the panel back at home, and inactive.
Sequence FadeSlideOut(TweenDirection fromDir, RectTransform& transform, CanvasGroup& inCvsGroup,
                      Action<> callback = nullptr, float duration = 0.3f, float delay = 0, float movementLength = 150);
/// Swings a list's element in from the right.
Sequence ElementScalePop(RectTransform& inTransform, CanvasGroup& inCvsGroup, Action<> callback = nullptr,
                         float duration = 0.65f, float delay = 0);
Sequence FadeBounceScale(RectTransform& inTransform, CanvasGroup& inCvsGroup, Action<> callback = nullptr,
                         float duration = 0.5f, float delay = 0);
/// Counts a text from one number to the other.
Tween DOTextNum(Text& text, int beginValue, int endValue, float duration);

}  // namespace DOTweenModule
}  // namespace ui
