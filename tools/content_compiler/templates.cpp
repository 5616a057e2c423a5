/*
 * Compiles the sources of templates and scenes into template assets and later checks what they
 * refer to. CompileTemplates fills one expander with the styles and then with every source before
 * it expands the first, so that templates can use each other in any order. CheckTemplates decodes
 * the finished outputs and looks up their assets in the build.
 */
#include "content_compiler/build.h"
#include "content_compiler/template_expander.h"
#include "engine/scene/template.h"

namespace content {
namespace {

using engine::Template;

/// A scene is a template like any other, whose address starts with "Scenes/".
std::vector<Source> TemplateSources(const Build& build) {
  std::vector<Source> sources = build.Sources("templates", ".json");
  for (const Source& scene : build.Sources("scenes", ".json")) sources.push_back({scene.file, "Scenes/" + scene.name});
  return sources;
}

void CompileTemplates(Build& build) {
  TemplateExpander expander;
  DefineSheets(build, "styles", expander);
  const std::vector<Source> sources = TemplateSources(build);
  for (const Source& source : sources) {
    build.Try(source.file, [&] {
      engine::Json root = source.ReadJson();
      // The name is part of the definition, so a node that uses this template inherits it unless
      // it sets its own.
      if (root.is_object() && !root.contains("name")) root["name"] = source.file.stem().string();
      expander.Define(source.name, std::move(root));
    });
  }
  build.ForEach(sources, [&](const Source& source) {
    build.Add(Template::AssetKind, source.name, expander.Expand(source.name).dump(), source.file);
  });
}

void CheckTemplates(Build& build) {
  const auto assetExists = [&build](std::string_view kind, std::string_view address) {
    return build.Find(kind, address) != nullptr;
  };
  for (const Output* output : build.Outputs()) {
    // Selecting by kind also covers templates from other steps, such as those of AddSound.
    if (output->kind != Template::AssetKind) continue;
    build.Try(output->source, [&] { Template::Decode(output->address, output->bytes)->Check(assetExists); });
  }
}

CONTENT_STEP(Compile, CompileTemplates)
CONTENT_STEP(Check, CheckTemplates)

}  // namespace
}  // namespace content
