#pragma once

#include "data/master/rows/master_data_model.h"

namespace data {

/// The floors of a run, which loop after the last, and how their level rises.
struct MasterStage : MasterDataModel {
  std::string stageName;
  int stageBaseLevel = 1;
  int floorLevelUpSpan = 10;
  int floorLevelUpValue = 1;
  std::vector<int> floorIds;
  FIELDS_WITH(MasterDataModel, stageName, stageBaseLevel, floorLevelUpSpan, floorLevelUpValue, floorIds)
};

enum class FloorElement { Fire, Frozen, Thunder, Raw };
enum class LotteryNextFloorElement { Keep, Fire, Frozen, Thunder, Raw, RandomForEachPortal, AllocateRandom };

struct MasterFloor : MasterDataModel {
  /// Shared out over the floor's bosses, or over all its enemies when it has none.
  int floorPartyLevelExp = 100;
  int bestTimeSec = 150;
  int worstTimeSec = 300;
  std::vector<int> fireFieldIds;
  std::vector<int> frozenFieldIds;
  std::vector<int> thunderFieldIds;
  std::vector<int> rawFieldIds;
  LotteryNextFloorElement nextFloorElement = LotteryNextFloorElement::Keep;
  std::vector<int> easyPortalSkipFloorNumbers;
  std::vector<int> normalPortalSkipFloorNumbers;
  std::vector<int> hardPortalSkipFloorNumbers;
  bool allowAlwaysFloorSkip = true;
  /// 0 plays the music of the hero's category.
  int masterSoundId = 0;
  std::vector<Id<MasterDropItemTable>> masterDropItemTableIds;
  /// How many of the floor's enemies carry items.
  int masterDropItemCount = 2;
  std::vector<int> storyGroupIDs;

  const std::vector<int>& FieldIdsOf(FloorElement element) const {
    switch (element) {
      case FloorElement::Fire: return fireFieldIds;
      case FloorElement::Frozen: return frozenFieldIds;
      case FloorElement::Thunder: return thunderFieldIds;
      default: return rawFieldIds;
    }
  }

  FIELDS_WITH(MasterDataModel, floorPartyLevelExp, bestTimeSec, worstTimeSec, fireFieldIds, frozenFieldIds,
              thunderFieldIds, rawFieldIds, nextFloorElement, easyPortalSkipFloorNumbers, normalPortalSkipFloorNumbers,
              hardPortalSkipFloorNumbers, allowAlwaysFloorSkip, masterSoundId, masterDropItemTableIds,
              masterDropItemCount, storyGroupIDs)
};

/// A variant of a floor: a level and its scenery.
struct MasterField : MasterDataModel {
  /// Below "Scenes/BG/".
  std::string bgId;
  /// Below "Scenes/Level/".
  std::string levelId;
  /// -1 leaves that side open.
  int stageLoopCountMin = -1;
  int stageLoopCountMax = -1;

  bool IsEligibleInLoop(int stageLoopCount) const {
    return stageLoopCountMin <= stageLoopCount && (stageLoopCountMax < 0 || stageLoopCount <= stageLoopCountMax);
  }

  FIELDS_WITH(MasterDataModel, bgId, levelId, stageLoopCountMin, stageLoopCountMax)
};

/// A lottery over drops.
struct MasterDropItemTable : MasterDataModel {
  struct Range {
    int min;
    int max;
  };
  /// The range of the roll that a drop chance is compared with.
  static constexpr Range GetDropPercentRandomRange() { return {0, 1000}; }

  int lotteryCount = 1;
  /// One chance per draw, in thousandths.
  std::vector<int> dropPercents;
  bool duplicateItems = false;
  std::vector<Id<MasterDropItem>> masterDropItemIds;
  /// One per drop.
  std::vector<int> lotteryWeights;
  FIELDS_WITH(MasterDataModel, lotteryCount, dropPercents, duplicateItems, masterDropItemIds, lotteryWeights)
};

struct MasterDropItem : MasterDataModel {
  int dropCount = 1;
  Id<MasterItem> masterItemId;
  FIELDS_WITH(MasterDataModel, dropCount, masterItemId)
};

}  // namespace data
