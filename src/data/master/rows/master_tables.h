#pragma once

#include <unordered_map>
#include <vector>

#include "data/master/rows/id.h"
#include "data/master/rows/table_list.h"

namespace data {

/// The rows of one table by id.
class MasterTable {
 public:
  /// A second row of an id replaces the first, and keeps its place in `Ids`.
  void Add(int id, RowPtr<MasterDataModel> row);
  void Clear();

  /// Null for an absent id and for any id of 0 or below.
  RowPtr<MasterDataModel> Find(int id) const;
  const RowPtr<MasterDataModel>& Entry(int id) const { return rows.at(id); }

  /// Each id once, in the order first added.
  const std::vector<int>& Ids() const { return ids; }
  /// One id per `Add`.
  const std::vector<int>& AddedIds() const { return addedIds; }

 private:
  std::unordered_map<int, RowPtr<MasterDataModel>> rows;
  std::vector<int> ids;
  std::vector<int> addedIds;
};

/// All tables. The game reaches its own through `MasterLoader`; the back end and the content compiler each have one.
class MasterTables {
 public:
  MasterTables();
  explicit MasterTables(const MasterDataList& list);

  /// Puts a row into the table of its exact class, under its name as a number. Anything else is ignored.
  void Add(const RowPtr<MasterDataModel>& row);
  void Clear();

  MasterTable& Table(TableKind kind) { return tables[static_cast<std::size_t>(kind)]; }
  const MasterTable& Table(TableKind kind) const { return tables[static_cast<std::size_t>(kind)]; }

  /// Null when there is no such row.
  template <class Row>
  RowPtr<Row> Find(int id) const {
    return std::static_pointer_cast<const Row>(Table(TableOf<Row>::Kind).Find(id));
  }
  template <class Row>
  RowPtr<Row> Find(Id<Row> id) const {
    return Find<Row>(id.Value());
  }

  /// In the order first added.
  template <class Row>
  std::vector<RowPtr<Row>> Rows() const {
    const MasterTable& table = Table(TableOf<Row>::Kind);
    std::vector<RowPtr<Row>> rows;
    for (const int id : table.Ids()) rows.push_back(std::static_pointer_cast<const Row>(table.Entry(id)));
    return rows;
  }

 private:
  std::vector<MasterTable> tables;
};

}  // namespace data
