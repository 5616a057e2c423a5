#pragma once

#include "data/master/rows/stat_block.h"

namespace data {

/// A hero that the player collects and leads.
struct MasterHero : MasterStatBlock, IServerData {
  int heroNameTextId = 0;
  int heroDescriptionTextId = 0;
  std::string assetName;
  int masterWeaponId = 0;
  int masterLotterySkillTableId = 0;
  int masterHeroCategoryId = 0;
  /// One per rarity.
  std::vector<int> masterIconIds;
  /// Below "Illust/".
  std::string illustFilePath;
  bool isInitialUnlock = false;
  int masterActionSequenceId = 0;
  /// The most actions of the sequence that the hero chains.
  int actionSequenceLimitCount = 3;
  FIELDS_WITH(MasterStatBlock, heroNameTextId, heroDescriptionTextId, assetName, masterWeaponId,
              masterLotterySkillTableId, masterHeroCategoryId, masterIconIds, illustFilePath, isInitialUnlock,
              masterActionSequenceId, actionSequenceLimitCount)
};

struct MasterHeroCategory : MasterDataModel {
  int categoryNameTextID = 0;
  /// The music of this category's runs.
  int bgmId = 0;
  FIELDS_WITH(MasterDataModel, categoryNameTextID, bgmId)
};

/// What allies and monsters share: both are steered by AI rows.
struct MasterAiCharacter : MasterStatBlock {
  MasterAiCharacter() {
    resultDefenseResistance = rawResistance = beastResistance = demonResistance = fairyResistance = 100;
    fireResistance = freezeResistance = thunderResistance = 100;
  }

  std::string assetName;
  std::vector<int> masterAiListIds;
  int appropriateMinDistance = 0;
  int appropriateDistance = 2000;
  int trackingDistance = 5000;
  int trackingAllyMinDistance = 10000;
  int trackingAllyMaxDistance = 20000;
  int animationDurationOfBeginningWarp = 300;
  int animationDurationOfEndingWarp = 300;
  int masterEffectIdOfBeginningWarp = 0;
  int masterEffectIdOfEndingWarp = 0;

  float AppropriateMinDistance() const { return FromThousandths(appropriateMinDistance); }
  float AppropriateDistance() const { return FromThousandths(appropriateDistance); }
  float TrackingDistance() const { return FromThousandths(trackingDistance); }
  float TrackingAllyMinDistance() const { return FromThousandths(trackingAllyMinDistance); }
  float TrackingAllyMaxDistance() const { return FromThousandths(trackingAllyMaxDistance); }
  float AnimationDurationOfBeginningWarp() const { return FromThousandths(animationDurationOfBeginningWarp); }
  float AnimationDurationOfEndingWarp() const { return FromThousandths(animationDurationOfEndingWarp); }

  FIELDS_WITH(MasterStatBlock, assetName, masterAiListIds, appropriateMinDistance, appropriateDistance,
              trackingDistance, trackingAllyMinDistance, trackingAllyMaxDistance, animationDurationOfBeginningWarp,
              animationDurationOfEndingWarp, masterEffectIdOfBeginningWarp, masterEffectIdOfEndingWarp)
};

/// A hero as it fights beside the player; it has that hero's id.
struct MasterAlly : MasterAiCharacter {
  std::string allyName;
  int masterWeaponId = 0;
  int masterActionSequenceId = 0;
  int actionSequenceLimitCount = 3;

  int GetMasterWeaponId() const { return masterWeaponId; }

  FIELDS_WITH(MasterAiCharacter, allyName, masterWeaponId, masterActionSequenceId, actionSequenceLimitCount)
};

enum class MasterMonsterModelShape { Humanoid, Monster1 };

/// An enemy's body, stats and behaviour.
struct MasterMonster : MasterAiCharacter {
  /// An AI row picks one by its index.
  std::vector<int> masterActionSequenceIds;
  MasterMonsterModelShape monsterShape = MasterMonsterModelShape::Humanoid;
  bool canMoveOnWater = false;
  FIELDS_WITH(MasterAiCharacter, masterActionSequenceIds, monsterShape, canMoveOnWater)
};

/// An enemy as a level places it.
struct MasterEnemy : MasterDataModel {
  int enemyNameMasterTextId = 0;
  Id<MasterMonster> masterMonsterId;
  int dropGoldBase = 100;
  int dropGoldGrowthRate = 0;
  int dropHealItemPercent = 0;
  int additinalDropExpBase = 0;
  int additionalDropExpGrowthRate = 0;
  int killScore = 10;
  FIELDS_WITH(MasterDataModel, enemyNameMasterTextId, masterMonsterId, dropGoldBase, dropGoldGrowthRate,
              dropHealItemPercent, additinalDropExpBase, additionalDropExpGrowthRate, killScore)
};

}  // namespace data
