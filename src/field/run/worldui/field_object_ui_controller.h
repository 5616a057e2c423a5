#pragma once

#include "frame/vocabulary.h"

namespace field {

class FieldObjectUIContainer;

/// Stands on something in the field, and holds the widgets that it has taken from the in-world container.
class FieldObjectUIController : public Component {
 public:
  /// Gives its widgets back. The component itself stays, and can take new ones.
  virtual void Destroy() = 0;

 protected:
  void InitCommon(Ref<FieldObjectUIContainer> uiContainer) { container = uiContainer; }

  Ref<FieldObjectUIContainer> container;

 private:
  void WhenDestroyed() override { Destroy(); }
};

}  // namespace field
