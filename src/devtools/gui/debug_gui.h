#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "frame/vocabulary.h"

namespace engine {
class Template;
class Text;
}  // namespace engine

namespace devtools {

/// Immediate-mode buttons and labels for developer scenes, over the game's own controls: each frame, between `Begin`
/// and `End`, the caller lists what it shows, in order, and `Button` answers whether that one was tapped since the
/// last frame. The controls are made from two templates when first listed and kept, in a layout below `layout`.
class DebugGui final : public Component {
 public:
  void Begin() { used = 0; }
  bool Button(std::string_view label);
  void Label(std::string_view text);
  /// Hides what this frame did not list.
  void End();

 private:
  enum class Kind { Button, Label };
  struct Control {
    Kind kind;
    Ref<Node> node;
    Ref<Text> text;
    bool wasTapped = false;
  };

  /// The control at the next place, made anew when the place held another kind.
  Control& Next(Kind kind, std::string_view text);

  Ref<Node> layout;
  std::shared_ptr<Template> buttonTemplate, labelTemplate;
  FIELDS(layout, buttonTemplate, labelTemplate)

  std::vector<std::unique_ptr<Control>> controls;
  std::size_t used = 0;
};

}  // namespace devtools
