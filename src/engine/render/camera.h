#pragma once

#include <optional>

#include "engine/device/bitmap.h"
#include "engine/math/matrix.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

/// What a camera wipes before it draws.
enum class CameraClear { Color, Depth, Nothing };

/// Draws the nodes of its layers, looking along its node's +z. Cameras draw in order of depth, lowest first.
/// A viewport point runs from (0, 0) at the lower left to (1, 1), a screen point is in the target's pixels, and the z
/// of both is the distance ahead of the camera.
class Camera final : public Component {
 public:
  static constexpr std::string_view MainTag = "MainCamera";

  /// The first enabled camera tagged "MainCamera".
  static Ref<Camera> Main();
  /// The enabled cameras, in drawing order.
  static std::vector<Ref<Camera>> All();

  bool Sees(int layer) const;
  PixelSize TargetSize() const;
  float Aspect() const;
  Matrix View() const;
  Matrix Projection() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
  /// Half the width and height of what it sees at that distance.
  Vector2 HalfExtentAt(float distance) const;

  float depth = 0;
  /// None for every layer but the interface's.
  std::optional<std::vector<int>> layers;
  CameraClear clear = CameraClear::Color;
  Color background = Color::Black;
  bool orthographic = false;
  /// Half the height that it sees.
  float orthographicSize = 5;
  /// From the top edge to the bottom one, in degrees.
  float fieldOfView = 45;
  float nearClip = 0.3f;
  float farClip = 200;
  /// None for the screen.
  std::shared_ptr<RenderTexture> targetTexture;

 private:
  void WhenEnabled() override;
  void WhenDisabled() override;

  FIELDS(depth, layers, clear, background, orthographic, orthographicSize, fieldOfView, nearClip, farClip)
};

}  // namespace engine
