/*
 * Build steps that turn model and clip sources into assets. Models pass through a template
 * expander, the cache and CompileModel; those under "Hero/" and "Monster/" must also have a fixed
 * set of motions. Clips are added byte for byte as they were read.
 */
#include "content_compiler/build.h"
#include "content_compiler/models/model_source.h"
#include "content_compiler/template_expander.h"

namespace content {
namespace {

/// Changes whenever the same source would compile to other bytes.
constexpr std::string_view ModelVersion = "model 11";

/// The game waits for a character's motions to end, so it must have them all and only two may loop.
void CheckMotions(const engine::Model& model) {
  for (const std::string name : {"Idle", "Run", "Attack01", "Attack02", "Attack03", "Attack04", "Attack05", "Attack06",
                                 "GetHit", "Die", "Appeal"}) {
    const bool mustLoop = name == "Idle" || name == "Run";
    const auto clip = model.clips.find(name);
    if (clip != model.clips.end() && clip->second.IsLoop() == mustLoop) continue;
    throw engine::JsonError(mustLoop ? "a character needs it as a loop" : "a character needs it, and not as a loop")
        .Within(name)
        .Within("clips");
  }
}

void CompileModels(Build& build) {
  TemplateExpander expander;
  DefineSheets(build, "parts", expander);
  const std::vector<Source> sources = build.Sources("models", ".json");
  // Defines every source before the loop below expands the first, so the order of the files does
  // not matter to models that use each other.
  for (const Source& source : sources) {
    build.Try(source.file, [&] { expander.Define(source.name, source.ReadJson()); });
  }
  build.ForEach(sources, [&](const Source& source) {
    const engine::Json json = expander.Expand(source.name);
    // The key holds the expanded JSON, so a change to a shared template also recompiles the models
    // that use it.
    std::string bytes = build.Cached({ModelVersion, json.dump()}, [&] { return CompileModel(json); });
    if (source.name.starts_with("Hero/") || source.name.starts_with("Monster/")) {
      // Stands outside the cached call, so bytes that come from the cache are checked too.
      CheckMotions(*engine::Model::Decode(source.name, bytes));
    }
    build.Add(engine::Model::AssetKind, source.name, std::move(bytes), source.file);
  });
}

void CompileClips(Build& build) {
  build.ForEach(build.Sources("clips", ".json"), [&](const Source& source) {
    std::string bytes = source.Read();
    // The decoded clip is dropped; the call matters because a throw here keeps the bytes from
    // being added.
    engine::Clip::Decode(source.name, bytes);
    build.Add(engine::Clip::AssetKind, source.name, std::move(bytes), source.file);
  });
}

CONTENT_STEP(Compile, CompileModels)
CONTENT_STEP(Compile, CompileClips)

}  // namespace
}  // namespace content
