#pragma once

#include <optional>
#include <string_view>

#include "ui/toolkit/ui_control_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace devtools {

/// A plain window for a developer: a title, a long text to scroll and a close button. The game itself never opens one;
/// whoever makes it from `TemplatePath` in the debug container calls `Init` and then `SetText`.
class DebugScrollWindow final : public ui::UIControlBase {
 public:
  static constexpr std::string_view TemplatePath = "Debug/DebugScrollWindow";

  /// Binds the close button to `Destroy` under the shared tap rules.
  void Init(Action<> initializedCallback = nullptr) override;
  void ShowCloseButton();
  void HideCloseButton();
  /// A text left out stays as it is.
  void SetText(std::optional<std::string_view> descriptionString, std::optional<std::string_view> titleString = {});
  void Destroy();
  void CloseWindow() { Destroy(); }

 private:
  Ref<Button> closeButton;
  Ref<Text> titleText;
  Ref<Text> descriptionText;
  FIELDS(closeButton, titleText, descriptionText)
};

}  // namespace devtools
