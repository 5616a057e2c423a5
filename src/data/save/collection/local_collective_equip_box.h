#pragma once

#include <string>

#include "data/save/store/local_model.h"

namespace data {

class LocalFieldItem;
class LocalLogicFieldItem;

/// One owned piece of equipment.
class LocalCollectiveEquip {
 public:
  LocalCollectiveEquip() = default;
  LocalCollectiveEquip(std::string equipBoxId, int masterCollectiveEquipId, int level)
      : equipBoxId(std::move(equipBoxId)), masterCollectiveEquipId(masterCollectiveEquipId), level(level) {}

  /// Tells this piece from others of the same row.
  const std::string& EquipBoxId() const { return equipBoxId; }
  int MasterCollectiveEquipId() const { return masterCollectiveEquipId; }
  void SetMasterCollectiveEquipId(int id) { masterCollectiveEquipId = id; }
  int Level() const { return level; }
  void SetLevel(int value) { level = value; }
  void LevelUp(int levels) { level += levels; }

 private:
  std::string equipBoxId;
  Masked<int> masterCollectiveEquipId, level;
  FIELDS(equipBoxId, masterCollectiveEquipId, level)
};

/// The player's equipment in the order of acquisition.
class LocalCollectiveEquipBox : public LocalModel<LocalCollectiveEquipBox> {
 public:
  static constexpr std::string_view Name = "LocalCollectiveEquipBox";
  static constexpr std::string_view FileName = "oJssoByFXkDjFH7E.bin";
  /// The most pieces that the box holds. Only a run's finds can bring it far past the holding limit of the game
  /// parameters, at which home warns; this keeps the box to what the back end stores and a transfer carries.
  static constexpr int MaxCount = 9999;

  const Records<LocalCollectiveEquip>& CollectiveEquipList() const { return collectiveEquipList; }
  Records<LocalCollectiveEquip>& CollectiveEquipList() { return collectiveEquipList; }

  /// Null for a piece that is not owned.
  std::shared_ptr<LocalCollectiveEquip> TryGetCollectiveEquip(std::string_view equipBoxId) const;
  bool TryRemoveCollectiveEquip(std::string_view equipBoxId);
  bool IsFull() const { return std::ssize(collectiveEquipList) >= MaxCount; }
  /// Null when the box is full.
  std::shared_ptr<LocalCollectiveEquip> AddCollectiveEquip(int masterCollectiveEquipId, int level);

  /// Adds a piece for each count of the stacks that are equipment, as long as the box has room.
  void AddFieldItemList(const Records<LocalFieldItem>& items);
  void AddFieldItemList(const Records<LocalLogicFieldItem>& items);

  /// Gives a piece of every row: of those not yet owned, or of all.
  void Unlock(bool forceAdd);

 private:
  std::string NewEquipBoxId() const;
  void AddStack(const LocalLogicFieldItem& item);

  Records<LocalCollectiveEquip> collectiveEquipList;
  FIELDS(collectiveEquipList)
};

}  // namespace data
