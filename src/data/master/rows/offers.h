#pragma once

#include "data/master/rows/master_data_model.h"

namespace data {

enum class MasterRewardType { Jem, Money, Equip, Item, Chara, GachaTicket, GachaPoint, ContinueTicket };

/// What a login bonus or a mission pays.
struct MasterReward : MasterDataModel, IServerData {
  MasterRewardType rewardType = MasterRewardType::Jem;
  /// The piece, item or hero, for those kinds.
  int rewardId = 0;
  int rewardNum = 0;

  /// Whether the back end grants it rather than the device.
  bool IsServerReward() const {
    using enum MasterRewardType;
    return rewardType == Jem || rewardType == Chara || rewardType == GachaTicket || rewardType == GachaPoint ||
           rewardType == ContinueTicket;
  }

  FIELDS_WITH(MasterDataModel, rewardType, rewardId, rewardNum)
};

struct MasterLoginBonus : MasterDataModel, IServerData {
  /// From 1.
  int day = 0;
  std::vector<Id<MasterReward>> rewardMasterIds;
  FIELDS_WITH(MasterDataModel, day, rewardMasterIds)
};

enum class MasterMissionConditionsType {
  Floor,
  Score,
  PartyLevel,
  PowerUpCount,
  FusionCount,
  EquipGet,
  CharaGet,
  LoginDay
};

struct MasterMission : MasterDataModel, IServerData {
  int masterMissionCategoryId = 0;
  MasterMissionConditionsType conditionsType = MasterMissionConditionsType::Floor;
  int conditionsTextId = 0;
  /// The piece or hero that `EquipGet` or `CharaGet` asks for.
  int conditionsTargetId = 0;
  int conditionsTargetRank = 0;
  int conditionsNum = 0;
  std::vector<Id<MasterReward>> rewardMasterIds;
  FIELDS_WITH(MasterDataModel, masterMissionCategoryId, conditionsType, conditionsTextId, conditionsTargetId,
              conditionsTargetRank, conditionsNum, rewardMasterIds)
};

/// A tab of the mission screen.
struct MasterMissionCategory : MasterDataModel {
  int titleTextId = 0;
  FIELDS_WITH(MasterDataModel, titleTextId)
};

enum class MasterGachaConsumeType { Jem = 1, Ticket = 2, Point = 3 };

struct MasterGacha : MasterDataModel, IServerData {
  int gachaNameTextId = 0;
  // The cost in gems, tickets and gacha points; 0 when it cannot be paid that way.
  int paidConsumeCost = 0;
  int ticketConsumeCost = 0;
  int moneyConsumeCost = 0;
  /// The prizes drawn at once. A gacha with none is not offered.
  int exeCount = 0;
  int sortOrder = 0;
  std::string atlasName;
  std::vector<std::string> imageName;
  FIELDS_WITH(MasterDataModel, gachaNameTextId, paidConsumeCost, ticketConsumeCost, moneyConsumeCost, exeCount,
              sortOrder, atlasName, imageName)
};

/// An `Item` prize is a piece of equipment.
enum class MasterGachaTablePrizeType { Chara = 1, Item = 2 };

/// One prize of a gacha.
struct MasterGachaTable : MasterDataModel, IServerData {
  int gachaId = 0;
  MasterGachaTablePrizeType prizeType = {};
  int prizeId = 0;
  /// 0 takes the prize's own name.
  int displayNameTextId = 0;
  int rarity = 0;
  int weight = 0;
  FIELDS_WITH(MasterDataModel, gachaId, prizeType, prizeId, displayNameTextId, rarity, weight)
};

enum class MasterShopProductCategory { Jem, Gold };
enum class MasterShopBuyCostType { RealMoney, Jem };

/// A product of the store.
struct MasterShop : MasterDataModel, IServerData {
  static constexpr std::string_view PLATFORM_NAME_GOOGLE = "google";
  static constexpr std::string_view PLATFORM_NAME_APPLE = "apple";

  std::string platform;
  MasterShopProductCategory productCategory = MasterShopProductCategory::Jem;
  int productAmount = 0;
  std::string productId;
  MasterShopBuyCostType buyCostType = MasterShopBuyCostType::RealMoney;
  int buyPrice = 0;
  bool isContinueSale = false;
  std::string atlasPath;
  std::string fontAtlasPath;
  std::string frameImagePath;
  std::string amountImagePath;
  std::string productImagePath;
  std::string additiveProductImagePath;
  FIELDS_WITH(MasterDataModel, platform, productCategory, productAmount, productId, buyCostType, buyPrice,
              isContinueSale, atlasPath, fontAtlasPath, frameImagePath, amountImagePath, productImagePath,
              additiveProductImagePath)
};

}  // namespace data
