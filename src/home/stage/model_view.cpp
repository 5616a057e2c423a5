/*
 * Lets a raw image show what the modelling camera draws, and keeps that camera off while nobody
 * looks. Each enabled view adds itself as a viewer and takes itself off when disabled.
 */
#include "home/stage/model_view.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "home/home_manager.h"

namespace home {

REGISTER_COMPONENT(ModelingCamera)
REGISTER_COMPONENT(ModelView)

void ModelingCamera::WhenCreated() {
  GetComponent<Camera>()->targetTexture = std::make_shared<RenderTexture>(textureSize, textureSize);
  SetViewerCount(0);
}

// Going from 0 to 1 viewers turns the camera on, from 2 to 1 leaves it on, and from 1 to 0 turns
// it off.
void ModelingCamera::SetViewerCount(int count) {
  viewerCount = count;
  if (const auto camera = GetComponent<Camera>()) camera->SetEnabled(count > 0);
}

void ModelView::WhenEnabled() {
  const auto manager = HomeManager::Instance();
  const Ref<Camera> camera = manager ? manager->HomeModelingCamera() : nullptr;
  GetComponent<RawImage>()->SetTexture(camera ? camera->targetTexture : nullptr);
  if (!camera) return;
  source = camera->GetComponent<ModelingCamera>();
  source->AddViewer();
}

void ModelView::WhenDisabled() {
  // Clearing the source keeps the count balanced: a view that found no camera removes nothing.
  if (source) std::exchange(source, nullptr)->RemoveViewer();
}

}  // namespace home
