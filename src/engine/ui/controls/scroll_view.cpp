/*
 * Scrolls content inside a viewport and keeps an optional bar in step. Drags and the wheel move
 * the content directly; AfterFrame then measures the speed of a drag or coasts on it, updates the
 * bar and reports a change. The position is read back from the transforms instead of being stored,
 * in units from 0 to Range, growing rightwards and downwards. Normalised positions run from 0 to 1
 * with 1 at the top, so y is flipped on the way in and out. The bar does not move itself: it
 * raises onMoved and waits for Show.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/core/time.h"
#include "engine/scene/component_type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {

REGISTER_COMPONENT(ScrollBar)
REGISTER_COMPONENT(ScrollView)

namespace {

constexpr float MinHandleShare = 0.08f;
constexpr float UnitsPerNotch = 96;
/// The share of its speed that a flung content still has a second later.
constexpr float SpeedKept = 0.135f;
constexpr float RestSpeed = 4;
/// How quickly, per second, overshoot and the speed that causes it die away, and the speed follows the pointer's.
constexpr float SpringRate = 14, BrakeRate = 30, FollowRate = 20;
constexpr float SnapDistance = 0.1f;

/// How far the content follows a pointer that has pulled it beyond its end: ever less, and never out of view.
float Stretch(float pulled, float viewLength) {
  constexpr float Give = 0.55f;
  // In a view of 500, a pull of 100 moves the content about 50 and one of 1000 about 262; the
  // view's length is the limit that it approaches.
  return pulled * Give / (1 + std::abs(pulled) * Give / std::max(viewLength, 1.0f));
}

}  // namespace

void ScrollBar::Show(float position, float shareInView) {
  handleLength = std::clamp(shareInView, MinHandleShare, 1.0f);
  // The handle travels over what its own length leaves free, so position 1 ends exactly at the
  // track's end. A share of 0.25 at position 0.5 starts at 0.375.
  handleStart = Clamp01(position) * (1 - handleLength);
  handle->GetNode().SetActive(handleLength < 1);
  const float end = handleStart + handleLength;
  vertical ? handle->SetAnchors({0, handleStart}, {1, end}) : handle->SetAnchors({handleStart, 0}, {end, 1});
}

float ScrollBar::PointerShare(const PointerEvent& event) const {
  const Node& track = *handle->GetNode().Parent();
  const Vector2 point = EventSystem::ScreenToLocal(track, event.position).value_or(Vector2::Zero);
  return Along(track.GetRect()->LocalRect().ShareOf(point));
}

void ScrollBar::OnPointerDown(const PointerEvent& event) {
  grip = PointerShare(event) - handleStart;
  // A press beside the handle grips it by its middle, so it jumps there. With a handle from 0.4 to
  // 0.6, a press at 0.9 sets the grip to 0.1, which asks for a start of 0.8 and so for position 1.
  if (grip < 0 || grip > handleLength) grip = handleLength / 2;
  OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
  // A handle that fills the track has no travel to divide by.
  if (handleLength < 1) onMoved(InverseLerp(0, 1 - handleLength, PointerShare(event) - grip));
}

void ScrollView::WhenCreated() {
  if (!scrollBar) return;
  scrollBar->onMoved.Add(Bind([this](float position) {
    if (IsEnabled()) SetPosition(vertical ? &Vector2::y : &Vector2::x, position);
  }));
  scrollBar->Show(1, 1);
}

void ScrollView::WhenDisabled() {
  draggingPointer.reset();
  StopMovement();
  if (scrollBar && !IsEnabled()) scrollBar->Show(1, 1);
}

Vector2 ScrollView::Scrolled() const {
  const Rect& view = viewport->LocalRect();
  const Vector2 origin = content->GetNode().LocalPosition().XY();
  return {view.x - (origin.x + content->LocalRect().x), origin.y + content->LocalRect().Max().y - view.Max().y};
}

void ScrollView::ScrollTo(Vector2 scrolled) {
  const Vector2 step = scrolled - Scrolled();
  // Scrolling right means moving the content left, hence the minus. An axis that is switched off
  // ignores its step, so callers may pass both.
  content->SetAnchoredPosition(content->AnchoredPosition() + Vector2{horizontal ? -step.x : 0, vertical ? step.y : 0});
}

Vector2 ScrollView::Range() const { return Max(content->Size() - viewport->Size(), Vector2::Zero); }

Vector2 ScrollView::WithinRange(Vector2 scrolled) const { return Min(Max(scrolled, Vector2::Zero), Range()); }

Vector2 ScrollView::NormalizedPosition() const {
  const Vector2 range = Range();
  const Vector2 scrolled = Scrolled();
  // Content that fits has no range to divide by and counts as being at the left and the top.
  return {range.x > 0 ? scrolled.x / range.x : 0, range.y > 0 ? 1 - scrolled.y / range.y : 1};
}

void ScrollView::SetPosition(Axis axis, float position) {
  // The range depends on the content's size, so pending layout has to be done before it is read.
  RebuildLayout(content->GetNode());
  Vector2 scrolled = Scrolled();
  // With a range of 300, a vertical position of 0.75 is 75 units from the top.
  scrolled.*axis = Range().*axis * (axis == &Vector2::y ? 1 - position : position);
  ScrollTo(scrolled);
  StopMovement();
}

std::optional<Vector2> ScrollView::PointerInViewport(const PointerEvent& event) const {
  return EventSystem::ScreenToLocal(viewport->GetNode(), event.position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  const auto pointer = PointerInViewport(event);
  if (!pointer) return;
  draggingPointer = event.pointerId;
  dragStartPointer = *pointer;
  dragStartScrolled = Scrolled();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto pointer = PointerInViewport(event);
  if (draggingPointer != event.pointerId || !pointer) return;
  // Measured from where the drag began and not from the last event, so the stretch beyond an end
  // does not build up and unwinds as the pointer returns.
  const Vector2 wanted = dragStartScrolled + (*pointer - dragStartPointer) * Vector2{-1, 1};
  const Vector2 allowed = WithinRange(wanted);
  const Vector2 pulled = movement == Movement::Elastic ? wanted - allowed : Vector2::Zero;
  ScrollTo(allowed + Vector2{Stretch(pulled.x, viewport->Size().x), Stretch(pulled.y, viewport->Size().y)});
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (draggingPointer == event.pointerId) draggingPointer.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  StopMovement();
  ScrollTo(WithinRange(Scrolled() - Vector2::One * (event.scroll * UnitsPerNotch)));
}

void ScrollView::AfterFrame() {
  const float seconds = Time::Delta();
  if (!draggingPointer) {
    Coast(seconds);
  } else if (inertia && seconds > 0) {
    // Eases towards the measured speed, about a third of the way in a frame of 1/60 second, so one
    // uneven frame does not decide the fling. A frame without time would divide by zero.
    velocity = Lerp(velocity, (Scrolled() - lastScrolled) / seconds, seconds * FollowRate);
  }

  if (scrollBar) {
    const Axis axis = vertical ? &Vector2::y : &Vector2::x;
    const float length = std::max(viewport->Size().*axis, 1.0f);
    scrollBar->Show(NormalizedPosition().*axis, length / (length + Range().*axis));
  }
  if (Scrolled() == lastScrolled && Range() == lastRange) return;
  // Stored before the event is raised, so content moved by a listener is noticed in the next
  // frame. The next speed is measured from here too.
  lastScrolled = Scrolled();
  lastRange = Range();
  onValueChanged(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  Vector2 scrolled = Scrolled() + velocity * seconds;
  const Vector2 allowed = WithinRange(scrolled);
  for (const Axis axis : {&Vector2::x, &Vector2::y}) {
    float overshoot = scrolled.*axis - allowed.*axis;
    float& speed = velocity.*axis;
    // Within range, 1000 units a second fall to 135 after one second. Beyond an end, a frame of
    // 1/60 second keeps about 61 percent. Powers of the elapsed time make the slowing independent
    // of the frame rate.
    speed *= overshoot == 0 ? std::pow(SpeedKept, seconds) : std::exp(-BrakeRate * seconds);
    if (std::abs(speed) < RestSpeed) speed = 0;
    overshoot *= std::exp(-SpringRate * seconds);
    // Clamped movement drops the overshoot at once. Elastic movement lets it shrink by about a
    // fifth per frame of 1/60 second, then snaps, as the decay alone would never reach the end.
    if (movement == Movement::Clamped || std::abs(overshoot) < SnapDistance) overshoot = 0;
    scrolled.*axis = allowed.*axis + overshoot;
  }
  // Rounding must not keep a resting content creeping.
  if (Distance(scrolled, Scrolled()) > SnapDistance / 100) ScrollTo(scrolled);
}

}  // namespace engine
