/*
 * Puts the hero's saved state and its table row behind one interface for the run's rules. Ids and
 * resurrections go straight to the shared record in `member`, while names, stats and action
 * sequences come from the row. That row is looked up at first use and then kept, so the id has to
 * be right before anything reads it.
 */
#pragma once

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/rules/characters/party_member.h"
#include "data/rules/kept_row.h"
#include "engine/core/per_boot.h"

namespace data {

/// The player's hero during a run. The run's party makes it and keeps it.
class LocalLogicFieldHero final : public PartyMember<IFieldHeroData, LocalFieldHero, MasterSkillApplyTarget::Player> {
 public:
  /// A switch of the developer menu; no rule reads it.
  static inline PerBoot<bool> isLimitbreakActionSeqCount;

  using PartyMember::PartyMember;

  int MasterHeroId() const override { return member->masterHeroId; }
  // Changes the record only; a row that MasterHero() has already fetched stays as it is.
  void SetMasterHeroId(int id) { member->masterHeroId = id; }
  // The type needs `data::` because inside the class MasterHero names this method.
  const RowPtr<data::MasterHero>& MasterHero() const { return masterHero.Get(MasterHeroId()); }
  int MasterHeroCategoryId() const { return MasterHero()->masterHeroCategoryId; }

  int GetResurrectionCountRemaining() const override { return member->GetResurrectionCountRemaining(); }
  void ReduceResurrectionCount() override { member->ReduceResurrectionCount(); }

  float GetAppropriateMinDistance() const override { return 0; }
  float GetAppropriateDistance() const override { return 0; }
  float GetTrackingDistance() const override { return 0; }
  std::string GetCharacterAssetName() const override { return MasterHero()->assetName; }
  std::vector<int> GetMasterActionSequenceIds() const override { return {MasterHero()->masterActionSequenceId}; }
  int GetActionSequenceLimitCount() const override {
    return MasterHero()->actionSequenceLimitCount + AdditionalActionCountLimitBreak();
  }

 private:
  // Gives a reference into the kept row, so it must not outlive this object.
  const MasterStatBlock& Stats() const override { return *MasterHero(); }
  // Asks the tables at each call, and so follows a changed id where Stats() does not.
  RowPtr<MasterStatBlock> GrowingStats() const override { return MasterLoader::RequireHero(MasterHeroId()); }

  KeptRow<data::MasterHero> masterHero{MasterLoader::RequireHero};
};

}  // namespace data
