#pragma once

#include "data/save/store/local_model.h"

namespace data {

/// A stack of one item at home.
class LocalItem {
 public:
  explicit LocalItem(int masterItemId = 0) : masterItemId(masterItemId) {}

  int MasterItemId() const { return masterItemId; }
  int Count() const { return count; }
  void SetCount(int value) { count = value; }
  /// Answers whether the stack is used up.
  bool Reduce(int amount) { return (count -= amount) <= 0; }

 private:
  Masked<int> masterItemId, count;
  FIELDS(masterItemId, count)
};

/// The player's materials. Any other kind of item is ignored.
class LocalItemBox : public LocalModel<LocalItemBox> {
 public:
  static constexpr std::string_view Name = "LocalItemBox";
  static constexpr std::string_view FileName = "6hQBVrwNaFo8u4Tq.bin";

  const Records<LocalItem>& MaterialList() const { return materialList; }
  Records<LocalItem>& MaterialList() { return materialList; }
  Records<LocalItem>& SoulList() { return soulList; }
  /// Null for a material that is not owned.
  std::shared_ptr<LocalItem> Find(int masterItemId) const {
    return FindRecord(materialList, &LocalItem::MasterItemId, masterItemId);
  }

  void AddItem(int masterItemId, int count);
  /// A stack that is used up leaves the list.
  void ReduceItem(int masterItemId, int count);

  /// Takes stacks of any kind: the box's own, a run's, or the rules' view of those.
  template <class Stack>
  void AddItemList(const Records<Stack>& stacks) {
    for (const auto& stack : stacks) AddItem(stack->MasterItemId(), stack->Count());
  }
  template <class Stack>
  void AddFieldItemList(const Records<Stack>& stacks) {
    AddItemList(stacks);
  }

  /// Gives that many of every material, on top of what is owned or in its place.
  void FillItem(int count, bool isAdd);

 private:
  LocalItem& FindOrAppend(int masterItemId);

  Records<LocalItem> materialList, soulList;
  FIELDS(materialList, soulList)
};

}  // namespace data
