#pragma once

#include "data/master/rows/stat_block.h"
#include "engine/core/enum_names.h"
#include "engine/core/flags.h"

namespace data {

enum class CollectiveEquipApplyTarget { None = 0, Player = 1, Allys = 2 };
FLAG_OPERATORS(CollectiveEquipApplyTarget)

/// A piece of equipment, whose stats are added to its wearers'.
struct MasterCollectiveEquip : MasterStatBlock {
  MasterCollectiveEquip() { baseHp = 0; }

  int equipNameTextId = 0;
  int masterCollectiveEquipCategoryId = 0;
  std::string atlasCollectiveEquipImageName;
  int rarity = 0;
  int salePrice = 0;
  int masterIconId = 0;
  /// What a fusion turns it into; 0 when it cannot be fused.
  int nextRarityCollectiveEquipId = 0;
  int masterCollectiveEquipForgeId = 0;
  CollectiveEquipApplyTarget applyTarget = CollectiveEquipApplyTarget::Player | CollectiveEquipApplyTarget::Allys;
  Id<MasterSkill> masterSkillId;
  FIELDS_WITH(MasterStatBlock, equipNameTextId, masterCollectiveEquipCategoryId, atlasCollectiveEquipImageName, rarity,
              salePrice, masterIconId, nextRarityCollectiveEquipId, masterCollectiveEquipForgeId, applyTarget,
              masterSkillId)
};

/// The ids of the three category rows.
enum class MasterCollectiveEquipCategoryTypeId { Head = 100010, body = 100011, Accessory = 100012 };
ENUM_NAMES(MasterCollectiveEquipCategoryTypeId, Head, body, Accessory)

/// A kind of equipment slot.
struct MasterCollectiveEquipCategory : MasterDataModel {
  std::string categoryName;
  std::string atlasName;
  FIELDS_WITH(MasterDataModel, categoryName, atlasName)
};

/// What a power-up costs.
struct MasterCollectiveEquipForge : MasterDataModel {
  std::vector<int> levelUpMasterItemIds;
  /// The amount table of each material.
  std::vector<int> itemForgeAmountIds;
  int moneyForgeAmountLevelId = 0;
  FIELDS_WITH(MasterDataModel, levelUpMasterItemIds, itemForgeAmountIds, moneyForgeAmountLevelId)
};

enum class CollectiveEquipEquipForgeAmountType { LevelStep = 1, Coefficient = 2 };

/// An amount by level: in bands, or on a straight line.
struct MasterCollectiveEquipForgeAmountTable : MasterDataModel {
  CollectiveEquipEquipForgeAmountType type = CollectiveEquipEquipForgeAmountType::LevelStep;
  /// Ascending. A level that equals a later step belongs to the band below it.
  std::vector<int> baseLevelSteps;
  std::vector<int> levelStepGrowthCounts;
  int levelBaseValue = 0;
  int levelGrowthValue = 0;

  int AmountAt(int level) const;

  FIELDS_WITH(MasterDataModel, type, baseLevelSteps, levelStepGrowthCounts, levelBaseValue, levelGrowthValue)
};

enum class MasterItemCategory { RawWeaponMaterial = 1, CollectiveEquip = 5, GachaTicket = 6, ContinueTicket = 7 };

/// A material, a ticket, or a piece of equipment as it drops.
struct MasterItem : MasterDataModel {
  int itemNameTextId = 0;
  int itemDescriptionTextId = 0;
  MasterItemCategory category = {};
  int rarity = 0;
  int masterIconId = 0;
  int masterCollectiveEquipId = 0;
  int collectiveEquipRarity = 1;
  int level = 1;
  FIELDS_WITH(MasterDataModel, itemNameTextId, itemDescriptionTextId, category, rarity, masterIconId,
              masterCollectiveEquipId, collectiveEquipRarity, level)
};

}  // namespace data
