/*
 * Joins the formation's saved hero slot to that hero's table row, which is looked up on first use.
 */
#pragma once

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/rules/kept_row.h"
#include "data/save/collection/local_party.h"

namespace data {

/// The formation's hero, together with its row.
class LocalLogicPartyHero {
 public:
  explicit LocalLogicPartyHero(std::shared_ptr<LocalPartyHero> slot) : localPartyHero(std::move(slot)) {}

  // Should the slot change hero after the first call, this still gives the earlier row; a new
  // wrapper finds the new one.
  const RowPtr<data::MasterHero>& MasterHero() const { return masterHero.Get(localPartyHero->MasterHeroId()); }
  std::string GetCurrentHeroAssetName() const { return MasterHero()->assetName; }

 private:
  std::shared_ptr<LocalPartyHero> localPartyHero;
  KeptRow<data::MasterHero> masterHero{MasterLoader::RequireHero};
};

}  // namespace data
