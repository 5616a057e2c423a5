#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

class Text;
struct InputEvent;

/// One line of text that the player can edit. It has the keyboard while it is the event system's selection.
class InputField : public Selectable {
 public:
  enum class ContentType { Standard, Integer, Alphanumeric };

  Event<const std::string&> onValueChanged;
  /// When it gains the keyboard, and when it loses it.
  Event<const std::string&> onSelect, onEndEdit;

  const std::string& GetText() const { return text; }
  /// Notifies of a change. The content type and the limit hold only for the player.
  void SetText(std::string_view value);
  void SetTextWithoutNotify(std::string_view value);

  void SetReadOnly(bool value) { readOnly = value; }
  /// In characters; 0 for none.
  void SetCharacterLimit(int value) { characterLimit = value; }
  void SetContentType(ContentType value) { contentType = value; }
  const Ref<Text>& Placeholder() const { return placeholder; }

  void Focus();

  void OnPointerDown(const PointerEvent& event) override;

 protected:
  void WhenCreated() override { ShowText(); }
  void WhenDisabled() override;

 private:
  void EachFrame() override;
  void EndEdit();
  void Handle(const InputEvent& event);
  void Insert(std::string_view typed);
  void Erase(std::size_t from, std::size_t to);
  bool Accepts(std::string_view character) const;
  void ShowText();
  void MoveCaret(std::size_t index);

  std::string text;
  bool readOnly = false;
  int characterLimit = 0;
  ContentType contentType = ContentType::Standard;
  /// Left-aligned inside a mask, in which it slides to keep the caret in view.
  Ref<Text> label;
  OptionalRef<Text> placeholder;
  /// A child of the label, anchored at its left.
  Ref<Graphic> caret;
  FIELDS_WITH(Selectable, text, readOnly, characterLimit, contentType, label, placeholder, caret)

  bool isFocused = false;
  /// In bytes.
  std::size_t caretIndex = 0;
  float blinkStart = 0;
  Event<const InputEvent&>::ListenerId keyboardListener = 0;
};

}  // namespace engine
