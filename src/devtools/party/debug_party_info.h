#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace devtools {

/// A hero or an ally of a developer's party, with its rarity (hero) or level (ally).
struct DebugPartyCharacterInfo {
  int MasterId = 0;
  int RarityOrLevel = 1;
  FIELDS(MasterId, RarityOrLevel)
};

/// One piece of equipment of a developer's party.
struct DebugCollectiveEquipsInfo {
  int MasterCollectiveEquipId = 0;
  int Level = 1;
  FIELDS(MasterCollectiveEquipId, Level)
};

/// An additional skill of a developer's party, taken `Count` times.
struct DebugSkillInfo {
  int MasterSkillId = 0;
  int Count = 1;
  FIELDS(MasterSkillId, Count)
};

/// A party composed outside the game's own formation: what a party preset file holds, and what the party selector
/// and the action viewer hand about. The JSON keys are the field names.
struct DebugPartyInfo {
  std::string Description;
  DebugPartyCharacterInfo HeroInfo;
  DebugPartyCharacterInfo AllyInfo;
  std::vector<DebugCollectiveEquipsInfo> BodyEquipCollections;
  std::vector<DebugCollectiveEquipsInfo> HeadEquipCollections;
  std::vector<DebugCollectiveEquipsInfo> AccessoryEquipCollections;
  std::vector<DebugSkillInfo> EquipSkills;
  FIELDS(Description, HeroInfo, AllyInfo, BodyEquipCollections, HeadEquipCollections, AccessoryEquipCollections,
         EquipSkills)
};

}  // namespace devtools
