/*
 * Keeps the enabled lights in the order they were enabled and picks one of them each time the
 * current light is asked for.
 */
#include "engine/render/lighting.h"

#include "engine/assets/loads.h"
#include "engine/core/per_boot.h"
#include "engine/scene/component_type.h"

namespace engine {
namespace {

PerBoot<std::vector<Ref<Lighting>>> lightings;

}  // namespace

REGISTER_COMPONENT(Lighting)

void Lighting::WhenEnabled() { lightings->emplace_back(this); }
void Lighting::WhenDisabled() { std::erase(*lightings, this); }

Light Lighting::Current() {
  if (lightings->empty()) return {};
  const auto activeRoot = Scene::ActiveRoot();
  for (const auto& lighting : *lightings) {
    // Only the `Light` part is copied out, so callers hold no component.
    if (activeRoot && lighting->GetNode().IsWithin(*activeRoot)) return *lighting;
  }
  return *lightings->back();
}

}  // namespace engine
