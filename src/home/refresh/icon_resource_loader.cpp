/*
 * Counts how many icons of each id the player's heroes, materials, tickets and equipment need,
 * then rebuilds the pool with those amounts.
 */
#include "home/refresh/icon_resource_loader.h"

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/save/models.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace home {
namespace {

std::map<int, int> CountIconsById() {
  const auto& saves = LocalModelLoader::Instance();
  std::map<int, int> counts;
  // Takes any kind of row and ignores a null one, so an id without a row adds no icon.
  const auto countIconOf = [&counts](const auto& row) {
    if (row) ++counts[row->masterIconId];
  };

  for (const auto& hero : saves.HeroBox()->HeroList()) {
    const int id = hero->MasterHeroId();
    // A hero's icon depends on the rarity as well as the id.
    if (MasterLoader::FindHero(id)) ++counts[MasterLoader::GetHeroIconIdByRarity(id, hero->Rarity())];
  }
  // Counts stacks, not their contents: a stack of 30 needs one icon.
  for (const auto& stack : saves.ItemBox()->MaterialList()) countIconOf(MasterLoader::FindItem(stack->MasterItemId()));
  for (const auto tickets : {MasterItemCategory::GachaTicket, MasterItemCategory::ContinueTicket}) {
    // Tickets are counted once per item id, whether owned or not.
    for (const int id : MasterLoader::GetCategoryItemIds(tickets)) countIconOf(MasterLoader::FindItem(id));
  }
  for (const auto& piece : saves.CollectiveEquipBox()->CollectiveEquipList()) {
    countIconOf(MasterLoader::FindCollectiveEquip(piece->MasterCollectiveEquipId()));
  }
  // Id 0 is not pooled.
  counts.erase(0);
  return counts;
}

}  // namespace

void IconResourceLoader() {
  const auto pool = UIIconPool::Instance();
  pool->Reset();
  pool->Initialize();
  for (const auto& [iconId, count] : CountIconsById()) pool->Pool(iconId, count);
}

}  // namespace home
