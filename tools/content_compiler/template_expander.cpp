/*
 * Collects named nodes and constants, then expands a named node into a plain tree. Expand calls
 * Use, which fills in a definition's parameters and passes the result to Apply. Apply lays the
 * used nodes, the node's own members and the "set" changes over the target, in that order, going
 * back to Use for each used name and through ApplyChildren for children. Definitions are looked up
 * during expansion, so they may come in any order but must all be in place before it.
 */
#include "content_compiler/template_expander.h"

#include <fmt/format.h>

#include "content_compiler/build.h"
#include "engine/core/strings.h"

namespace content {
namespace {

using engine::Json;
using engine::JsonError;

// Only nested calls of Use count towards this, not the depth of children.
constexpr int MaxUseDepth = 32;

/// Replaces each text that is exactly `sign` and a name, and each "{name}" inside a text.
void Substitute(Json& json, char sign, const Json& values) {
  if (json.is_structured()) {
    for (Json& inner : json) Substitute(inner, sign, values);
  }
  if (!json.is_string()) return;
  std::string text = json.get<std::string>();
  // A text that is nothing but the sign and a name takes the value with its type, so "$size" can
  // become an array, while "Slot{n}" with n = 2 becomes the text "Slot2". Names that `values`
  // lacks stay as they are, which lets "$n" pass through Use and reach Repetitions, unless a
  // parameter is called n.
  if (text.starts_with(sign) && values.contains(text.substr(1))) return void(json = values.at(text.substr(1)));
  if (text.find('{') == text.npos) return;
  for (const auto& value : values.items()) {
    const std::string spelled = value.value().is_string() ? value.value().get<std::string>() : value.value().dump();
    text = engine::ReplaceAll(text, "{" + value.key() + "}", spelled);
  }
  json = text;
}

/// Objects merge member by member; anything else replaces.
void Merge(Json& target, const Json& overlay) {
  if (!target.is_object() || !overlay.is_object()) return void(target = overlay);
  for (const auto& member : overlay.items()) Merge(target[member.key()], member.value());
}

Json* FindChild(Json& node, std::string_view name) {
  if (!node.contains("children")) return nullptr;
  for (Json& child : node["children"]) {
    if (child.value("name", "") == name) return &child;
  }
  return nullptr;
}

/// The first node whose path ends in `path`.
Json* FindDescendant(Json& node, std::string_view path) {
  // The whole path is tried from this node first, then from each child in turn, depth first. A
  // match directly below the node therefore wins over a deeper one.
  Json* exact = &node;
  for (const auto name : engine::Split(path, '/')) exact = exact ? FindChild(*exact, name) : nullptr;
  if (exact || !node.contains("children")) return exact;
  for (Json& child : node["children"]) {
    if (Json* found = FindDescendant(child, path)) return found;
  }
  return nullptr;
}

/// One copy per count or per entry of "repeat", each with its own values.
std::vector<Json> Repetitions(Json child) {
  if (!child.contains("repeat")) return {child};
  const Json repeat = child["repeat"];
  child.erase("repeat");
  std::vector<Json> copies(repeat.is_array() ? repeat.size() : repeat.get<std::size_t>(), child);
  for (std::size_t i = 0; i < copies.size(); ++i) {
    Json values = repeat.is_array() && repeat[i].is_object() ? repeat[i] : Json::object();
    if (repeat.is_array() && !repeat[i].is_object()) values["item"] = repeat[i];
    // "n" counts from 1 and is set last, so it replaces an entry's own "n". A repeat of 3 gives
    // copies with n = 1, 2 and 3; 0 or an empty array gives no copies.
    values["n"] = i + 1;
    Substitute(copies[i], '$', values);
  }
  return copies;
}

/// A new anchor gives the old numbers another meaning, except for the size between two anchors that are points.
Json Reanchored(const Json& old, Json rect) {
  if (rect.is_string()) rect = Json{{"anchor", rect}};
  const auto isPoint = [](const Json& r) {
    return !r.value("anchor", "").starts_with("fill") && !r.contains("anchorMin");
  };
  // `old` is null when the node had no rect yet. The test for "size" must come first, because
  // value() throws on null.
  if (old.contains("size") && !rect.contains("size") && isPoint(old) && isPoint(rect)) rect["size"] = old["size"];
  return rect;
}

/// Lays one expanded node over another.
void MergeExpanded(Json& target, const Json& overlay) {
  for (const auto& member : overlay.items()) {
    if (member.key() != "children") {
      Merge(target[member.key()], member.value());
      continue;
    }
    // Children are appended, where Merge would replace the array, so several used nodes each
    // contribute theirs.
    for (const Json& child : member.value()) target["children"].push_back(child);
  }
}

}  // namespace

void TemplateExpander::Define(const std::string& name, Json node) {
  if (!node.is_object()) throw JsonError("expected a node").Within(name);
  if (!definitions.emplace(name, std::move(node)).second) throw JsonError("is defined twice").Within(name);
}

void TemplateExpander::DefineConstant(const std::string& name, Json value) {
  if (constants.contains(name)) throw JsonError("is defined twice").Within(name);
  constants[name] = std::move(value);
}

Json TemplateExpander::Expand(const std::string& name) const {
  Json node = Use(name, Json::object(), 0);
  // Constants come last, so "@name" also works inside arguments. It cannot supply what expansion
  // itself reads, such as "use" or "repeat".
  Substitute(node, '@', constants);
  return node;
}

Json TemplateExpander::Use(const std::string& name, const Json& arguments, int depth) const {
  const auto definition = definitions.find(name);
  if (definition == definitions.end()) throw JsonError(fmt::format("there is no style or template \"{}\"", name));
  if (depth > MaxUseDepth) throw JsonError(fmt::format("\"{}\" uses itself", name));

  Json written = definition->second;
  if (written.contains("params")) {
    Json values = written["params"];
    for (const auto& argument : arguments.items()) {
      // Other parameters keep their defaults. Arguments that are not declared here are passed
      // over, since they may be meant for another used node; Apply rejects those that none
      // declares.
      if (values.contains(argument.key())) values[argument.key()] = argument.value();
    }
    written.erase("params");
    Substitute(written, '$', values);
  }
  Json node = Json::object();
  Apply(node, written, depth + 1);
  return node;
}

void TemplateExpander::Apply(Json& target, const Json& written, int depth) const {
  if (!written.is_object()) throw JsonError("expected a node");
  const Json used = written.value("use", Json::array());
  const Json arguments = written.value("with", Json::object());
  Json unclaimed = arguments;
  for (const Json& name : used) {
    MergeExpanded(target, Use(name.get<std::string>(), arguments, depth));
    const Json params = definitions.at(name.get<std::string>()).value("params", Json::object());
    // Only parameters of directly used definitions count. A template that wants to hand an
    // argument further down must name it in its own "with".
    for (const auto& param : params.items()) unclaimed.erase(param.key());
  }
  if (!unclaimed.empty()) throw JsonError("unknown parameter").Within(unclaimed.begin().key()).Within("with");

  for (const auto& member : written.items()) {
    const std::string& key = member.key();
    if (key == "use" || key == "with" || key == "set") continue;
    if (key == "children") {
      ApplyChildren(target, member.value(), depth);
    } else if (member.value().is_null()) {
      // A null removes a member that came from a used node.
      target.erase(key);
    } else if (key == "rect" && (member.value().is_string() || member.value().contains("anchor"))) {
      // A new anchor replaces the rect as a whole. A rect without "anchor", such as one with just
      // a "size", is merged below and keeps the inherited anchor.
      target[key] = Reanchored(target[key], member.value());
    } else {
      if (key == "rect" && target[key].is_string()) target[key] = Json{{"anchor", target[key]}};
      Merge(target[key], member.value());
    }
  }

  const Json changes = written.value("set", Json::object());
  for (const auto& change : changes.items()) {
    // By now the children are in place, both inherited and own, so a change can reach either.
    Json* descendant = FindDescendant(target, change.key());
    if (!descendant) throw JsonError("no such node").Within(change.key()).Within("set");
    Apply(*descendant, change.value(), depth);
  }
}

void TemplateExpander::ApplyChildren(Json& target, const Json& children, int depth) const {
  if (!children.is_array()) throw JsonError("expected an array").Within("children");
  for (const Json& written : children) {
    for (const Json& child : Repetitions(written)) {
      Json expanded = Json::object();
      try {
        Apply(expanded, child, depth);
      } catch (const JsonError& error) {
        throw error.Within(child.is_object() ? child.value("name", "child") : "child");
      }
      target["children"].push_back(std::move(expanded));
    }
  }
}

void DefineSheets(Build& build, std::string_view folder, TemplateExpander& expander) {
  for (const Source& source : build.Sources(folder, ".json")) {
    build.Try(source.file, [&] {
      const engine::Json sheet = source.ReadJson();
      for (const auto& entry : sheet.items()) {
        if (entry.key().starts_with('@')) {
          expander.DefineConstant(entry.key().substr(1), entry.value());
        } else {
          expander.Define(entry.key(), entry.value());
        }
      }
    });
  }
}

}  // namespace content
