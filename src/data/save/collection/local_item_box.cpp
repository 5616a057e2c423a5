/*
 * Keeps one stack for each weapon material, and checks the kind of item before touching the list.
 */
#include "data/save/collection/local_item_box.h"

#include "data/master/master_loader.h"

namespace data {

void LocalItemBox::AddItem(int masterItemId, int count) {
  if (!MasterLoader::IsItemWeaponMaterial(masterItemId)) return;
  LocalItem& stack = FindOrAppend(masterItemId);
  stack.SetCount(stack.Count() + count);
}

void LocalItemBox::ReduceItem(int masterItemId, int count) {
  if (!MasterLoader::IsItemWeaponMaterial(masterItemId)) return;
  const auto stack = Find(masterItemId);
  // With 5 owned, reducing by 5 or by 7 leaves 0 or -2; either way the stack is removed.
  if (stack && stack->Reduce(count)) std::erase(materialList, stack);
}

void LocalItemBox::FillItem(int count, bool isAdd) {
  for (const int id : MasterLoader::GetItemList()) {
    if (!MasterLoader::IsItemWeaponMaterial(id)) continue;
    LocalItem& stack = FindOrAppend(id);
    stack.SetCount(isAdd ? stack.Count() + count : count);
  }
}

LocalItem& LocalItemBox::FindOrAppend(int masterItemId) {
  if (const auto stack = Find(masterItemId)) return *stack;
  // The reference is to the shared object, not to the list's slot, so it outlives a later growth
  // of the list.
  return *materialList.emplace_back(std::make_shared<LocalItem>(masterItemId));
}

}  // namespace data
