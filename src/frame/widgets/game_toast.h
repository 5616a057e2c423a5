#pragma once

#include <string_view>
#include <vector>

#include "frame/widgets/ui_widget.h"

namespace engine {
class Text;
}

namespace frame {

/// Short stacked messages of the developer tools, in the debug container.
class GameToast : public UIWidget {
 public:
  /// Does nothing while there is one.
  static void CreateInstance();
  static Ref<GameToast> Instance();

  void ShowMessage(std::string_view message, Color color = Color::White);
  void ShowMessageWithLog(std::string_view message, Color color = Color::White) { ShowMessage(message, color); }

 private:
  static constexpr float FadeInDuration = 0.5f;
  static constexpr float FadeOutDuration = 0.5f;
  static constexpr float TotalDuration = 2;

  struct ToastMessage {
    Ref<Text> message;
    float elapsedTime = 0;
  };

  void EachFrame() override;

  Ref<RectTransform> beginPoint;
  Ref<Text> originMessage;
  FIELDS(beginPoint, originMessage)

  /// Oldest first.
  std::vector<ToastMessage> messages;
  float messageTextHeight = 0;
};

}  // namespace frame
