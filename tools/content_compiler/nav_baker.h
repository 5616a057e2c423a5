#pragma once

#include <span>
#include <string>

#include "engine/navigation/nav_area.h"

namespace content {

/// The bytes of an `engine::NavMesh`. Throws when the areas leave nowhere to stand.
std::string BakeNavMesh(std::span<const engine::NavArea::Footprint> areas);

}  // namespace content
