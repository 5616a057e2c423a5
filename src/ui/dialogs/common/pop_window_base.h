#pragma once

#include <optional>
#include <string>

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "frame/behaviours/pointer_receivers.h"
#include "ui/toolkit/ui_control_base.h"

namespace ui {

class SimpleWindowTransition;

/// A new text for a label; `std::nullopt` leaves the label as it is.
using OptionalText = std::optional<std::string>;

/// What all dialogs have: a titled frame that fades in and out, closed by its cross or by a tap behind it.
/// It is inactive between openings. Its template uses the style "Dialog", which has these parts.
class PopWindowBase : public UIControlBase {
 public:
  void Init(Action<> initializedCallback = nullptr) override;
  virtual void Destroy() { ButtonEventClear(); }

  /// Both are ignored during a fade.
  virtual void OpenWindow();
  virtual void CloseWindow();
  /// What a tap behind the frame does.
  virtual void CloseWindowInternal() { CloseWindow(); }
  void ActiveCloseByOffscreen();
  void DeactiveCloseByOffscreen();
  void TransitionRefresh();

 protected:
  static void SetLabel(const Ref<Text>& label, const OptionalText& text);
  /// An id of 0 or less empties it.
  static void SetLabel(const Ref<Text>& label, int textId);
  static int TitleOrDefault(int titleTextId);

  void WhenCreated() override;

  void RestoreFrame();
  /// Activates it, sets the title, fades in, and binds the cross and the background.
  void Open(int titleTextId);
  virtual void OnCloseButton() { CloseWindow(); }
  /// At the end of the fade-out.
  virtual void OnClosed();

  Ref<RectTransform> windowFrameTransform;
  Ref<Button> closeButton;
  Ref<Text> titleText;
  Ref<ClickReceiver> block;
  FIELDS(windowFrameTransform, closeButton, titleText, block)

  Ref<SimpleWindowTransition> windowTransition;
  /// The frame's anchored position and size in the template.
  Rect originWindowRect;
};

}  // namespace ui
