#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "frame/widgets/ui_widget.h"

namespace engine {
class Image;
class Text;
class Button;
}  // namespace engine

namespace devtools {

/// The engine log on the device: every message in four tabs (all, logs, warnings, errors), newest first. Three fingers
/// held for a second open and close it; pressing a tab copies its text. Only the developer build makes it, once.
class DebugLogMenu final : public UIWidget {
 public:
  enum class Tab { All, Normal, Warning, Error };

  static constexpr float LongTapSeconds = 1;
  static constexpr int HoldTouches = 3;
  /// A tab drops its oldest entries beyond this many bytes, so that drawing it stays quick.
  static constexpr std::size_t MaxTabBytes = 16000;

  static Ref<DebugLogMenu> Instance();
  /// Does nothing while there is one.
  static void CreateInstance();

  bool IsOpen() const;
  void Show();
  void Hide();
  void OnLogMessage(std::string_view logText, std::string_view stackTrace, LogLevel logType);
  void OnTabClicked(Tab tab);
  const std::string& TabText(Tab tab) const;

 protected:
  void WhenCreated() override;
  void WhenDestroyed() override;

 private:
  struct LogTab {
    Ref<Node> page;
    Ref<Button> button;
    /// Tinted while its page shows.
    Ref<Image> image;
    Ref<Text> text;
    FIELDS(page, button, image, text)
  };

  void EachFrame() override;
  static void ChangeActivation(const LogTab& target, bool flag);
  static void Prepend(Text& text, const std::string& entry);

  Ref<Node> basePanel;
  /// By `Tab`.
  std::array<LogTab, 4> tabs;
  FIELDS(basePanel, tabs)

  float longTapTime = 0;
  Event<LogLevel, std::string_view>::ListenerId logListener = 0;
};

}  // namespace devtools
