/*
 * Parses a row's id from its `name`: "1001" gives 1001.
 */
#include "data/master/rows/master_data_model.h"

#include "engine/core/strings.h"

namespace data {

int MasterDataModel::GetMasterId() const { return engine::ParseInt(name).value_or(0); }

}  // namespace data
