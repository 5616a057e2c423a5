/*
 * Sets up the party at the start of a run and derives its level and progress from one experience
 * total.
 */
#include "data/save/run/local_field_party.h"

#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/save/collection/local_collective_equip_box.h"

namespace data {

void LocalFieldParty::BootParty(int masterHeroId, int heroRarity, bool isExistAlly, int masterAllyId, int allyRarity,
                                const Records<LocalCollectiveEquip>& collectiveEquips) {
  hero->masterHeroId = masterHeroId;
  hero->SetRarity(heroRarity);
  // Without an ally the pointer is left untouched and the id and rarity passed for it are ignored.
  if (isExistAlly) {
    ally = std::make_shared<LocalFieldAlly>();
    ally->masterAllyId = masterAllyId;
    ally->SetRarity(allyRarity);
  }
  Carry(collectiveEquips);
}

void LocalFieldParty::Carry(const Records<LocalCollectiveEquip>& collectiveEquips) {
  // Clearing first makes a repeated call replace the equipment. Each piece is a new object holding
  // just id and level, separate from the collection.
  equipedCollectiveEquipItems.clear();
  for (const auto& piece : collectiveEquips) {
    equipedCollectiveEquipItems.push_back(
        std::make_shared<LocalFieldCollectiveEquip>(piece->MasterCollectiveEquipId(), piece->Level()));
  }
}

int LocalFieldParty::CalculatePartyLevel(int exp) {
  const int perLevel = MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel;
  // With 100 per level, 250 experience gives level 3 here and a ratio of 0.5 below. A setting of 0
  // would divide by zero, so it gives level 1 and ratio 0.
  return perLevel == 0 ? 1 : exp / perLevel + 1;
}

float LocalFieldParty::CalculateExpRatioWithoutLevel(int exp) {
  const int perLevel = MasterLoader::LoadGameParameter()->amountOfPartyExpPerPartyLevel;
  return perLevel == 0 ? 0 : Clamp01(static_cast<float>(exp % perLevel) / static_cast<float>(perLevel));
}

}  // namespace data
