#pragma once

#include <string_view>

#include "content_compiler/build.h"
#include "data/master/rows/master_data_list.h"
#include "data/master/rows/master_tables.h"

namespace content {

/// The compiled tables, and the means to say what is wrong with a row.
class TableCheck {
 public:
  TableCheck(Build& build, const Output& list);

  const data::MasterTables& Tables() const { return tables; }

  /// Unless the rule holds, records it as broken by that row.
  void Expect(const data::MasterDataModel& row, bool holds, std::string_view rule) const;
  void ExpectRow(const data::MasterDataModel& row, std::string_view field, data::TableKind table, int id) const;
  /// The asset is at `folder + name`. A blank name stands for none.
  void ExpectAsset(const data::MasterDataModel& row, std::string_view field, std::string_view kind,
                   std::string_view folder, std::string_view name) const;

 private:
  Build& build;
  data::MasterTables tables;
};

/// Ids in rows, in templates and in the code must lead to rows.
void CheckIds(Build& build, const TableCheck& check, const Output& list);
/// Names in rows must lead to assets.
void CheckAddresses(const TableCheck& check);
/// What the game takes for granted of its tables.
void CheckRules(const TableCheck& check);

}  // namespace content
