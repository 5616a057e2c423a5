#pragma once

#include "data/master/rows/table_list.h"

namespace data {

/// A row that is looked up when it is first needed, and kept from then on whatever becomes of the id.
template <class Row>
class KeptRow {
 public:
  /// The lookup throws rather than give null.
  explicit KeptRow(RowPtr<Row> (*require)(int)) : require(require) {}

  const RowPtr<Row>& Get(int id) const {
    if (!row) row = require(id);
    return row;
  }

 private:
  RowPtr<Row> (*require)(int);
  mutable RowPtr<Row> row;
};

}  // namespace data
