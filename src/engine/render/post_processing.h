#pragma once

#include "engine/render/draw_record.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class RenderTexture;

/// On a camera: how its bright parts bloom.
class PostProcessVolume final : public Component {
 public:
  /// The brightness, from 0 to 1, above which a colour spreads.
  float threshold = 0.9f;
  float intensity = 0.35f;
  FIELDS(threshold, intensity)
};

/// On a camera: applies its `PostProcessVolume` while both are enabled.
class PostProcessLayer final : public Component {};

/// Runs after the camera's pass.
void ApplyPostProcessing(const Camera& camera, RenderTexture& target);
/// Writes down what it would do after that camera's pass.
void DescribePostProcessing(const Camera& camera, DrawRecord& record);
/// Whether it would take in the pixels around each one, so that the camera's picture cannot be drawn again in part.
bool SpreadsPixels(const Camera& camera);

}  // namespace engine
