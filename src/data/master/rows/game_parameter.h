/*
 * Gathers the game's tuning numbers and a new player's starting choices into two tables of one row
 * each. Units vary by field: ints that have an accessor of the same name are thousandths and
 * should be read through it, while floats and the remaining ints are used as they stand. The
 * initializers supply a value for whatever a row does not set. The only logic beyond unit
 * conversion is the login bonus calendar in LoginBonusDay.
 */
#pragma once

#include "data/master/rows/master_data_model.h"

namespace data {

/// The id of the only row of `MasterGameParameter` and of `MasterStartupData`.
inline constexpr int SingleRowId = 1;

/// The global numbers of the game.
struct MasterGameParameter : MasterDataModel, IServerData, IIncludedData {
  // Home and economy
  int amountOfGemForContinue = 50;
  int amountOfTicketForContinue = 1;
  int heroMaxRarity = 7;
  int equipMaxRarity = 7;
  /// This and the next have one entry per rarity.
  std::vector<int> equipMaxLevel;
  std::vector<int> fusionNeedEquipNum;
  int equipSaleWarningRarity = 0;
  int haveEquipWainingCount = 0;
  int buyPaidWarningAmount = 0;
  int maxGachaPoint = 0;
  // The length of the bonus cycle in days, with two special settings: 0 means no cycle, and -1
  // keeps the player on day 1.
  int LoginBonusLoopDay = 0;
  int coefficientInLevelOfWeaponsLinedUpInCamp = 0;

  // Heals, experience and gold in a run
  int amountOfHealOfDropHealObject = 500;
  // The heal amounts have no converting accessor here, so a reader gets the raw 500 or 1000 and
  // has to know the scale.
  int amountOfHealOfAngel = 1000;
  int amountOfHealOfLevelUp = 1000;
  int amountOfPartyExpPerPartyLevel = 100;
  int amountOfPartyExpPerDropExpObject = 20;
  int maxNumberOfDropExpObjectPerEnemy = 20;
  int amountOfGoldPerDropGoldObject = 100;
  int maxNumberOfDropGoldObjectPerEnemy = 10;

  // Combat
  int criticalDamageBaseRatio = 1250;
  // Durations and cooldowns are thousandths, so by default a status condition lasts 6 and its
  // cooldown 2, while a stun lasts 1 with a cooldown of 4.
  int statusConditionDuration = 6000;
  int statusConditionCoolDownTime = 2000;
  int statusConditionDurationStun = 1000;
  int statusConditionCoolDownTimeStun = 4000;
  // Thousandths make this default very small: 1 reads as 0.001, a tenth of a percent, while the
  // ratio for a kill reads as 0.1.
  int hpAbsorptionRatio = 1;
  int hpAbsorptionOfKillRatio = 100;
  int invincibleDurationAfterResurrection = 1000;
  int slipDamageBaseRatio = 1250;
  // This amount and its growth coefficient are raw ints without accessors, unlike the base ratio
  // above and the spans below, which are thousandths.
  int slipDamageCommon = 100;
  int slipDamageCommonGrowthCoef = 10;
  int slipDamagePerSpan = 500;
  // Each element has its own span, so one can be tuned without touching the others. All start at
  // 500, which reads as 0.5.
  int slipDamagePoisonSpan = 500;
  int slipDamageFireSpan = 500;
  int slipDamageFreezeSpan = 500;
  int slipDamageThunderSpan = 500;
  // Already a fraction, so it must not go through FromThousandths. Compare
  // slowDownRatioOfEnemysBullet, where a similar ratio is stored as 800 and read as 0.8.
  float movementSlowRatio = 0.5f;
  float SkillElementBallSpeed = 120;
  float SkillElementBallAdditionalSpeed = 10;
  int SkillElementBallInnerCount = 12;
  float SkillElementBallInnerDistance = 2.5f;
  float SkillElementBallOuterDistance = 4.5f;
  float SkillBarrierDuration = 2;
  float SkillBarrierSpan = 60;
  float SkillBarrierReduceSpan = 5;
  // The bounce limits are plain counts. The one for signs is separate and lower by default, 3
  // against 6, so changing one does not change the other.
  int CountForWallBounceOfBullet = 6;
  int CountForWallBounceOfBulletForSign = 3;
  int CountForCharacterBounceOfBullet = 4;
  // A distance in thousandths: 5000 reads as 5.
  int searchDistanceForCharacterBounceOfBullet = 5000;
  int slowDownRatioOfEnemysBullet = 800;

