#pragma once

#include <string>
#include <vector>

#include "frame/waiting/touch_block_manager.h"
#include "ui/runscreens/story/text_box_window.h"

namespace field {
class FieldConversation;
}

namespace ui {

/// Plays one conversation: it waits for the camera, then shows the lines one by one, each until a tap.
class ConversationWindow final : public TextBoxWindow {
 public:
  enum class Phase { Wait, CameraMoveWait, TextInitializeWait, TextInitialize, Input };

  using TextBoxWindow::Init;
  /// The callback runs after the last line, and may destroy the window.
  void Init(field::FieldConversation& conversation, Action<> callback);
  void ShowWindow() override;
  /// With `textEnd` it reports the end, hands the camera back and records the conversation; without, it only drops it.
  void End(bool textEnd);
  void Destroy();

 private:
  /// Radians a frame.
  static constexpr float CursorMoveRate = 0.1f;
  static constexpr float CursorMoveHeight = 5;
  /// The blank between two lines, in seconds.
  static constexpr float InputWaitTime = 0.3f;

  void EachFrame() override;
  bool HasWaited();
  void ShowLine();
  void BobCursor();
  void OnTap();
  void EndTouchBlock();

  Ref<Text> nameText;
  Ref<Node> cursor;
  FIELDS_WITH(TextBoxWindow, nameText, cursor)

  Ref<field::FieldConversation> conversationRef;
  Action<> hiddenCallback;
  TouchBlockHandle maskHandle;
  Phase phase = Phase::Wait;
  std::string nameTextString;
  std::vector<std::string> textArray;
  std::size_t textIndex = 0;
  Vector3 startCursorLocalPosition;
  /// Seconds left in a waiting phase.
  float checkTime = 0;
};

}  // namespace ui
