/*
 * Small rows are written as JSON with just the fields that matter, and the lookups built on them
 * are checked against numbers worked out by hand. Fields left out keep the defaults of the row
 * type, so several expected values rest on those defaults. The queries differ in how they treat an
 * index out of range: some throw, others answer 0.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/master/rows/all_rows.h"
#include "data/master/skill_addition_parameter.h"
#include "data/master/system_sound_type.h"
#include "support/engine_test.h"
#include "support/rows.h"

namespace data {
namespace {

using test::AddRow;
using testing::ElementsAre;
using testing::Pair;

class Queries : public test::EngineTest {
 protected:
  /// Texts that read as their own ids.
  static void AddTexts(int first, int last) {
    for (int id = first; id <= last; ++id) AddRow<MasterText>(id, fmt::format(R"({{"japanease": "{}"}})", id));
  }
};

TEST_F(Queries, GameParametersGiveLimitsSlipDamageAndBonusDays) {
  AddRow<MasterGameParameter>(1, R"({"equipMaxLevel": [10, 20], "slipDamageFireSpan": 700, "LoginBonusLoopDay": 7})");
  EXPECT_EQ(MasterLoader::GetEquipmentMaxLevelByRarity(2), 20);
  // Rarities count from 1, so 2 reads the second entry, and both 0 and 3 fall outside the list of
  // two.
  for (const int rarity : {0, 3}) EXPECT_THROW(MasterLoader::GetEquipmentMaxLevelByRarity(rarity), std::out_of_range);
  EXPECT_EQ(MasterLoader::GetDefaultSlipDamagePoison(11), 200);
  EXPECT_EQ(MasterLoader::GetDefaultSlipDamageFire(1), 140);
  EXPECT_EQ(MasterLoader::LoadGameParameter()->LoginBonusDay(7), 7);
  // Days wrap round from 1, not from 0: with a loop of 7, day 7 stays 7 and day 8 is 1 again. A
  // row without a loop leaves the day alone.
  EXPECT_EQ(MasterLoader::LoadGameParameter()->LoginBonusDay(8), 1);
  EXPECT_EQ(MasterGameParameter().LoginBonusDay(30), 30);
}

TEST_F(Queries, HeroesGrowWithoutClampingAndHaveIconsOnlyForListedRarities) {
  AddRow<MasterHero>(1, R"({"masterIconIds": [11, 12], "fireAttackGrowthRate": 10})");
  EXPECT_EQ(MasterLoader::GetHeroHpByRarity(1, 7), 1300);
  EXPECT_EQ(MasterLoader::GetHeroHpByRarity(1, 0), 950);
  EXPECT_EQ(MasterLoader::GetHeroAllAttackByRarity(1, 3), 720);
  EXPECT_EQ(MasterLoader::GetHeroIconIdByRarity(1, 2), 12);
  for (const int rarity : {0, 3}) EXPECT_EQ(MasterLoader::GetHeroIconIdByRarity(1, rarity), 0);
}

TEST_F(Queries, ParameterListsPairLabelsWithRoundedValues) {
  // With such texts the label of each pair shows which text id the query chose.
  AddTexts(100001, 100059);
  AddRow<MasterAlly>(1, R"({"allyName": "Wren", "criticalRate": 155, "resultDefenseResistance": 1000,
                            "fireResistance": 800, "movementSpeed": 350})");
  AddRow<MasterCollectiveEquip>(1, R"({"avoidanceRate": 41})");

  const auto ally = MasterLoader::GetAllyParamterListByRarity(1, 2);
  ASSERT_EQ(ally.size(), 21u);
  EXPECT_THAT(ally, testing::IsSupersetOf({Pair("100001", "Wren"), Pair("100003", "1050"), Pair("100018", "16"),
                                           Pair("100055", "20"), Pair("100057", "90"), Pair("100059", "4")}));
  const auto equip = MasterLoader::GetCollectiveEquipParameterListByLevel(1, 3);
  EXPECT_THAT(equip.at(2), Pair("100003", "100"));
  // Rates are stored in thousandths and shown as whole percents, rounded up: 41 is 4.1 percent and
  // reads 5, where rounding to the nearest would give 4.
  EXPECT_THAT(equip.back(), Pair("100058", "5"));
}

TEST_F(Queries, ForgeAmountsComeInBandsOrOnALine) {
  AddRow<MasterCollectiveEquipForgeAmountTable>(
      1, R"({"baseLevelSteps": [1, 10, 20], "levelStepGrowthCounts": [3, 5, 8]})");
  AddRow<MasterCollectiveEquipForgeAmountTable>(
      2, R"({"type": "Coefficient", "levelBaseValue": 100, "levelGrowthValue": 20})");
  AddRow<MasterCollectiveEquipForge>(1, R"({"itemForgeAmountIds": [1], "moneyForgeAmountLevelId": 2})");
  // A level equal to a later step still belongs to the band before it: 10 costs 3 and 11 costs 5.
  // Level 0 lies below the first band and costs nothing.
  for (const auto& [level, count] : {std::pair{0, 0}, {1, 3}, {10, 3}, {11, 5}, {20, 5}, {21, 8}}) {
    EXPECT_EQ(MasterLoader::GetCollectiveEquipForgeItemCountByLevel(1, 0, level), count) << level;
  }
  // The line starts at level 1: 100 + 20 * (5 - 1) = 180.
  EXPECT_EQ(MasterLoader::GetCollectiveEquipForgeGoldByLevel(1, 5), 180);
  EXPECT_THROW(MasterLoader::GetCollectiveEquipForgeItemCountByLevel(1, 1, 1), std::out_of_range);
}

TEST_F(Queries, ParameterSkillsAddUpForTheirTarget) {
  using enum MasterSkillApplyTarget;
  AddRow<MasterSkill>(1, R"({"paramterAmount": 1100})");
  AddRow<MasterSkill>(2, R"({"paramterAmount": 1500, "paramterAdditionalType": "DownRatio", "applyTarget": "Allys"})");
  AddRow<MasterSkill>(3,
                      R"({"paramterAmount": 300, "paramterAdditionalType": "UpFixed", "paramterCategory": "MaxHp"})");
  AddRow<MasterSkill>(4, R"({"paramterAmount": 9000, "mainCategory": "Special"})");
  // Id 0 is skipped, and a skill listed twice counts twice. Amounts are thousandths and add up
  // rather than multiply: the player gets 1 + 0.1 + 0.1 = 1.2, the allies 1 - 0.5 = 0.5, and both
  // together 0.7. The special skill adds nothing despite its large amount.
  const int ids[] = {1, 1, 0, 2, 3, 4};
  const struct {
    MasterSkillApplyTarget target;
    float attack;
    int hp;
  } cases[] = {{Player, 1.2f, 300}, {Allys, 0.5f, 0}, {Player | Allys, 0.7f, 300}};
  for (const auto& c : cases) {
    const auto sum = MasterLoader::GetSkillAdditionParameter(c.target, ids);
    EXPECT_FLOAT_EQ(sum.AttackAllBonusRatio(), c.attack);
    EXPECT_EQ(sum.HpBonusFixed(), c.hp);
  }
}

TEST_F(Queries, RewardsAreNamedPicturedAndGrantedByKind) {
  AddTexts(1, 3);
  AddTexts(TextId::GoldCurrencyName, TextId::GoldCurrencyName);
  AddRow<MasterHero>(5, R"({"heroNameTextId": 1, "masterIconIds": [51, 52]})");
  AddRow<MasterItem>(5, R"({"itemNameTextId": 2, "masterIconId": 60, "category": "ContinueTicket"})");
  AddRow<MasterCollectiveEquip>(5, R"({"equipNameTextId": 3, "masterIconId": 70})");
  // A hero is shown with the first of its icons, and id 0 gives an empty name and icon 0 instead
  // of raising. The continue ticket has no id of its own here: its name comes from the item whose
  // category is ContinueTicket. No item stands for the gacha ticket, so its name is empty.
  const struct {
    const char* type;
    int id;
    const char* name;
    int icon;
    bool isServers;
  } cases[] = {
      {"Chara", 5, "1", 51, true},
      {"Chara", 0, "", 0, true},
      {"Item", 5, "2", 60, false},
      {"Equip", 5, "3", 70, false},
      {"Money", 0, "1900200", IconId::Money, false},
      {"GachaTicket", 0, "", IconId::GachaTicket, true},
      {"ContinueTicket", 0, "2", IconId::ContinueTicket, true},
  };
  for (const auto& c : cases) {
    AddRow<MasterReward>(1, fmt::format(R"({{"rewardType": "{}", "rewardId": {}}})", c.type, c.id));
    EXPECT_EQ(MasterLoader::GetRewardName(1), c.name) << c.type;
    EXPECT_EQ(MasterLoader::GetRewardIconId(1), c.icon) << c.type;
    EXPECT_EQ(MasterLoader::IsServerReward(1), c.isServers) << c.type;
  }
}

TEST_F(Queries, GachasOnOfferAreSortedStably) {
  AddRow<MasterGacha>(9, R"({"exeCount": 1, "sortOrder": 5})");
  AddRow<MasterGacha>(2, R"({"exeCount": 1, "sortOrder": 5})");
  AddRow<MasterGacha>(3, R"({"exeCount": 10, "sortOrder": 1})");
  // Without an exeCount this gacha is not on offer and stays out of the list. Gachas 9 and 2 share
  // a sort order and keep the order in which they were added.
  AddRow<MasterGacha>(4);
  EXPECT_THAT(MasterLoader::GetSortedGachaIdList(), ElementsAre(3, 9, 2));
}

TEST_F(Queries, EffectsAndSoundsMayBeNone) {
  AddRow<MasterEffect>(1, R"({"assetName": "Puff"})");
  // A name of nothing but spaces counts as no asset, just like id 0.
  AddRow<MasterEffect>(2, R"({"assetName": "  "})");
  EXPECT_EQ(MasterLoader::TryGetEffectAssetPath(1), "Prefab/Effect/Puff");
  for (const int id : {0, 2}) EXPECT_FALSE(MasterLoader::TryGetEffectAssetPath(id));
  EXPECT_EQ(MasterLoaderEnumExt::GetMasterSoundId(SystemSoundType::CancelSE), 300060);
  // The number of a sound is not its enum value, so casting the number back to the enum finds
  // nothing.
  EXPECT_EQ(MasterLoaderEnumExt::GetMasterSoundId(static_cast<SystemSoundType>(300060)), 0);
}

}  // namespace
}  // namespace data
