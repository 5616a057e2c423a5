#pragma once

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/rules/characters/party_member.h"
#include "data/rules/kept_row.h"

namespace data {

/// The ally during a run. Its id names both an ally row and a hero row; in a party without one it is 0, and whatever
/// needs a row throws.
class LocalLogicFieldAlly final : public PartyMember<IFieldAllyData, LocalFieldAlly, MasterSkillApplyTarget::Allys> {
 public:
  using PartyMember::PartyMember;

  int MasterAllyId() const override { return member->masterAllyId; }
  void SetMasterAllyId(int id) { member->masterAllyId = id; }
  const RowPtr<data::MasterAlly>& MasterAlly() const { return masterAlly.Get(MasterAllyId()); }
  const RowPtr<data::MasterHero>& MasterHero() const { return masterHero.Get(MasterAllyId()); }
  int MasterHeroCategoryId() const { return MasterHero()->masterHeroCategoryId; }

  float GetTrackingAllyMinDistance() const override { return MasterAlly()->TrackingAllyMinDistance(); }
  float GetTrackingAllyMaxDistance() const override { return MasterAlly()->TrackingAllyMaxDistance(); }
  std::vector<int> GetMasterActionSequenceIds() const override { return {MasterAlly()->masterActionSequenceId}; }
  int GetActionSequenceLimitCount() const override {
    return AdditionalActionCountLimitBreak() + MasterAlly()->actionSequenceLimitCount;
  }

 private:
  const MasterAiCharacter& AiRow() const override { return *MasterAlly(); }
  RowPtr<MasterStatBlock> GrowingStats() const override { return MasterLoader::RequireAlly(MasterAllyId()); }

  KeptRow<data::MasterAlly> masterAlly{MasterLoader::RequireAlly};
  KeptRow<data::MasterHero> masterHero{MasterLoader::RequireHero};
};

}  // namespace data
