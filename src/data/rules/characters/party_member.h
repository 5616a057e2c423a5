#pragma once

#include "data/master/rows/skills.h"
#include "data/rules/characters/field_character_data.h"

namespace data {

/// What the hero's and the ally's facades share. `Target` says which skills are meant for this member.
template <class View, class Record, MasterSkillApplyTarget Target>
class PartyMember : public View {
 public:
  PartyMember(const std::shared_ptr<Record>& record, int partyLevel)
      : View(record), member(record), partyLevel(partyLevel) {}

  int PartyLevel() const { return partyLevel; }
  void SetPartyLevel(int level) { partyLevel = level; }
  void SetRarity(int rarity) { member->SetRarity(rarity); }

  /// The sum of what this member wears.
  void InitCollectiveEquip(std::shared_ptr<const ICollectiveEquipData> sum) {
    this->collectiveEquipData = std::move(sum);
  }

  /// Ignores a skill that is meant for someone else.
  void EquipSkill(const MasterSkill& master) {
    if (HasFlag(master.applyTarget, Target)) member->EquipSkill(master);
  }

 protected:
  std::shared_ptr<Record> member;

 private:
  Masked<int> partyLevel;
};

}  // namespace data
