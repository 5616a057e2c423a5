/*
 * Resolves the settings of a material at draw time, with named global textures looked up in one
 * table shared by all materials.
 */
#include "engine/render/material.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/per_boot.h"

namespace engine {
namespace {

constexpr std::string_view RimSwitchName = "_RimLight";
constexpr std::string_view RimPowerName = "_RimLight_Power";

PerBoot<std::map<std::string, std::shared_ptr<Texture>>> globalTextures;

}  // namespace

bool Material::HasProperty(std::string_view name) const {
  return shading == Shading::Toon && (name == RimSwitchName || name == RimPowerName);
}

void Material::SetFloat(std::string_view name, float value) {
  if (name == RimSwitchName) rimLight = value;
  if (name == RimPowerName) rimPower = value;
}

const Texture* Material::ShownTexture() const {
  // A name that was never set gets a null entry here and draws without a texture; `texture` is no
  // fallback.
  return globalTexture.empty() ? texture.get() : (*globalTextures)[globalTexture].get();
}

void Material::Describe(DrawRecord& record) const {
  record.Add(shading);
  record.Add(blending);
  record.Add(color);
  // Recording the resolved texture makes a replaced global texture show up in the record.
  record.Add(ShownTexture());
  record.Add(rimLight);
  record.Add(rimPower);
}

void Material::SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  (*globalTextures)[std::string(name)] = std::move(texture);
}

}  // namespace engine
