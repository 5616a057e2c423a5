/*
 * Lists or filters the rows of one table, chosen by row type, for the query methods.
 */
#pragma once

#include "data/master/master_loader.h"
#include "data/master/rows/master_tables.h"

namespace data {

template <class Row>
std::vector<int> AllIds() {
  return MasterLoader::Tables().Table(TableOf<Row>::Kind).Ids();
}

template <class Row>
std::vector<RowPtr<Row>> RowsWhere(std::predicate<const Row&> auto matches) {
  auto rows = MasterLoader::Tables().Rows<Row>();
  std::erase_if(rows, [&](const RowPtr<Row>& row) { return !matches(*row); });
  return rows;
}

template <class Row>
std::vector<int> IdsWhere(std::predicate<const Row&> auto matches) {
  const MasterTable& table = MasterLoader::Tables().Table(TableOf<Row>::Kind);
  // Filtering works on a copy, so the table keeps its ids. The cast below is unchecked and relies
  // on the table holding just this row type.
  std::vector<int> ids = table.Ids();
  std::erase_if(ids, [&](int id) { return !matches(static_cast<const Row&>(*table.Entry(id))); });
  return ids;
}

}  // namespace data
