/*
 * Plays a conversation as a small state machine that EachFrame advances. Init starts the camera
 * and hides the window, and after the wait ShowLine puts up a line and asks for one tap. OnTap
 * then leads through a short blank to the next line, or to End after the last. The touch mask
 * exists only while a line waits for its tap.
 */
#include "ui/runscreens/story/conversation_window.h"

#include "data/master/ids/sound_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "field/run/events/field_conversation.h"
#include "frame/sound/sound_manager.h"

namespace ui {

REGISTER_COMPONENT(ConversationWindow)

void ConversationWindow::Init(field::FieldConversation& conversation, Action<> callback) {
  conversationRef = conversation;
  nameText->SetText("");
  text->SetText("");
  nameTextString = conversation.CurrentNameText();
  textArray = conversation.CurrentTextArray();
  // The resting place is kept because BobCursor offsets from it each frame, so the movement never
  // adds up to a drift.
  startCursorLocalPosition = cursor->LocalPosition();
  hiddenCallback = std::move(callback);
  TextBoxWindow::Init();

  conversation.SetUpdating(true);
  conversation.StartCamera();
  phase = Phase::CameraMoveWait;
  textIndex = 0;
  checkTime = MasterLoader::LoadGameParameter()->ConversationCameraMoveWaitTime;
  HideWindow();
}

void ConversationWindow::ShowWindow() {
  cursor->SetActive(false);
  TextBoxWindow::ShowWindow();
}

void ConversationWindow::End(bool textEnd) {
  // The reference and the other state are cleared before the callback runs, because the callback
  // may destroy this window. After it only the local reference is used.
  const auto conversation = std::exchange(conversationRef, nullptr);
  EndTouchBlock();
  textArray.clear();
  textIndex = 0;
  nameTextString.clear();
  phase = Phase::Wait;
  if (!textEnd) return;

  hiddenCallback();
  if (!conversation) return;
  conversation->EndCamera();
  conversation->Clear(/*save=*/true);
}

void ConversationWindow::Destroy() {
  HideWindow();
  End(/*textEnd=*/false);
}

void ConversationWindow::EachFrame() {
  switch (phase) {
    case Phase::Wait: return;
    case Phase::CameraMoveWait:
      if (!HasWaited()) return;
      ShowWindow();
      phase = Phase::TextInitialize;
      return;
    case Phase::TextInitializeWait:
      // The text is blanked in the frame that ends the wait as well, and the next line comes one
      // frame later.
      if (HasWaited()) phase = Phase::TextInitialize;
      text->SetText("");
      cursor->SetActive(false);
      return;
    case Phase::TextInitialize: return ShowLine();
    case Phase::Input: return BobCursor();
  }
}

bool ConversationWindow::HasWaited() {
  // Held at zero, which makes the exact comparison below reliable: 0.01 seconds left and a frame
  // of 0.016 give 0.
  checkTime = std::max(checkTime - Time::Delta(), 0.0f);
  return checkTime == 0;
}

void ConversationWindow::ShowLine() {
  nameText->SetText(nameTextString);
  // A conversation without lines shows an empty box, which ends with the first tap.
  text->SetText(textIndex < textArray.size() ? textArray[textIndex] : "");
  cursor->SetLocalPosition(startCursorLocalPosition);
  cursor->SetActive(true);
  maskHandle = TouchBlockManager::Instance()->BeginMaskTapCount(1, Bind(&ConversationWindow::OnTap));
  phase = Phase::Input;
}

void ConversationWindow::BobCursor() {
  // At 0.1 radians a frame, one full swing takes about 63 frames and reaches 5 units up and down.
  const float height = CursorMoveHeight * std::sin(CursorMoveRate * static_cast<float>(Time::FrameCount()));
  cursor->SetLocalPosition(startCursorLocalPosition + Vector3::Up * height);
}

void ConversationWindow::OnTap() {
  SoundManager::Instance()->Play(SoundId::ButtonSE);
  EndTouchBlock();
  // With three lines, the taps raise the index to 1, 2 and 3, and the third ends the conversation.
  if (++textIndex < textArray.size()) {
    phase = Phase::TextInitializeWait;
    checkTime = InputWaitTime;
  } else {
    // Hiding comes first, since the window may no longer exist when End returns.
    HideWindow();
    End(/*textEnd=*/true);
  }
}

void ConversationWindow::EndTouchBlock() {
  if (maskHandle) TouchBlockManager::Instance()->ResetMask(std::exchange(maskHandle, {}));
}

}  // namespace ui
