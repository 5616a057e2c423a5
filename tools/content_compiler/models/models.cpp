#include "content_compiler/build.h"
#include "content_compiler/models/model_source.h"
#include "content_compiler/template_expander.h"

namespace content {
namespace {

/// Changes whenever the same source would compile to other bytes.
constexpr std::string_view ModelVersion = "model 3";

void CompileModels(Build& build) {
  TemplateExpander expander;
  DefineSheets(build, "parts", expander);
  const std::vector<Source> sources = build.Sources("models", ".json");
  for (const Source& source : sources) {
    build.Try(source.file, [&] { expander.Define(source.name, source.ReadJson()); });
  }
  build.ForEach(sources, [&](const Source& source) {
    const engine::Json json = expander.Expand(source.name);
    std::string bytes = build.Cached({ModelVersion, json.dump()}, [&] { return CompileModel(json); });
    build.Add(engine::Model::AssetKind, source.name, std::move(bytes), source.file);
  });
}

void CompileClips(Build& build) {
  build.ForEach(build.Sources("clips", ".json"), [&](const Source& source) {
    std::string bytes = source.Read();
    engine::Clip::Decode(source.name, bytes);
    build.Add(engine::Clip::AssetKind, source.name, std::move(bytes), source.file);
  });
}

CONTENT_STEP(Compile, CompileModels)
CONTENT_STEP(Compile, CompileClips)

}  // namespace
}  // namespace content
