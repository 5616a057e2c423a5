/*
 * Stores table rows as they are written and turns one into finished fields on request. Define
 * files an entry in `written` under its key and, unless the key is a name, adds one `rows` entry
 * per id. Expand goes from an id back to its key, lets Merge combine the bases with the row's own
 * fields, and lets Resolve work out the counting values. A "use" is looked up only then, so a base
 * may be defined after the rows that use it, but must be there before they are expanded.
 */
#include "content_compiler/tables/row_expander.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace content {
namespace {

using engine::Json;

constexpr int MaxUseDepth = 16;
constexpr int MaxRangeLength = 1000;

/// The first and last id of a key; none for a base's name.
std::optional<std::pair<int, int>> IdsOf(std::string_view key) {
  if (!key.empty() && std::isalpha(static_cast<unsigned char>(key.front()))) return std::nullopt;
  const auto ends = engine::Split(key, '-');
  const int first = engine::ParseInt(ends.front()).value_or(0);
  const int last = engine::ParseInt(ends.back()).value_or(0);
  // A lone id is a range of one, since front and back are then the same part. Text that ParseInt
  // rejects has become 0 and fails here too. "1-1000" still passes, "1-1001" does not.
  if (ends.size() > 2 || first < 1 || last < first || last - first >= MaxRangeLength) {
    throw std::runtime_error("expected an id above 0, a range of ids or a name");
  }
  return std::pair(first, last);
}

Json Resolve(const Json& value, int id, int index) {
  if (value.is_string()) return engine::ReplaceAll(value.get<std::string>(), "{n}", std::to_string(index + 1));
  if (value.is_array()) {
    Json list = Json::array();
    for (const Json& element : value) list.push_back(Resolve(element, id, index));
    return list;
  }
  if (!value.is_object()) return value;
  if (value.contains("id")) return id + value["id"].get<int>();
  // With "from" 5 and "by" 2, the row at index 3 gets 11.
  if (value.contains("from")) return value["from"].get<int>() + value.value("by", 1) * index;
  if (value.contains("each")) return Resolve(value["each"].at(index), id, index);
  throw std::runtime_error(fmt::format("{} is none of \"id\", \"from\" and \"each\"", value.dump()));
}

/// Each line has one value for each of the lists that `names` joins with commas.
void AppendToLists(Json& fields, std::string_view names, const Json& lines) {
  const auto lists = engine::Split(names, ',');
  for (const Json& line : lines) {
    if (!line.is_array() || line.size() != lists.size())
      throw std::runtime_error(fmt::format("{}: expected one value for each of {}", line.dump(), names));
    // Appending keeps what the bases put in the lists: "a, b" with [[1, 2], [3, 4]] adds 1 and 3
    // to a, and 2 and 4 to b.
    for (std::size_t i = 0; i < lists.size(); ++i) fields[std::string(engine::Trim(lists[i]))].push_back(line[i]);
  }
}

}  // namespace

void RowExpander::Define(const std::string& key, Json fields, const fs::path& file) {
  if (!fields.is_object()) throw std::runtime_error("expected an object");
  const auto ids = IdsOf(key);
  const auto [entry, isNew] = written.try_emplace(key, std::move(fields), file);
  if (!isNew) throw std::runtime_error(fmt::format("{} also defines it", entry->second.second.string()));
  if (!ids) return;
  for (int index = 0; index <= ids->second - ids->first; ++index) {
    // Keys "11-17" and "15" differ as text, so only this step notices that both claim id 15.
    const auto [row, isFree] = rows.try_emplace(ids->first + index, Row{index, key, file});
    if (!isFree) throw std::runtime_error(fmt::format("{} also defines {}", row->second.file.string(), row->first));
  }
}

Json RowExpander::Expand(int id) const {
  const Row& row = rows.at(id);
  Json fields = Merge(row.key, 0);
  // Resolving after the merge makes a base's values count by the id and index of the row that uses
  // it.
  for (Json& value : fields) value = Resolve(value, id, row.index);
  return fields;
}

Json RowExpander::Merge(const std::string& key, int depth) const {
  const auto found = written.find(key);
  if (found == written.end()) throw std::runtime_error(fmt::format("use: there is no row \"{}\"", key));
  if (depth > MaxUseDepth) throw std::runtime_error(fmt::format("use: \"{}\" uses itself", key));

  const Json& own = found->second.first;
  const Json used = own.value("use", Json::array());
  Json merged = Json::object();
  for (const Json& base : used.is_array() ? used : Json::array({used})) {
    // A later base replaces whole fields of an earlier one. A number in "use" is spelled out, so
    // 11 finds the key "11".
    merged.update(Merge(base.is_string() ? base.get<std::string>() : base.dump(), depth + 1));
  }
  for (const auto& field : own.items()) {
    if (field.key().find(',') != std::string::npos) {
      AppendToLists(merged, field.key(), field.value());
    } else if (field.key() != "use") {
      merged[field.key()] = field.value();
    }
  }
  return merged;
}

}  // namespace content
