#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "content_compiler/tables/table_check.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace content {
namespace {

using data::TableKind;
using engine::Json;

/// Where the code names its ids, seen from the content folder.
constexpr std::string_view NamedIdsFolder = "../src/data/master/ids";

/// The table that a field's name points to: "hitMasterEffectIds" and "textID0" end in the name of theirs.
std::optional<TableKind> TableNamedBy(std::string_view field) {
  static const std::map<std::string_view, TableKind> irregular = {
      {"bgmId", TableKind::Sound},
      {"itemForgeAmountIds", TableKind::CollectiveEquipForgeAmountTable},
      {"masterEffectIdOfBeginningWarp", TableKind::Effect},
      {"masterEffectIdOfEndingWarp", TableKind::Effect},
      {"moneyForgeAmountLevelId", TableKind::CollectiveEquipForgeAmountTable},
      {"rewardMasterIds", TableKind::Reward},
  };
  if (const auto found = irregular.find(field); found != irregular.end()) return found->second;

  const std::string stem = engine::ToLower(field.substr(0, field.find_last_not_of("s0123456789") + 1));
  if (!stem.ends_with("id")) return std::nullopt;
  std::optional<TableKind> longest;
  for (const TableKind table : engine::AllValuesOf<TableKind>()) {
    const std::string_view name = engine::NameOf(table);
    if (!stem.ends_with(engine::ToLower(name) + "id")) continue;
    if (!longest || name.size() > engine::NameOf(*longest).size()) longest = table;
  }
  return longest;
}

/// The ids above 0 that a field holds, alone or in a list.
std::vector<int> IdsIn(const Json& value) {
  std::vector<int> ids;
  if (value.is_object()) return ids;
  for (const Json& id : value) {
    if (id.is_number_integer() && id > 0) ids.push_back(id.get<int>());
  }
  return ids;
}

/// Checks the row's typed ids by their type, and guesses the table of its plain whole numbers from their names.
void CheckRowFields(const TableCheck& check, const Json& entry) {
  const TableKind table = engine::ParseEnum<TableKind>(entry[0].get<std::string>()).value();
  const auto& row = *check.Tables().Table(table).Entry(std::stoi(entry[1].get<std::string>()));
  std::set<std::string, std::less<>> typed;
  data::ForEachIdOfRow(row, [&](std::string_view field, TableKind target, int id) {
    typed.emplace(field);
    if (id > 0) check.ExpectRow(row, field, target, id);
  });
  for (const auto& field : entry[2].items()) {
    if (typed.contains(field.key())) continue;
    const auto target = TableNamedBy(field.key());
    // What a reward's id stands for depends on its type.
    if (!target || field.key() == "rewardId") continue;
    for (const int id : IdsIn(field.value())) check.ExpectRow(row, field.key(), *target, id);
  }
}

/// Components have ids of their own too, so only the plainest names count.
std::optional<TableKind> TableNamedByComponentField(std::string_view field) {
  const auto table = TableNamedBy(field);
  const bool isPlain = table == TableKind::Text || table == TableKind::Sound || table == TableKind::Effect ||
                       table == TableKind::Icon || field.starts_with("master");
  return isPlain ? table : std::nullopt;
}

void ExpectRow(Build& build, const TableCheck& check, const fs::path& file, std::string_view name, TableKind table,
               int id) {
  if (!check.Tables().Table(table).Find(id))
    build.Fail(file, fmt::format("{}: there is no {} {}", name, engine::NameOf(table), id));
}

/// "Root.Child.Grandchild", as the template names them; a node without a name goes by its place, as in "Root.[2]".
std::string PathOf(const engine::Node& node) {
  const auto parent = node.Parent();
  if (!parent) return node.Name();
  if (!node.Name().empty()) return fmt::format("{}.{}", PathOf(*parent), node.Name());
  const auto siblings = parent->Children();
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [&node](const auto& child) { return &*child == &node; });
  return fmt::format("{}.[{}]", PathOf(*parent), place - siblings.begin());
}

/// Checks the components' typed ids by their type, and returns the names of the fields that hold them.
std::set<std::string, std::less<>> CheckComponentIds(Build& build, const TableCheck& check, const fs::path& file,
                                                     const engine::Template& scene) {
  std::set<std::string, std::less<>> typed;
  scene.Inspect([&](engine::Node& root) {
    for (const auto& component : root.GetComponentsInChildren<engine::Component>(engine::Inactive::Include)) {
      const engine::Component& held = *component;
      const engine::ComponentType* type = engine::ComponentType::Find(typeid(held));
      if (!type) continue;
      type->forEachEntryId(*component, [&](std::string_view field, int table, int id) {
        typed.emplace(field);
        const std::string at = fmt::format("{}.{}.{}", PathOf(component->GetNode()), type->name, field);
        if (id > 0) ExpectRow(build, check, file, at, static_cast<TableKind>(table), id);
      });
    }
  });
  return typed;
}

/// The plain whole numbers that no component has typed yet, by their names.
void CheckTemplateFields(Build& build, const TableCheck& check, const fs::path& file, const Json& json,
                         const std::set<std::string, std::less<>>& typed) {
  if (!json.is_structured()) return;
  for (const auto& member : json.items()) {
    CheckTemplateFields(build, check, file, member.value(), typed);
    const auto table = TableNamedByComponentField(member.key());
    if (!table || typed.contains(member.key())) continue;
    for (const int id : IdsIn(member.value())) ExpectRow(build, check, file, member.key(), *table, id);
  }
}

/// Each `int` constant in a namespace such as `TextId` names a row of that table.
void CheckNamedIds(Build& build, const TableCheck& check, const Source& header) {
  static const std::regex declaration(R"(namespace (?:data::)?(\w+)Id \{|constexpr int (\w+) = (\d+);)");
  const std::string code = header.Read();
  std::optional<TableKind> table;
  for (std::sregex_iterator match(code.begin(), code.end(), declaration), end; match != end; ++match) {
    if ((*match)[1].matched) {
      table = engine::ParseEnum<TableKind>(match->str(1));
    } else if (table) {
      ExpectRow(build, check, header.file.lexically_normal(), match->str(2), *table, std::stoi(match->str(3)));
    }
  }
}

}  // namespace

void CheckIds(Build& build, const TableCheck& check, const Output& list) {
  for (const Json& entry : engine::ParseJson(list.bytes)) CheckRowFields(check, entry);
  for (const Output* output : build.Outputs()) {
    if (output->kind != engine::Template::AssetKind) continue;
    std::set<std::string, std::less<>> typed;
    try {
      typed =
          CheckComponentIds(build, check, output->source, *engine::Template::Decode(output->address, output->bytes));
    } catch (const std::exception&) {
      // A template that does not build is reported by the templates' own check.
    }
    CheckTemplateFields(build, check, output->source, engine::ParseJson(output->bytes), typed);
  }
  for (const Source& header : build.Sources(NamedIdsFolder, ".h")) CheckNamedIds(build, check, header);
}

}  // namespace content
