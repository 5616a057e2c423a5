/*
 * Sorts rows into one table per `TableKind`, with the class choosing the table and the name giving
 * the id.
 */
#include "data/master/rows/master_tables.h"

#include "data/master/rows/master_data_list.h"
#include "engine/core/enum_names.h"

namespace data {

void MasterTable::Add(int id, RowPtr<MasterDataModel> row) {
  addedIds.push_back(id);
  const bool isNew = rows.insert_or_assign(id, std::move(row)).second;
  // Adding 5, 7, 5 leaves `ids` at 5, 7 and `addedIds` at 5, 7, 5.
  if (isNew) ids.push_back(id);
}

void MasterTable::Clear() { *this = {}; }

RowPtr<MasterDataModel> MasterTable::Find(int id) const {
  // Rows whose name is no number are stored under 0; this test hides them.
  const auto found = id > 0 ? rows.find(id) : rows.end();
  return found == rows.end() ? nullptr : found->second;
}

MasterTables::MasterTables() : tables(engine::AllValuesOf<TableKind>().size()) {}

MasterTables::MasterTables(const MasterDataList& list) : MasterTables() {
  for (const auto& row : list.allMasterData) Add(row);
}

void MasterTables::Add(const RowPtr<MasterDataModel>& row) {
  if (!row) return;
  if (const auto kind = TableOfRow(*row)) Table(*kind).Add(row->GetMasterId(), row);
}

void MasterTables::Clear() {
  for (MasterTable& table : tables) table.Clear();
}

}  // namespace data
