#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Texture;

/// A width for each side of a rectangle. In JSON: `[left, top, right, bottom]`, or one number for all four.
struct Edges {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Vector2 Total() const { return {left + right, top + bottom}; }
  constexpr Rect Shrink(const Rect& rect) const {
    return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
  }

  constexpr bool operator==(const Edges&) const = default;
  void ReadJson(const JsonReader& json);
};

/// A picture for the interface: a region of an atlas ("UICommon/IconGold") or a whole picture ("Logo/Title").
class Sprite {
 public:
  static constexpr std::string_view AssetKind = "sprite";

  struct Region {
    /// In layout units.
    Vector2 size;
    /// In texture coordinates, from the lower left corner to the upper right one.
    Rect uv;
    /// The margins that keep their size when the picture is stretched.
    Edges border;
  };

  static std::string Encode(std::string_view textureAddress, const Region& region);
  static std::shared_ptr<Sprite> Decode(std::string_view address, std::string_view bytes);
  /// All of a texture, at one layout unit to the pixel.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

  /// The last part of its address.
  const std::string& Name() const { return name; }
  Vector2 Size() const { return region.size; }
  const Rect& Uv() const { return region.uv; }
  const Edges& Border() const { return region.border; }
  /// Loaded on first use.
  const std::shared_ptr<Texture>& GetTexture() const;

 private:
  std::string name;
  Region region;
  std::string textureAddress;
  mutable std::shared_ptr<Texture> texture;
};

/// The sprites of one folder of content/sprites, at the address "Atlas/<folder>".
class SpriteAtlas {
 public:
  static constexpr std::string_view AssetKind = "atlas";

  static std::string Encode(const std::vector<std::string>& spriteAddresses);
  static std::shared_ptr<SpriteAtlas> Decode(std::string_view address, std::string_view bytes);

  /// The last part of its address.
  const std::string& Name() const { return name; }
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return sprites; }
  /// Null when it has none of that name.
  std::shared_ptr<Sprite> GetSprite(std::string_view spriteName) const;

 private:
  std::string name;
  std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace engine
