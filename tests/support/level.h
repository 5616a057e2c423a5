#pragma once

#include <fmt/format.h>

#include "content_compiler/nav_baker.h"
#include "engine/navigation/nav_mesh.h"
#include "support/packs.h"

namespace test {

/// A level of these nodes (JSON objects, with commas between), with its navigation mesh baked on the spot.
inline engine::Ref<engine::Node> MakeLevel(std::string_view nodes) {
  const auto level = engine::Template::Decode(
      "Level", fmt::format(R"({{"NavMeshSurface": {{"mesh": "Level"}}, "children": [{}]}})", nodes));
  MountAssets({{engine::NavMesh::AssetKind, "Level", content::BakeNavMesh(content::NavAreasOf(*level))}});
  return level->Instantiate();
}

}  // namespace test
