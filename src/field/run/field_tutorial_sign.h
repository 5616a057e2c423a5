#pragma once

#include "frame/vocabulary.h"

namespace frame {
class LocalizeTextId;
}

namespace field {

/// The first floor's sign, on the overlay that the run controller loads. Once the camp has been visited its advice
/// moves on to the gates.
class FieldTutorialSign final : public Component {
 private:
  void EachFrame() override;

  /// The advice line, and what it says once the camp is behind the hero.
  Ref<frame::LocalizeTextId> hint;
  int afterCampTextId = 0;
  FIELDS(hint, afterCampTextId)

  bool hasMovedOn = false;
};

}  // namespace field
