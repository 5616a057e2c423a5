// content/data/ holds files that the game reads as they stand: content/data/Debug/Party.json is the text asset
// "Debug/Party". Each must be valid JSON, so that a mistake stops the build rather than the reader.

#include <nlohmann/json.hpp>
#include "content_compiler/build.h"
#include "engine/assets/text_asset.h"

#include "engine/core/json.h"

namespace content {
namespace {

void CompileTextAssets(Build& build) {
  build.ForEach(build.Sources("data", ".json"), [&build](const Source& source) {
    std::string text = source.Read();
    engine::ParseJson(text);
    build.Add(engine::TextAsset::AssetKind, source.name, std::move(text), source.file);
  });
}

}  // namespace

CONTENT_STEP(Compile, CompileTextAssets)

}  // namespace content
