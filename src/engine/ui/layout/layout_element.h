#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A component that knows how large its node would have to be to hold its content.
class HasPreferredSize {
 public:
  virtual float PreferredWidth() = 0;
  /// At the node's present width.
  virtual float PreferredHeight() = 0;

 protected:
  ~HasPreferredSize() = default;
};

/// A component that places or sizes nodes, once a frame before drawing, after all those below it.
class LayoutController {
 public:
  /// A new width changes a text's height, which changes its parent: layouts run again until all is still, or this
  /// often.
  static constexpr int MaxPasses = 6;

  /// Does nothing and answers false while nothing that it depends on has changed.
  virtual bool UpdateLayout() = 0;

 protected:
  ~LayoutController() = default;
};

}  // namespace engine
