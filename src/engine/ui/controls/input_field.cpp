/*
 * Edits a line of UTF-8 text from input events and shows it with a blinking caret. Focus selects
 * the field and starts listening; Handle then sends text and keys to Insert, Erase or MoveCaret,
 * and MoveCaret restarts the blink and redraws through ShowText. The caret is a byte offset that
 * must stay on a character boundary, so steps go through the UTF-8 helpers. Losing the selection,
 * being disabled or another field taking focus leads to EndEdit, which undoes what Focus set up.
 */
#include "engine/ui/controls/input_field.h"

#include <cctype>

#include "engine/core/time.h"
#include "engine/device/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/world.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_COMPONENT(InputField)

namespace {

constexpr float BlinkSeconds = 1;

}  // namespace

void InputField::SetText(std::string_view value) {
  if (text == value) return;
  SetTextWithoutNotify(value);
  // Listeners get a copy, so one that sets the text again does not alter the string that the
  // others receive.
  onValueChanged(std::string(text));
}

void InputField::SetTextWithoutNotify(std::string_view value) {
  text = value;
  // The old caret could lie beyond the end of the new text, so it goes to the end.
  MoveCaret(text.size());
}

void InputField::Focus() {
  if (isFocused || !IsActiveAndEnabled()) return;
  // The field that had the keyboard lets go first, so that it does not take it from this one later.
  for (const auto& other : World::FindComponents<InputField>()) {
    if (other) other->EndEdit();
  }
  isFocused = true;
  EventSystem::SetSelected(GetNode());
  // A read-only field does not count as typing, but still listens, so that the arrow keys move its
  // caret position and Enter ends the edit.
  Input::SetTyping(!readOnly);
  keyboardListener = Input::OnEvent().Add(Bind(&InputField::Handle));
  MoveCaret(text.size());
  onSelect(std::string(text));
}

void InputField::EndEdit() {
  // Several paths can end the same edit, and clearing the flag first lets just one of them notify.
  if (!std::exchange(isFocused, false)) return;
  // If something else has been selected meanwhile, that selection must stay.
  if (EventSystem::Selected() == &GetNode()) EventSystem::SetSelected(nullptr);
  Input::SetTyping(false);
  Input::OnEvent().Remove(keyboardListener);
  ShowText();
  onEndEdit(std::string(text));
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!IsInteractable()) return;
  Focus();
  const auto point = EventSystem::ScreenToLocal(label->GetNode(), event.position);
  if (!point) return;
  const float x = point->x - label->GetRect().LocalRect().x;
  std::size_t index = 0;
  // Steps on while the middle between two caret stops lies left of the pointer; comparing the sum
  // with 2 * x saves the halving. With stops at 0, 10 and 20 and x at 14, 10 < 28 steps on and 30
  // < 28 does not, so the caret lands at 10.
  while (index < text.size() && label->CaretOffset(index) + label->CaretOffset(NextUtf8(text, index)) < 2 * x) {
    index = NextUtf8(text, index);
  }
  MoveCaret(index);
}

void InputField::WhenDisabled() {
  Selectable::WhenDisabled();
  EndEdit();
}

void InputField::EachFrame() {
  if (!isFocused) return;
  if (EventSystem::Selected() != &GetNode() || !IsInteractable()) return EndEdit();
  // Lit for the first half of each period. Since moving the caret resets blinkStart, it stays
  // visible while the player types.
  caret->SetEnabled(!readOnly && Repeat(Time::RealNow() - blinkStart, BlinkSeconds) < BlinkSeconds / 2);
}

void InputField::Handle(const InputEvent& event) {
  // An event can arrive after the selection has moved but before EachFrame notices, and must not
  // edit this field.
  if (EventSystem::Selected() != &GetNode()) return EndEdit();
  if (event.kind == InputEvent::Kind::Text) return Insert(event.text);
  if (event.kind != InputEvent::Kind::KeyDown) return;
  switch (event.key) {
    case Key::Backspace: return Erase(PreviousUtf8(text, caretIndex), caretIndex);
    case Key::Delete: return Erase(caretIndex, NextUtf8(text, caretIndex));
    case Key::Left: return MoveCaret(PreviousUtf8(text, caretIndex));
    case Key::Right: return MoveCaret(NextUtf8(text, caretIndex));
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(text.size());
    case Key::Enter:
    case Key::Escape: return EndEdit();
    default: return;
  }
}

void InputField::Insert(std::string_view typed) {
  if (readOnly) return;
  const std::size_t sizeBefore = text.size();
  for (std::size_t at = 0; at < typed.size(); at = NextUtf8(typed, at)) {
    // Counted again for each character, so pasted text fills what room is left: a limit of 5 with
    // 3 characters present takes two more.
    if (characterLimit > 0 && CountUtf8(text) >= characterLimit) break;
    const std::string_view character = typed.substr(at, NextUtf8(typed, at) - at);
    if (!Accepts(character)) continue;
    text.insert(caretIndex, character);
    caretIndex += character.size();
  }
  MoveCaret(caretIndex);
  // Insertion can only lengthen the text, so an equal size means that nothing was accepted.
  if (text.size() != sizeBefore) onValueChanged(std::string(text));
}

void InputField::Erase(std::size_t from, std::size_t to) {
  if (readOnly || from == to) return;
  text.erase(from, to - from);
  MoveCaret(from);
  onValueChanged(std::string(text));
}

bool InputField::Accepts(std::string_view character) const {
  // Unsigned, because the character tests require it and because bytes above 127 would otherwise
  // compare as less than a space.
  const auto first = static_cast<unsigned char>(character.front());
  switch (contentType) {
    case ContentType::Integer:
      // A minus fits only at the very front, and nothing may go before one: with the caret at 0,
      // "5" can become "-5", but "-5" takes no more there.
      return caretIndex == 0 ? !text.starts_with('-') && (first == '-' || std::isdigit(first)) : std::isdigit(first);
    case ContentType::Alphanumeric: return character.size() == 1 && std::isalnum(first);
    default: return first >= ' ';
  }
}

void InputField::MoveCaret(std::size_t index) {
  caretIndex = index;
  blinkStart = Time::RealNow();
  ShowText();
}

void InputField::ShowText() {
  // Without this, typed markup would be interpreted instead of shown.
  label->SetRichText(false);
  label->SetWrap(false);
  label->SetText(text);
  if (placeholder) placeholder->GetNode().SetActive(text.empty());
  caret->SetEnabled(isFocused && !readOnly);

  RectTransform& line = label->GetRect();
  const float offset = isFocused ? label->CaretOffset(caretIndex) : 0;
  caret->GetRect().SetAnchoredPosition({offset, 0});
  line.SetAnchoredPosition({std::min(0.0f, line.Size().x - caret->GetRect().Size().x - offset), 0});
}

}  // namespace engine
