#pragma once

#include "frame/vocabulary.h"

namespace field {

class FieldIndependentActionManager;

/// The hub of a run, through which field code reaches the other managers.
class FieldManager final : public Component {
 public:
  Ref<FieldIndependentActionManager> IndependentActionManager() const;
};

}  // namespace field
