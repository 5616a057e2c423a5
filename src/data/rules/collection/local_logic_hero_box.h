#pragma once

#include "data/save/collection/local_hero_box.h"

namespace data {

/// An entry of the hero box. Wrapping a hero that everyone starts with unlocks it.
class LocalLogicHero {
 public:
  explicit LocalLogicHero(std::shared_ptr<LocalHero> entry);

  int MasterHeroId() const { return localHero->MasterHeroId(); }
  int Rarity() const { return localHero->Rarity(); }
  void SetRarity(int rarity) { localHero->SetRarity(rarity); }
  void Unlock() { localHero->Unlock(); }

 private:
  std::shared_ptr<LocalHero> localHero;
};

/// What obtaining a hero means. Made afresh for each use; making it adds the heroes that everyone starts with.
class LocalLogicHeroBox {
 public:
  struct Obtained {
    std::shared_ptr<LocalLogicHero> hero;
    /// False when the hero was at the highest rarity already.
    bool gained;
  };

  explicit LocalLogicHeroBox(std::shared_ptr<LocalHeroBox> box);

  const Records<LocalLogicHero>& HeroList() const { return heroList; }
  /// Null for a hero without an entry.
  std::shared_ptr<LocalLogicHero> Find(int masterHeroId) const;
  /// A new hero starts at rarity 1. One with an entry, even a locked one, is unlocked and gains a rarity.
  Obtained Add(int masterHeroId);

  /// Gives every hero that is missing.
  void Boot();
  /// Gives every hero, at the highest rarity.
  void MaxRarity();
  bool Save() const { return localHeroBox->Save(); }

 private:
  void Initialize();
  LocalLogicHero& FindOrAdd(int masterHeroId);

  std::shared_ptr<LocalHeroBox> localHeroBox;
  Records<LocalLogicHero> heroList;
  int maxRarity;
};

}  // namespace data
