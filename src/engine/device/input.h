#pragma once

#include <span>
#include <string>

#include "engine/core/action.h"
#include "engine/math/vector.h"

namespace engine {

enum class Key { None, Escape, Enter, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, F3, F4, N, Q };

/// One thing that the player did. Positions are `Screen` pixels from the lower left.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, FocusLost, FocusGained };

  Kind kind;
  Vector2 position;
  /// The mouse, or the first finger, is 0.
  int pointerId = 0;
  /// Notches; positive is away from the player.
  float wheel = 0;
  Key key = Key::None;
  /// Typed or pasted UTF-8.
  std::string text;
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;
};

/// The player's input as of this frame. The window and scripted play both feed it through `Inject`.
class Input {
 public:
  /// Takes effect in the next frame's input phase. A release never shares a frame with its press.
  static void Inject(InputEvent event);
  /// Raised in the input phase, in order, after the state below has changed. Losing focus releases every pointer.
  static Event<const InputEvent&>& OnEvent();

  /// The pointers that are down, or came up this frame, whatever they hit. F3 and F4 stand for three and four.
  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }

  static bool WasKeyPressed(Key key);

  /// Tells the system that a text field wants typing, so that it offers its input method or keyboard.
  static void SetTyping(bool typing);
  static bool IsTyping();
};

}  // namespace engine
