#pragma once

#include "frame/vocabulary.h"

namespace engine {
class Text;
}

namespace ui {

/// How much of a currency the player holds, and how much would be left after paying.
class PossessionContext final : public Component {
 public:
  /// A shortage shows in red.
  void SetText(int before, int after);

 private:
  void WhenCreated() override;

  OptionalRef<Text> beforeNumber, afterNumber;
  Color afterNumberColorOnLeck{1, 0, 0, 1};
  FIELDS(beforeNumber, afterNumber, afterNumberColorOnLeck)

  Color defaultAfterNumberColor{1, 0.92f, 0.016f, 1};
};

}  // namespace ui
