#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace platform {

/// Stands for a phone's share sheet: it tells where the picture was saved and that the words are on the clipboard.
/// Like the store's sheet it lies over the whole game, and it removes itself once closed.
class ShareSheet final : public engine::Component {
 public:
  static engine::Ref<ShareSheet> Open(std::string_view imagePath);

 private:
  engine::Ref<engine::Text> pathText;
  engine::Ref<engine::Button> doneButton;
  FIELDS(pathText, doneButton)
};

}  // namespace platform
