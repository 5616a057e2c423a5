/*
 * Turns a drawn row of the gacha table into something the player holds: the prize type picks the
 * hero or the item path, which updates the local save models and then hands an icon to the icon
 * pool.
 */
#include "home/gacha/gacha_grants.h"

#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/offers.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "data/save/models.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace home {
namespace {

void GrantHero(int heroId) {
  if (!MasterLoader::FindHero(heroId)) return;
  // The icon uses the rarity the hero has after the add; when nothing was gained, none is pooled.
  const auto [hero, gained] = LocalLogicHeroBox(LocalModelLoader::Instance().HeroBox()).Add(heroId);
  if (gained) UIIconPool::Instance()->Pool(MasterLoader::GetHeroIconIdByRarity(heroId, hero->Rarity()), 1);
}

void GrantItem(int itemId) {
  const auto item = MasterLoader::FindItem(itemId);
  if (!item) return;
  const auto& saves = LocalModelLoader::Instance();
  // Equipment goes into its own box as a level 1 piece and is also entered in the acquisition
  // history; other items go to the item box.
  if (MasterLoader::IsItemCollectiveEquip(item)) {
    saves.CollectiveEquipBox()->AddCollectiveEquip(itemId, /*level=*/1);
    saves.Achievement()->AddEquipmentAcquisitionHistory(itemId, 1);
  } else {
    saves.ItemBox()->AddItem(itemId, 1);
  }
  UIIconPool::Instance()->Pool(item->masterIconId, 1);
}

}  // namespace

void GrantGachaItemByMasterTableId(int masterTableId) {
  const auto prize = MasterLoader::FindGachaTable(masterTableId);
  if (!prize) return;
  switch (prize->prizeType) {
    case MasterGachaTablePrizeType::Chara: return GrantHero(prize->prizeId);
    case MasterGachaTablePrizeType::Item: return GrantItem(prize->prizeId);
  }
}

}  // namespace home
