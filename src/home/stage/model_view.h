#pragma once

#include "frame/vocabulary.h"

namespace home {

/// On the modelling camera. It draws into a texture of its own, and only while a `ModelView` is showing that.
class ModelingCamera : public Component {
 public:
  void AddViewer() { SetViewerCount(viewerCount + 1); }
  void RemoveViewer() { SetViewerCount(viewerCount - 1); }

 private:
  void WhenCreated() override;
  void SetViewerCount(int count);

  int textureSize = 0;
  FIELDS(textureSize)

  int viewerCount = 0;
};

/// Makes the raw image beside it show the models that stand before the home's modelling camera.
class ModelView : public Component {
 private:
  void WhenEnabled() override;
  void WhenDisabled() override;

  Ref<ModelingCamera> source;
};

}  // namespace home