  // Scores
  int AdditionalScoreOfFloorCompleted = 50;
  int BaseScoreOfFloorCompleted = 50;
  int BestTimeScoreOfFloorCompleted = 100;
  int BestDamagedScoreOfFloorCompleted = 100;
  float FloorScoreNumberRatioOfFloorCompleted = 0.1f;
  float FloorScoreLoopRatioOfFloorCompleted = 1000;
  float KillScoreBonusRatio = 0.25f;
  float KillScoreBonusLoopRatio = 150;
  // An int in thousandths style among float ratios, with no accessor in this struct, so the reader
  // receives 500 and not 0.5.
  int BonusScoreRatioOfFloorSkipped = 500;

  float DevilHpDecayRate = 0.75f;
  int exchangeGachaPoint = 0;
  int StageLoopCountMax = 2;
  float ConversationCameraMoveWaitTime = 1;

  // Web pages, relative to the back end's address
  std::string urlCommercialPage = HomePage;
  std::string urlFundSettlementPage = HomePage;
  std::string urlTerms = HomePage;
  std::string urlCredit = HomePage;
  std::string urlPrivacy = HomePage;
  std::string urlNotes = HomePage;
  // The one page whose default is not HomePage.
  std::string urlSupportForm = "/pages/support.html";
  // The ids of the support form's input fields
  std::string supportFormIdPlayerId = "input_comp-kgrhwx8l";
  std::string supportFormIdTerminalName = "input_comp-kh2stxss";
  std::string supportFormIdOs = "input_comp-kh2t4fu4";
  std::string supportFormIdVersion = "input_comp-kh2t2wl1";

  // From here on, each accessor only converts its field; 1250 becomes 1.25, a quarter above the
  // plain value.
  float CriticalDamageBaseRatio() const { return FromThousandths(criticalDamageBaseRatio); }
  float StatusConditionDuration() const { return FromThousandths(statusConditionDuration); }
  float StatusConditionCoolDownTime() const { return FromThousandths(statusConditionCoolDownTime); }
  float StatusConditionDurationStun() const { return FromThousandths(statusConditionDurationStun); }
  float StatusConditionCoolDownTimeStun() const { return FromThousandths(statusConditionCoolDownTimeStun); }
  float HpAbsorptionRatio() const { return FromThousandths(hpAbsorptionRatio); }
  float HpAbsorptionOfKillRatio() const { return FromThousandths(hpAbsorptionOfKillRatio); }
  float InvincibleDurationAfterResurrection() const { return FromThousandths(invincibleDurationAfterResurrection); }
  float SlipDamageBaseRatio() const { return FromThousandths(slipDamageBaseRatio); }
  float SlipDamagePerSpan() const { return FromThousandths(slipDamagePerSpan); }
  float SlipDamagePoisonSpan() const { return FromThousandths(slipDamagePoisonSpan); }
  float SlipDamageFireSpan() const { return FromThousandths(slipDamageFireSpan); }
  float SlipDamageFreezeSpan() const { return FromThousandths(slipDamageFreezeSpan); }
  float SlipDamageThunderSpan() const { return FromThousandths(slipDamageThunderSpan); }
  float SearchDistanceForCharacterBounceOfBullet() const {
    return FromThousandths(searchDistanceForCharacterBounceOfBullet);
  }
  float SlowDownRatioOfEnemysBullet() const { return FromThousandths(slowDownRatioOfEnemysBullet); }

