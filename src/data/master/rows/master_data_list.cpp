/*
 * Turns the JSON of a data asset into typed rows, and finds a row's table again from its class.
 * `Decode` passes the entries of known tables to `ReadRow`, which picks a reader by table number.
 * `ForEachIdOfRow` goes the other way: it asks `TableOfRow` for the number, then calls that
 * table's visitor.
 */
#include "data/master/rows/master_data_list.h"

#include <nlohmann/json.hpp>
#include <typeindex>

#include "data/master/rows/all_rows.h"
#include "engine/core/enum_names.h"
#include "engine/core/field_values.h"

namespace data {
namespace {

template <class Row>
std::shared_ptr<MasterDataModel> Read(const engine::JsonReader& fields) {
  auto row = std::make_shared<Row>();
  engine::ReadFields(fields, *row);
  return row;
}

template <class Row>
void VisitIds(const MasterDataModel& row, const std::function<void(std::string_view, TableKind, int)>& visit) {
  // The cast is unchecked; it holds because `ForEachIdOfRow` picks this instance by the row's
  // exact class.
  engine::ForEachEntryId(static_cast<const Row&>(row), [&visit](std::string_view field, int table, int id) {
    visit(field, static_cast<TableKind>(table), id);
  });
}

}  // namespace

std::shared_ptr<MasterDataList> MasterDataList::Decode(std::string_view, std::string_view bytes) {
  auto list = std::make_shared<MasterDataList>();
  engine::ReadContext context;
  for (const engine::Json& entry : engine::ParseJson(bytes)) {
    const auto table = engine::ParseEnum<TableKind>(entry.at(0).get<std::string>());
    // An unknown table skips the entry before its name and fields are looked at.
    if (table) list->allMasterData.push_back(ReadRow(*table, entry.at(1).get<std::string>(), {entry.at(2), context}));
  }
  return list;
}

RowPtr<MasterDataModel> ReadRow(TableKind table, std::string name, const engine::JsonReader& fields) {
#define TABLE(Name) &Read<Master##Name>,
  // A reader's position must equal its table's number in `TableKind`.
  static constexpr std::array readers = {MASTER_TABLES(TABLE)};
#undef TABLE
  const auto row = readers.at(static_cast<std::size_t>(table))(fields);
  // `name` is not in the base's `FIELDS`, so it is set apart.
  row->name = std::move(name);
  return row;
}

void ForEachIdOfRow(const MasterDataModel& row, const std::function<void(std::string_view, TableKind, int)>& visit) {
#define TABLE(Name) &VisitIds<Master##Name>,
  static constexpr std::array visitors = {MASTER_TABLES(TABLE)};
#undef TABLE
  if (const auto table = TableOfRow(row)) visitors.at(static_cast<std::size_t>(*table))(row, visit);
}

std::optional<TableKind> TableOfRow(const MasterDataModel& row) {
#define TABLE(Name) {typeid(Master##Name), TableKind::Name},
  static const std::unordered_map<std::type_index, TableKind> kinds = {MASTER_TABLES(TABLE)};
#undef TABLE
  // `typeid` of a polymorphic reference gives the object's dynamic class.
  const auto found = kinds.find(typeid(row));
  return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace data
