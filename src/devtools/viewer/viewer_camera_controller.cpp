/*
 * Init finds the main camera and starts it at the position; later updates are passed on while it
 * exists.
 */
#include "devtools/viewer/viewer_camera_controller.h"

#include "frame/camera/main_camera.h"

namespace devtools {

void ViewerCameraController::Init(Vector3 position) {
  targetCamera = MainCamera::Find();
  targetCamera->InitBattle(position);
}

void ViewerCameraController::OnUpdate(float delta, Vector3 position) {
  if (targetCamera) targetCamera->OnUpdate(delta, position);
}

}  // namespace devtools