  /// The day of the login bonus that a player's nth login day earns.
  int LoginBonusDay(int totalLoginCount) const {
    // Without a cycle the login count is itself the day, so the 40th login earns day 40. This test
    // has to come before the remainder below, because a remainder by zero is undefined.
    if (LoginBonusLoopDay == 0) return totalLoginCount;
    if (LoginBonusLoopDay == -1) return 1;
    // Days count from 1, so the count is shifted to start at 0 for the remainder and shifted back
    // afterwards. With a cycle of 7, login 7 gives 6 % 7 + 1 = 7 and login 8 gives 7 % 7 + 1 = 1.
    // The count is expected to be at least 1; a count of 0 would yield day 0.
    return (totalLoginCount - 1) % LoginBonusLoopDay + 1;
  }

  // HomePage is not in this list, since it is a static constant and not a value that a row
  // carries.
  FIELDS_WITH(MasterDataModel, amountOfGemForContinue, amountOfTicketForContinue, heroMaxRarity, equipMaxRarity,
              equipMaxLevel, fusionNeedEquipNum, equipSaleWarningRarity, haveEquipWainingCount, buyPaidWarningAmount,
              maxGachaPoint, LoginBonusLoopDay, coefficientInLevelOfWeaponsLinedUpInCamp, amountOfHealOfDropHealObject,
              amountOfHealOfAngel, amountOfHealOfLevelUp, amountOfPartyExpPerPartyLevel,
              amountOfPartyExpPerDropExpObject, maxNumberOfDropExpObjectPerEnemy, amountOfGoldPerDropGoldObject,
              maxNumberOfDropGoldObjectPerEnemy, criticalDamageBaseRatio, statusConditionDuration,
              statusConditionCoolDownTime, statusConditionDurationStun, statusConditionCoolDownTimeStun,
              hpAbsorptionRatio, hpAbsorptionOfKillRatio, invincibleDurationAfterResurrection, slipDamageBaseRatio,
              slipDamageCommon, slipDamageCommonGrowthCoef, slipDamagePerSpan, slipDamagePoisonSpan, slipDamageFireSpan,
              slipDamageFreezeSpan, slipDamageThunderSpan, movementSlowRatio, SkillElementBallSpeed,
              SkillElementBallAdditionalSpeed, SkillElementBallInnerCount, SkillElementBallInnerDistance,
              SkillElementBallOuterDistance, SkillBarrierDuration, SkillBarrierSpan, SkillBarrierReduceSpan,
              CountForWallBounceOfBullet, CountForWallBounceOfBulletForSign, CountForCharacterBounceOfBullet,
              searchDistanceForCharacterBounceOfBullet, slowDownRatioOfEnemysBullet, AdditionalScoreOfFloorCompleted,
              BaseScoreOfFloorCompleted, BestTimeScoreOfFloorCompleted, BestDamagedScoreOfFloorCompleted,
              FloorScoreNumberRatioOfFloorCompleted, FloorScoreLoopRatioOfFloorCompleted, KillScoreBonusRatio,
              KillScoreBonusLoopRatio, BonusScoreRatioOfFloorSkipped, DevilHpDecayRate, exchangeGachaPoint,
              StageLoopCountMax, ConversationCameraMoveWaitTime, urlCommercialPage, urlFundSettlementPage, urlTerms,
              urlCredit, urlPrivacy, urlNotes, urlSupportForm, supportFormIdPlayerId, supportFormIdTerminalName,
              supportFormIdOs, supportFormIdVersion)

 private:
  // The URL fields above can use this constant although it is declared after them, because default
  // member initializers are compiled as if the whole class were already known.
  static constexpr const char* HomePage = "/pages/index.html";
};

/// What a new player starts with.
struct MasterStartupData : MasterDataModel {
  // Unlike the game parameters, this row derives from MasterDataModel alone, without IServerData
  // or IIncludedData.
  int stageId = 0;
  int selectHeroId = 0;
  FIELDS_WITH(MasterDataModel, stageId, selectHeroId)
};

}  // namespace data
