#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace content {

class Build;

/// Turns a node as written, with "use", "with", "set" and "repeat", into the plain tree that the engine reads
/// (docs/content.md). Mistakes throw `JsonError`.
class TemplateExpander {
 public:
  /// Makes a style or a template available to "use".
  void Define(const std::string& name, engine::Json node);
  /// Makes "@name" stand for a value in every node.
  void DefineConstant(const std::string& name, engine::Json value);

  engine::Json Expand(const std::string& name) const;

 private:
  using Json = engine::Json;

  Json Use(const std::string& name, const Json& arguments, int depth) const;
  /// Lays a written node over an expanded one.
  void Apply(Json& target, const Json& written, int depth) const;
  void ApplyChildren(Json& target, const Json& children, int depth) const;

  std::map<std::string, Json> definitions;
  Json constants = Json::object();
};

/// Defines the named nodes and the constants of every file in a folder of the sources.
void DefineSheets(Build& build, std::string_view folder, TemplateExpander& expander);

}  // namespace content
