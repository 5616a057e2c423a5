#pragma once

#include <span>
#include <string>

#include "engine/navigation/nav_area.h"
#include "engine/scene/template.h"

namespace content {

/// The areas of its active nodes.
std::vector<engine::NavArea::Footprint> NavAreasOf(const engine::Template& scene);

/// The bytes of an `engine::NavMesh`. Throws when the areas leave nowhere to stand.
std::string BakeNavMesh(std::span<const engine::NavArea::Footprint> areas);

}  // namespace content
