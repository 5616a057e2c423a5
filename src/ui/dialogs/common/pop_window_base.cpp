/*
 * Opens and closes a dialog's frame, and keeps the frame's template geometry so that a start can
 * restore it. `Open` activates the node, fades in and binds the cross and the background; the
 * fade-out ends in `OnClosed`, which undoes the bindings and deactivates the node. Derived dialogs
 * change single steps by overriding them.
 */
#include "ui/dialogs/common/pop_window_base.h"

#include "data/master/ids/text_ids.h"
#include "data/master/master_loader.h"
#include "engine/core/trace.h"
#include "ui/toolkit/transitions/simple_window_transition.h"

namespace ui {

void PopWindowBase::WhenCreated() {
  windowTransition = GetComponentInChildren<SimpleWindowTransition>();
  const Vector2 position = windowFrameTransform->AnchoredPosition();
  const Vector2 size = windowFrameTransform->SizeDelta();
  // x and y are the anchored position, not a corner. They are read here, before a start can resize
  // the frame.
  originWindowRect = {position.x, position.y, size.x, size.y};
}

void PopWindowBase::Init(Action<> initializedCallback) {
  GetNode().SetActive(false);
  UIControlBase::Init(std::move(initializedCallback));
}

void PopWindowBase::SetLabel(const Ref<Text>& label, const OptionalText& text) {
  // An empty string is a text too, and blanks the label.
  if (text) label->SetText(*text);
}

void PopWindowBase::SetLabel(const Ref<Text>& label, int textId) {
  label->SetText(textId > 0 ? MasterLoader::GetLocalizedText(textId) : std::string());
}

int PopWindowBase::TitleOrDefault(int titleTextId) { return titleTextId > 0 ? titleTextId : TextId::WindowTitle; }

void PopWindowBase::RestoreFrame() {
  windowFrameTransform->SetAnchoredPosition({originWindowRect.x, originWindowRect.y});
  windowFrameTransform->SetSizeDelta(originWindowRect.Size());
}

void PopWindowBase::Open(int titleTextId) {
  Trace::Write("dialog", "{} title {}", GetNode().Name(), titleTextId);
  GetNode().SetActive(true);
  SetLabel(titleText, titleTextId);
  OpenWindow();
  // Bound at each opening, because `OnClosed` clears the button events.
  RegisterClickFunction(closeButton, [this] { OnCloseButton(); });
  // The background follows the cross: if that is hidden, a tap behind the frame does nothing.
  closeButton->GetNode().IsActiveSelf() ? ActiveCloseByOffscreen() : DeactiveCloseByOffscreen();
}

void PopWindowBase::OpenWindow() { windowTransition->BeginFadeIn(); }
void PopWindowBase::CloseWindow() { windowTransition->BeginFadeOut(Bind(&PopWindowBase::OnClosed)); }
void PopWindowBase::TransitionRefresh() { windowTransition->Refresh(); }

void PopWindowBase::OnClosed() {
  DeactiveCloseByOffscreen();
  ButtonEventClear();
  GetNode().SetActive(false);
}

void PopWindowBase::ActiveCloseByOffscreen() { block->SetClickCallback(Bind(&PopWindowBase::CloseWindowInternal)); }
void PopWindowBase::DeactiveCloseByOffscreen() { block->SetClickCallback(nullptr); }

}  // namespace ui
