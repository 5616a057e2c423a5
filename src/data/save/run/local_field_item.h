#pragma once

#include "data/save/store/local_model.h"

namespace data {

/// A stack of one item in a run.
class LocalFieldItem {
 public:
  explicit LocalFieldItem(int masterItemId = 0) : masterItemId(masterItemId) {}

  int MasterItemId() const { return masterItemId; }
  bool IsItemCollectiveEquip() const;

  int Count() const { return count; }
  void SetCount(int value) { count = value; }
  void Add(int amount) { count += amount; }
  /// Stops at 0.
  void Reduce(int amount) { count = std::max(count - amount, 0); }

 private:
  Masked<int> masterItemId, count;
  FIELDS(masterItemId, count)
};

/// A piece of equipment carried into a run, or found in it.
class LocalFieldCollectiveEquip {
 public:
  LocalFieldCollectiveEquip() = default;
  LocalFieldCollectiveEquip(int masterCollectiveEquipId, int level)
      : masterCollectiveEquipId(masterCollectiveEquipId), level(level) {}

  int MasterCollectiveEquipId() const { return masterCollectiveEquipId; }
  int Level() const { return level; }

  Masked<int> masterCollectiveEquipId, level;
  FIELDS(masterCollectiveEquipId, level)
};

}  // namespace data
