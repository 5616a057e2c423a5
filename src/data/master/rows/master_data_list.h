#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "data/master/rows/master_data_model.h"

namespace data {

/// The asset that carries rows of any tables to the game and the back end.
struct MasterDataList : MasterDataModel {
  static constexpr std::string_view AssetKind = "tables";
  static constexpr std::string_view IncludedAddress = "IncludedMaster/DataList/1";
  static constexpr std::string_view DownloadedAddress = "Master/DataList/1";

  /// The bytes are JSON: an array of `[table, name, fields]`. Rows of unknown tables are left out.
  static std::shared_ptr<MasterDataList> Decode(std::string_view address, std::string_view bytes);

  std::vector<RowPtr<MasterDataModel>> allMasterData;
};

/// Makes a row of that table from its fields. Throws `JsonError`.
RowPtr<MasterDataModel> ReadRow(TableKind table, std::string name, const engine::JsonReader& fields);

/// Calls the visit with the field's name, the table and the id, for every typed id that the row holds (0 included).
void ForEachIdOfRow(const MasterDataModel& row, const std::function<void(std::string_view, TableKind, int)>& visit);

/// None for an object whose exact class is not a table's.
std::optional<TableKind> TableOfRow(const MasterDataModel& row);

}  // namespace data
