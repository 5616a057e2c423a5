#pragma once

#include "frame/vocabulary.h"

namespace engine {
class Text;
}

namespace ui {

/// How much of a currency the player holds, and how much would be left after paying.
class PossessionContext final : public Component {
 public:
  /// An after number below zero shows in red. A context with a shortage label shows that label in its place, telling
  /// what is missing, so that no balance below zero is seen; one without shows the signed number, which never reads as
  /// something left.
  void SetText(int before, int after);

 private:
  void WhenCreated() override;

  OptionalRef<Text> beforeNumber, afterNumber;
  Color afterNumberColorOnLeck{1, 0, 0, 1};
  /// Shown in place of the arrow and the after number when the player is short; "<1>" is what is missing.
  OptionalRef<Node> arrow;
  OptionalRef<Text> shortage;
  FIELDS(beforeNumber, afterNumber, afterNumberColorOnLeck, arrow, shortage)

  Color defaultAfterNumberColor{1, 0.92f, 0.016f, 1};
};

}  // namespace ui
