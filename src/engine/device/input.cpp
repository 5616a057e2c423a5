/*
 * Queues injected events and replays them once a frame into the state that the game polls.
 * `TakeFrame` first ages what the last frame left, then applies events one at a time, refreshing
 * the touch list before listeners hear of each. An event that has to wait holds up everything
 * queued behind it, which keeps the order.
 */
#include "engine/device/input.h"

#include <deque>
#include <set>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

struct InputState {
  InputState() {
    FrameLoop::Add(Phase::Input, [this] { TakeFrame(); });
  }

  void TakeFrame() {
    pressedKeys.clear();
    // A released pointer stays listed as Ended for one frame and is dropped at the start of the
    // next.
    std::erase_if(pointers, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : pointers) touch.phase = TouchPhase::Stationary;
    ListTouches();

    while (!queue.empty() && !MustWait(queue.front())) {
      // Taken off the queue before the listeners run, since one of them may inject further events.
      const InputEvent event = std::move(queue.front());
      queue.pop_front();
      Apply(event);
      ListTouches();
      Guarded("input", [&] { onEvent(event); });
    }
  }

  /// Whether the event would hide a beginning or an end that the game has not seen yet.
  bool MustWait(const InputEvent& event) {
    const Touch* touch = FindPointer(event.pointerId);
    if (!touch) return false;
    // When a press and its release arrive together, the press is applied now and the release in
    // the next frame. A new press under an id that has just ended waits likewise, until the old
    // entry is gone.
    return (event.kind == Kind::PointerUp && touch->phase == TouchPhase::Began) ||
           (event.kind == Kind::PointerDown && touch->phase == TouchPhase::Ended);
  }

  void Apply(const InputEvent& event) {
    switch (event.kind) {
      case Kind::PointerDown:
      case Kind::PointerMove:
      case Kind::PointerUp: ApplyPointer(event); break;
      case Kind::KeyDown:
        // A held key can repeat its down event; only the first finds the key absent and counts as
        // a press.
        if (heldKeys.insert(event.key).second) pressedKeys.insert(event.key);
        break;
      case Kind::KeyUp: heldKeys.erase(event.key); break;
      case Kind::FocusLost: LoseFocus(); break;
      case Kind::FocusGained:
      case Kind::Wheel:
      case Kind::Text: break;
    }
  }

  void ApplyPointer(const InputEvent& event) {
    if (event.pointerId == 0) pointerPosition = event.position;
    Touch* touch = FindPointer(event.pointerId);
    if (!touch) {
      if (event.kind == Kind::PointerDown) pointers.push_back({event.pointerId, TouchPhase::Began, event.position});
      return;
    }
    touch->position = event.position;
    if (event.kind == Kind::PointerUp) touch->phase = TouchPhase::Ended;
    // Began is left alone, so a press that also moves in its first frame still shows as a
    // beginning.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
  }

  void LoseFocus() {
    heldKeys.clear();
    for (const Touch& touch : pointers) {
      // The releases go ahead of whatever is queued. Passing through the queue lets listeners hear
      // of them, and lets a press from this very frame be seen first.
      if (touch.phase != TouchPhase::Ended) queue.push_front({Kind::PointerUp, touch.position, touch.id});
    }
  }

  void ListTouches() {
    touches = pointers;
    const std::size_t standIns = heldKeys.contains(Key::F4) ? 4 : heldKeys.contains(Key::F3) ? 3 : 0;
    // With F3 held and the mouse down, entries 1 and 2 are added at the mouse position.
    while (touches.size() < standIns) {
      touches.push_back({static_cast<int>(touches.size()), TouchPhase::Stationary, pointerPosition});
    }
  }

  Touch* FindPointer(int id) {
    const auto found = std::find_if(pointers.begin(), pointers.end(), [id](const Touch& t) { return t.id == id; });
    return found == pointers.end() ? nullptr : &*found;
  }

  std::deque<InputEvent> queue;
  Event<const InputEvent&> onEvent;
  std::vector<Touch> pointers;
  std::vector<Touch> touches;
  Vector2 pointerPosition;
  std::set<Key> heldKeys;
  std::set<Key> pressedKeys;
  bool isTyping = false;
};

PerBoot<InputState> input;

}  // namespace

void Input::Inject(InputEvent event) { input->queue.push_back(std::move(event)); }
Event<const InputEvent&>& Input::OnEvent() { return input->onEvent; }
std::span<const Touch> Input::Touches() { return input->touches; }
bool Input::WasKeyPressed(Key key) { return input->pressedKeys.contains(key); }
void Input::SetTyping(bool typing) { input->isTyping = typing; }
bool Input::IsTyping() { return input->isTyping; }

}  // namespace engine
