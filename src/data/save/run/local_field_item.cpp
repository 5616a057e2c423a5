/*
 * Asks the master tables, since a stack stores only its id and count.
 */
#include "data/save/run/local_field_item.h"

#include "data/master/master_loader.h"

namespace data {

bool LocalFieldItem::IsItemCollectiveEquip() const { return MasterLoader::IsItemCollectiveEquip(MasterItemId()); }

}  // namespace data
