/*
 * Applies the rules for obtaining heroes to the saved hero box. Each wrapper in heroList shares
 * its LocalHero with the box, so a rarity set through the wrapper reaches the saved entry. A new
 * hero therefore has to go into both lists.
 */
#include "data/rules/collection/local_logic_hero_box.h"

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/game_parameter.h"

namespace data {
namespace {

// An id without a row counts as not unlocked.
bool IsInitialUnlock(int masterHeroId) {
  const auto row = MasterLoader::FindHero(masterHeroId);
  return row && row->isInitialUnlock;
}

}  // namespace

LocalLogicHero::LocalLogicHero(std::shared_ptr<LocalHero> entry) : localHero(std::move(entry)) {
  if (!localHero->IsUnlocked() && IsInitialUnlock(MasterHeroId())) Unlock();
}

LocalLogicHeroBox::LocalLogicHeroBox(std::shared_ptr<LocalHeroBox> box)
    : localHeroBox(std::move(box)), maxRarity(MasterLoader::LoadGameParameter()->heroMaxRarity) {
  // Existing entries are wrapped before Initialize(), whose search would otherwise miss them and
  // add them again.
  for (const auto& entry : localHeroBox->HeroList()) heroList.push_back(std::make_shared<LocalLogicHero>(entry));
  Initialize();
}

void LocalLogicHeroBox::Initialize() {
  for (const int id : MasterLoader::GetAllMasterHeroIds()) {
    if (IsInitialUnlock(id)) FindOrAdd(id);
  }
}

std::shared_ptr<LocalLogicHero> LocalLogicHeroBox::Find(int masterHeroId) const {
  return FindRecord(heroList, &LocalLogicHero::MasterHeroId, masterHeroId);
}

LocalLogicHeroBox::Obtained LocalLogicHeroBox::Add(int masterHeroId) {
  if (const auto hero = Find(masterHeroId)) {
    if (hero->Rarity() == 0) hero->Unlock();
    // Judged after the unlock, on the rarity that it leaves. With a maximum of 5, a hero at 4 goes
    // to 5 and counts as gained; the next time it stays at 5 and does not.
    const bool canGain = hero->Rarity() < maxRarity;
    if (canGain) hero->SetRarity(hero->Rarity() + 1);
    return {hero, canGain};
  }
  const auto entry = std::make_shared<LocalHero>(masterHeroId);
  entry->Unlock();
  localHeroBox->Add(entry);
  return {heroList.emplace_back(std::make_shared<LocalLogicHero>(entry)), true};
}

void LocalLogicHeroBox::Boot() {
  for (const int id : MasterLoader::GetAllMasterHeroIds()) FindOrAdd(id);
}

void LocalLogicHeroBox::MaxRarity() {
  for (const int id : MasterLoader::GetAllMasterHeroIds()) FindOrAdd(id).SetRarity(maxRarity);
}

// Leaves the rarity of a hero already present alone, unlike Add(). The reference outlives the
// local pointer because heroList owns the hero too.
LocalLogicHero& LocalLogicHeroBox::FindOrAdd(int masterHeroId) {
  const auto hero = Find(masterHeroId);
  return hero ? *hero : *Add(masterHeroId).hero;
}

}  // namespace data
