#pragma once

#include "engine/math/vector.h"
#include "frame/vocabulary.h"

namespace frame {
class MainCamera;
}

namespace devtools {

/// Lets the game's main camera follow the character that the developer steers, as in a run, with no floor limits.
class ViewerCameraController {
 public:
  /// The scene must hold the main camera.
  void Init(Vector3 position);
  void OnUpdate(float delta, Vector3 position);

 private:
  Ref<MainCamera> targetCamera;
};

}  // namespace devtools
