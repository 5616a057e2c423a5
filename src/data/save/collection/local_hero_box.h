#pragma once

#include "data/save/store/local_model.h"

namespace data {

/// A hero in the box. Rarity 0 means not yet obtained.
class LocalHero {
 public:
  explicit LocalHero(int masterHeroId = 0) : masterHeroId(masterHeroId) {}

  int MasterHeroId() const { return masterHeroId; }
  int Rarity() const { return rarity; }
  void SetRarity(int value) { rarity = value; }

  bool IsUnlocked() const { return rarity != 0; }
  void Lock() { rarity = 0; }
  void Unlock() { rarity = 1; }

 private:
  Masked<int> masterHeroId, rarity, count;
  FIELDS(masterHeroId, rarity, count)
};

/// The player's heroes in the order of obtaining. `LocalLogicHeroBox` has the rules for adding one.
class LocalHeroBox : public LocalModel<LocalHeroBox> {
 public:
  static constexpr std::string_view Name = "LocalHeroBox";
  static constexpr std::string_view FileName = "PYk9emkeaPNmXgTk.bin";

  const Records<LocalHero>& HeroList() const { return heroList; }
  Records<LocalHero>& HeroList() { return heroList; }
  /// Null for a hero without an entry.
  std::shared_ptr<LocalHero> Find(int masterHeroId) const {
    return FindRecord(heroList, &LocalHero::MasterHeroId, masterHeroId);
  }
  void Add(std::shared_ptr<LocalHero> hero) { heroList.push_back(std::move(hero)); }

 private:
  Records<LocalHero> heroList;
  FIELDS(heroList)
};

}  // namespace data
