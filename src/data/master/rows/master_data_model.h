#pragma once

#include <string>
#include <vector>

#include "data/master/rows/id.h"
#include "data/master/rows/table_list.h"
#include "engine/core/fields.h"

namespace data {

/// The base of every table row. Rows are shared and never written once they are cached.
struct MasterDataModel {
  MasterDataModel() = default;
  MasterDataModel(const MasterDataModel&) = default;
  MasterDataModel& operator=(const MasterDataModel&) = default;
  virtual ~MasterDataModel() = default;

  /// The name as a number; 0 when it is not one.
  int GetMasterId() const;

  std::string name;
  std::string csvSuffix;
  /// The authors' note on the row.
  std::string description;
  FIELDS(csvSuffix, description)
};

/// Marks the tables of the built-in list, which the title needs before any download.
struct IIncludedData {};
/// Marks the tables that the back end reads as well.
struct IServerData {};

/// Most whole numbers of the tables are thousandths: of a second, of a world unit, or of a factor. Each such field has
/// a function of the same name that gives its value.
constexpr float FromThousandths(int value) { return static_cast<float>(value) / 1000; }

}  // namespace data
