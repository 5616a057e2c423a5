// The downloadable content as the game reads it: the catalog with its hash file, and a bundle, which is mounted and
// each of whose assets is decoded by the kind that it claims to be.

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "data/master/rows/master_data_list.h"
#include "engine/animation/clip.h"
#include "engine/assets/assets.h"
#include "engine/assets/catalog.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/asset_type.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "fuzz_input.h"

namespace {

using namespace engine;

constexpr AssetType Kinds[] = {
    AssetTypeOf<Texture>,   AssetTypeOf<Sprite>,   AssetTypeOf<SpriteAtlas>,
    AssetTypeOf<Model>,     AssetTypeOf<Clip>,     AssetTypeOf<NavMesh>,
    AssetTypeOf<AudioClip>, AssetTypeOf<Template>, AssetTypeOf<data::MasterDataList>,
};

std::optional<Engine> running;

void ReadCatalog(std::string_view text) {
  Hash128::Parse(text);
  try {
    ContentCatalog::Parse(std::string(text));
  } catch (const JsonError&) {
  }
}

void ReadBundle(std::string_view bytes) {
  std::shared_ptr<const Pack> bundle;
  try {
    bundle = Pack::Decode(std::string(bytes));
  } catch (const std::runtime_error&) {
    return;
  }
  Assets::Mount(bundle);
  for (const Pack::Entry& entry : bundle->Entries()) {
    const auto kind = std::ranges::find(Kinds, entry.kind, &AssetType::kind);
    if (kind == std::end(Kinds)) continue;
    try {
      Assets::Find(*kind, entry.address);
    } catch (const std::exception&) {
      // The load that asked for it fails with this reason.
    }
  }
  Assets::Unmount(bundle);
  Assets::UnloadUnused();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Log::SetEnabled(false);
  running.emplace(EngineConfig{.dataFolder = std::filesystem::temp_directory_path() / "threegates-content-fuzzer"});
  // Before the engine's own statics go.
  std::atexit([] { running.reset(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  if (input.Choose(2) == 0) {
    ReadCatalog(input.bytes);
  } else {
    ReadBundle(input.bytes);
  }
  return 0;
}
