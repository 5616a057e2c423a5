#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/math/color.h"
#include "engine/render/draw_record.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shading {
  /// Stepped light with a rim, for whatever moves.
  Toon,
  /// Soft light worked out per vertex, which is cheap enough to cover the screen.
  Scenery,
  /// Vertex colour times texture.
  Unlit,
};

enum class Blending {
  Opaque,
  Transparent,
  Additive,
  /// Transparent, and under every other transparent thing: shadows and marks on the floor.
  Ground,
};

/// How a mesh is coloured. Renderers share one through a `shared_ptr`; copy it to change one alone.
struct Material {
  /// A toon material has "_RimLight" (0 or 1) and "_RimLight_Power", which make it flash; the others have none.
  bool HasProperty(std::string_view name) const;
  /// An unknown name is ignored.
  void SetFloat(std::string_view name, float value);

  /// The texture to draw with, if any.
  const Texture* ShownTexture() const;
  /// Null removes it.
  static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture);
  /// Writes down all of it that a draw takes.
  void Describe(DrawRecord& record) const;

  Shading shading = Shading::Unlit;
  Blending blending = Blending::Transparent;
  /// Multiplies the vertex colours.
  Color color;
  std::shared_ptr<Texture> texture;
  /// The name of a global texture to use in place of `texture`.
  std::string globalTexture;
  float rimLight = 0;
  float rimPower = 0;
  FIELDS(shading, blending, color, texture, globalTexture)
};

}  // namespace engine
