/*
 * Holds table rows to rules that their types can't express, such as the lengths of parallel lists,
 * ranges, ids that must be set and rows that must agree with each other. CheckRules goes through
 * the tables and makes a short-lived RowRules for each row, and overload resolution on the row's
 * class picks the Check that applies. The rules look up related rows in the same tables and hand
 * their verdict to TableCheck together with the row and a message. One rule about the heroes as a
 * whole follows after the loop.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "content_compiler/tables/table_check.h"
#include "data/master/rows/all_rows.h"
#include "engine/core/enum_names.h"

namespace content {
namespace {

using namespace data;

// Bounds the rarity of heroes and of equipment alike. The messages below spell out 7, 5 and 1500
// as text, so a changed limit needs its messages changed too.
constexpr int MaxRarity = 7;
constexpr int MaxFusionMaterials = 5;
// Factors are whole numbers in thousandths, so 1000 stands for a factor of 1.
constexpr int WholeFactor = 1000;
constexpr int ShortestChaseDistance = 1500;
constexpr int TitleMusicId = 1;

/// Checks one row against the rules of its table. Ids that lead nowhere are reported elsewhere.
class RowRules {
 public:
  // Keeps references only, so the check, its tables and the row must outlive the object.
  RowRules(const TableCheck& check, const MasterDataModel& row) : check(check), tables(check.Tables()), row(row) {}

  // The fallback for tables without rules: their rows convert to the base class and land here. An
  // overload for the exact row class is a better match, so adding one is enough to put a table
  // under rules.
  void Check(const MasterDataModel&) const {}

  void Check(const MasterGameParameter& parameter) const {
    Expect(parameter.heroMaxRarity <= MaxRarity, "heroMaxRarity: at most 7");
    // std::ssize is signed, like the field it is compared with. With equipMaxRarity 7 the list
    // must have exactly 7 entries.
    Expect(std::ssize(parameter.equipMaxLevel) == parameter.equipMaxRarity,
           "equipMaxLevel: needs one entry per rarity");
    Expect(std::ssize(parameter.fusionNeedEquipNum) == parameter.equipMaxRarity,
           "fusionNeedEquipNum: needs one entry per rarity");
    for (const int count : parameter.fusionNeedEquipNum)
      Expect(count >= 1 && count <= MaxFusionMaterials, "fusionNeedEquipNum: from 1 to 5");
    Expect(parameter.haveEquipWainingCount > 0, "haveEquipWainingCount: 0 would block every run");
    Expect(parameter.buyPaidWarningAmount > 0, "buyPaidWarningAmount: 0 would block every purchase");
  }

  void Check(const MasterStartupData& startup) const {
    // A hero that does not exist fails with the same message as one that is locked at the start.
    const auto hero = tables.Find<MasterHero>(startup.selectHeroId);
    Expect(hero && hero->isInitialUnlock, "selectHeroId: the start hero must be isInitialUnlock");
    Expect(startup.stageId > 0, "stageId: missing");
  }

  void Check(const MasterHero& hero) const {
    // Without the parameter row there is no number to compare with, so the rule passes rather than
    // blame every hero for it.
    const auto parameter = tables.Find<MasterGameParameter>(SingleRowId);
    Expect(!parameter || std::ssize(hero.masterIconIds) == parameter->heroMaxRarity,
           "masterIconIds: needs one icon per rarity");
    // Together with the matching rule for allies this pairs the two tables both ways, so an id
    // present in just one of them is reported from that side.
    Expect(tables.Find<MasterAlly>(hero.GetMasterId()) != nullptr, "needs an ally of the same id");
    Expect(hero.masterActionSequenceId > 0, "masterActionSequenceId: missing");
    Expect(hero.masterLotterySkillTableId > 0, "masterLotterySkillTableId: missing");
    Expect(hero.masterHeroCategoryId > 0, "masterHeroCategoryId: missing");
    Expect(hero.movementSpeed > 0, "movementSpeed: missing");
  }

  void Check(const MasterAlly& ally) const {
    Expect(tables.Find<MasterHero>(ally.GetMasterId()) != nullptr, "needs a hero of the same id");
    Expect(ally.masterActionSequenceId > 0, "masterActionSequenceId: missing");
    Expect(ally.movementSpeed > 0, "movementSpeed: missing");
    CheckAiCharacter(ally);
    for (const auto& ai : AisOf(ally))
      Expect(ai->aiType == MasterAiType::GeneralAlly, "masterAiListIds: an ally's AI type is GeneralAlly");
  }

  void Check(const MasterMonster& monster) const {
    CheckAiCharacter(monster);
    for (const auto& ai : AisOf(monster)) {
      const int index = ai->masterActionSequenceIdsIndex;
      // The AI row holds a position in the monster's list, not an id. With two sequences, 0 and 1
      // pass while -1 and 2 fail.
      Expect(index >= 0 && index < std::ssize(monster.masterActionSequenceIds),
             "masterActionSequenceIds: lacks the entry that an AI row picks");
      // The comparison is strict: a Tracking monster fails at 1500 and passes at 1501. Other AI
      // types may have any distance.
      Expect(ai->aiType != MasterAiType::Tracking || monster.appropriateDistance > ShortestChaseDistance,
             "appropriateDistance: a chaser's must exceed 1500");
    }
  }

  void Check(const MasterEnemy& enemy) const { Expect(enemy.masterMonsterId.IsSet(), "masterMonsterId: missing"); }

  void Check(const MasterAiList& list) const {
    Expect(!list.masterAiIds.empty(), "masterAiIds: missing");
    // Weights belong to AIs by position. Lists with another choose type are not held to this and
    // may leave the weights empty.
    Expect(list.chooseType != MasterAiListChooseType::Random || list.lotteryWeights.size() == list.masterAiIds.size(),
           "lotteryWeights: needs one entry per AI");
  }

  void Check(const MasterActionSequence& sequence) const {
    Expect(!sequence.masterActionIds.empty(), "masterActionIds: missing");
    Expect(!sequence.hasEnhancedAction || sequence.enhancedMasterActionIds.size() == sequence.masterActionIds.size(),
           "enhancedMasterActionIds: needs one entry per action");
  }

  void Check(const MasterActionRanged& volley) const {
    // Returns early because the rules further down are for bullets that don't fly straight.
    if (volley.trajectory == MasterActionRangedTrajectory::Straight) {
      const auto hit = tables.Find<MasterHit>(volley.masterHitId);
      Expect(hit && hit->shapeType == MasterHitShape::Rectangle, "masterHitId: a straight bullet needs a rectangle");
      return;
    }
    Expect(volley.spawningMasterDamageFloorId > 0,
           "spawningMasterDamageFloorId: an arch hurts only through its damage floor");
    // Compares asset names rather than bullet ids, since two different bullet rows can name the
    // same asset.
    const std::string asset = BulletAssetOf(volley);
    for (const auto& other : tables.Rows<MasterActionRanged>()) {
      // Skipping equal trajectories also skips the volley itself, which would otherwise clash with
      // its own asset. A volley without an asset name is skipped too, or it would seem to share
      // one with every other volley that lacks it.
      if (other->trajectory == volley.trajectory || asset.empty()) continue;
      Expect(BulletAssetOf(*other) != asset,
             "masterBulletId: shares its asset with the straight bullet of " + other->name);
    }
  }

  void Check(const MasterDamageFloor& floor) const {
    // Loops over pointers so that the lists aren't copied. The braces need one common type, so a
    // list of another element type can't simply be added here.
    for (const auto* list : {&floor.masterHitIds, &floor.hitDelays, &floor.hitDurations,
                             &floor.hitForwardOffsetDistance, &floor.hitAngleOffset, &floor.hitMasterEffectIds}) {
      Expect(std::ssize(*list) == floor.hitCount, "each of the six lists needs hitCount entries");
    }
  }

  void Check(const MasterCollectiveEquip& equip) const {
    const auto item = tables.Find<MasterItem>(equip.GetMasterId());
    // The piece and its item share one id, and the rarity is stored in both rows, so a change to
    // one must be made in the other.
    Expect(item && item->category == MasterItemCategory::CollectiveEquip && item->rarity == equip.rarity,
           "needs an item of the same id and rarity");
    Expect(equip.masterCollectiveEquipForgeId > 0, "masterCollectiveEquipForgeId: missing");
    Expect(equip.masterCollectiveEquipCategoryId > 0, "masterCollectiveEquipCategoryId: missing");
    Expect(equip.rarity >= 1 && equip.rarity <= MaxRarity, "rarity: from 1 to 7");
    // Rejects a whole factor or more: seven resistances of 0 and one of 1000 give a maximum of
    // 1000, which fails.
    Expect(equip.resultAttackCorrectionRate < WholeFactor && std::ranges::max(ResistancesOf(equip)) < WholeFactor,
           "stats are added to the wearer's: write 0 for the correction and the resistances");
    // No row behind the id counts as the end of the upgrade chain and passes. Otherwise a piece of
    // rarity 3 must lead to one of rarity 4.
    const auto next = tables.Find<MasterCollectiveEquip>(equip.nextRarityCollectiveEquipId);
    Expect(!next || next->rarity == equip.rarity + 1, "nextRarityCollectiveEquipId: must be one rarity higher");
  }

  void Check(const MasterCollectiveEquipForge& forge) const {
    Expect(forge.itemForgeAmountIds.size() == forge.levelUpMasterItemIds.size(),
           "itemForgeAmountIds: needs one entry per material");
    Expect(forge.moneyForgeAmountLevelId > 0, "moneyForgeAmountLevelId: missing");
  }

  void Check(const MasterCollectiveEquipForgeAmountTable& amounts) const {
    // The steps are checked for this type alone; other types may leave both lists empty.
    if (amounts.type != CollectiveEquipEquipForgeAmountType::LevelStep) return;
    // An empty list counts as sorted, hence the separate test for it.
    Expect(!amounts.baseLevelSteps.empty() && std::ranges::is_sorted(amounts.baseLevelSteps),
           "baseLevelSteps: needs ascending levels");
    Expect(amounts.levelStepGrowthCounts.size() == amounts.baseLevelSteps.size(),
           "levelStepGrowthCounts: needs one entry per step");
  }

  void Check(const MasterItem& item) const {
    // A value that the enum has no name for is treated as not set.
    Expect(!engine::NameOf(item.category).empty(), "category: missing");
    // The counterpart of the rule for equipment, which looks for the item by the piece's id.
    Expect(item.category != MasterItemCategory::CollectiveEquip || item.masterCollectiveEquipId == item.GetMasterId(),
           "masterCollectiveEquipId: must be the item's own id");
  }

  void Check(const MasterSkill& skill) const {
    using enum MasterSkillCategoryParameter;
    if (skill.mainCategory != MasterSkillCategory::Paramter) return;
    // These two parameters accept no type but UpFixed; the others are free to use any.
    const bool isCounted = skill.paramterCategory == MaxHp || skill.paramterCategory == DropUpMaterial;
    Expect(!isCounted || skill.paramterAdditionalType == MasterSkillCategoryParameterType::UpFixed,
           "paramterAdditionalType: must be UpFixed");
    Expect(skill.paramterAmount > 0, "paramterAmount: missing");
  }

  void Check(const MasterLotterySkillTable& lottery) const {
    // All five lists run parallel to masterSkillIds, so adding a skill means adding an entry to
    // each.
    for (const auto* list :
         {&lottery.limitDuplicateCounts, &lottery.normalLotteryWeights, &lottery.specialLotteryWeights,
          &lottery.normalLotteryAdditionalWeights, &lottery.specialLotteryAdditionalWeights}) {
      Expect(list->size() == lottery.masterSkillIds.size(), "each list needs one entry per skill");
    }
  }

  void Check(const MasterStage& stage) const {
    Expect(!stage.floorIds.empty(), "floorIds: missing");
    const auto parameter = tables.Find<MasterGameParameter>(SingleRowId);
    // One loop beyond the limit is checked too: a StageLoopCountMax of 3 gives loops 0 to 4.
    // Without the parameter row, loops 0 and 1 are still checked.
    const int lastLoop = (parameter ? parameter->StageLoopCountMax : 0) + 1;
    // Goes by position, not by floor id, because a floor listed twice can be reached in different
    // elements at each place.
    for (std::size_t index = 0; index < stage.floorIds.size(); ++index) {
      const auto floor = tables.Find<MasterFloor>(stage.floorIds[index]);
      if (!floor) continue;
      for (const FloorElement element : engine::AllValuesOf<FloorElement>()) {
        // Elements that no route brings to this position are left out, so a floor needs no fields
        // for them.
        if (!CanLeadTo(stage, index, element)) continue;
        for (int loop = 0; loop <= lastLoop; ++loop) {
          // Reported against the floor instead of the stage being checked, since the floor's row
          // holds the missing field.
          check.Expect(*floor, HasField(*floor, element, loop),
                       fmt::format("needs a {} field for loop {}", engine::NameOf(element), loop));
        }
      }
    }
  }

  void Check(const MasterFloor& floor) const {
    Expect(!floor.masterDropItemTableIds.empty(), "masterDropItemTableIds: missing");
    Expect(floor.bestTimeSec < floor.worstTimeSec, "bestTimeSec: must be below worstTimeSec");
  }

  void Check(const MasterDropItemTable& drops) const {
    // The first half also rejects a count of 0, which an empty list would otherwise match.
    Expect(drops.lotteryCount > 0 && std::ssize(drops.dropPercents) == drops.lotteryCount,
           "dropPercents: needs lotteryCount entries");
    Expect(drops.lotteryWeights.size() == drops.masterDropItemIds.size(), "lotteryWeights: needs one entry per drop");
  }

  void Check(const MasterReward& reward) const {
    Expect(reward.rewardNum > 0, "rewardNum: missing");
    // CheckIds passes over rewardId because the name does not tell the table; here the type does.
    if (reward.rewardType == MasterRewardType::Chara) ExpectRow("rewardId", TableKind::Hero, reward.rewardId);
    if (reward.rewardType == MasterRewardType::Equip)
      ExpectRow("rewardId", TableKind::CollectiveEquip, reward.rewardId);
    // Types other than Item have no further rule for their id.
    if (reward.rewardType != MasterRewardType::Item) return;
    const auto item = tables.Find<MasterItem>(reward.rewardId);
    Expect(item && (item->category == MasterItemCategory::RawWeaponMaterial ||
                    item->category == MasterItemCategory::CollectiveEquip),
           "rewardId: must be a material or a piece of equipment");
  }

  void Check(const MasterMission& mission) const {
    using enum MasterMissionConditionsType;
    // As with rewards, the table behind the target id follows from the type. Missions of other
    // types are not asked for a target row.
    if (mission.conditionsType == EquipGet)
      ExpectRow("conditionsTargetId", TableKind::CollectiveEquip, mission.conditionsTargetId);
    if (mission.conditionsType == CharaGet)
      ExpectRow("conditionsTargetId", TableKind::Hero, mission.conditionsTargetId);
    Expect(mission.conditionsNum > 0, "conditionsNum: missing");
    // A score of 250 passes and 255 fails.
    Expect(mission.conditionsType != Score || mission.conditionsNum % 10 == 0, "conditionsNum: scores are tenfold");
  }

  void Check(const MasterGachaTable& prize) const {
    Expect(prize.weight > 0, "weight: must be above 0");
    // Any prize type other than Chara is looked up as equipment, so a new type needs a case of its
    // own here.
    ExpectRow("prizeId",
              prize.prizeType == MasterGachaTablePrizeType::Chara ? TableKind::Hero : TableKind::CollectiveEquip,
              prize.prizeId);
  }

  void Check(const MasterShop& product) const {
    Expect(product.platform == MasterShop::PLATFORM_NAME_GOOGLE, "platform: only \"google\" is on sale");
  }

  void Check(const MasterSound& sound) const {
    Expect(sound.GetMasterId() != TitleMusicId || sound.useCase == MasterSoundUseCase::Common,
           "useCase: the title's music must be Common");
  }

  // The defaults of these two fields name no row.
  void Check(const MasterConversation& conversation) const {
    ExpectRow("masterHeroID", TableKind::Hero, conversation.masterHeroID);
  }
  // A category of 0 means none and is accepted, while the conversation's hero is looked up
  // whatever its value.
  void Check(const MasterStoryGroup& story) const {
    if (story.masterHeroCategoryID != 0)
      ExpectRow("masterHeroCategoryID", TableKind::HeroCategory, story.masterHeroCategoryID);
  }

 private:
  void Expect(bool holds, std::string_view rule) const { check.Expect(row, holds, rule); }
  void ExpectRow(std::string_view field, TableKind table, int id) const { check.ExpectRow(row, field, table, id); }

  // Serves both equipment and characters. The callers take a maximum or a count, so the order has
  // no meaning, but a new resistance must be added here to be checked.
  static std::array<int, 8> ResistancesOf(const MasterStatBlock& stats) {
    return {stats.resultDefenseResistance, stats.rawResistance,  stats.beastResistance,  stats.demonResistance,
            stats.fairyResistance,         stats.fireResistance, stats.freezeResistance, stats.thunderResistance};
  }

  // Applies to allies and monsters, which both carry the AI lists and the stats tested here.
  void CheckAiCharacter(const MasterAiCharacter& character) const {
    Expect(!character.masterAiListIds.empty(), "masterAiListIds: missing");
    // A default-constructed character supplies the value to search for, so the rule follows a
    // changed default. It uses that of rawResistance for all eight, which holds as long as they
    // share it.
    Expect(std::ranges::count(ResistancesOf(character), MasterAiCharacter().rawResistance) == 0,
           "a resistance is left at its default, a tenth of the damage: write 1000");
  }

  // Follows two links, from the character to its lists and from each list to its AIs. An AI named
  // in two lists appears twice.
  std::vector<RowPtr<MasterAi>> AisOf(const MasterAiCharacter& character) const {
    std::vector<RowPtr<MasterAi>> ais;
    for (const int listId : character.masterAiListIds) {
      const auto list = tables.Find<MasterAiList>(listId);
      if (!list) continue;
      for (const int id : list->masterAiIds) ais.push_back(tables.Find<MasterAi>(id));
    }
    // Ids without a row have left null pointers; removing them lets callers dereference each
    // entry.
    std::erase(ais, nullptr);
    return ais;
  }

  // Gives an empty string for a missing bullet, which the caller treats as nothing to compare.
  std::string BulletAssetOf(const MasterActionRanged& volley) const {
    const auto bullet = tables.Find<MasterBullet>(volley.masterBulletId);
    return bullet ? bullet->assetName : std::string();
  }

  // One field is enough, as long as it exists and is eligible in that loop.
  bool HasField(const MasterFloor& floor, FloorElement element, int loop) const {
    return std::ranges::any_of(floor.FieldIdsOf(element), [&](int id) {
      const auto field = tables.Find<MasterField>(id);
      return field && field->IsEligibleInLoop(loop);
    });
  }

  /// Whether a run can stand on that floor in that element. It starts on the first floor, in fire.
  bool CanLeadTo(const MasterStage& stage, std::size_t index, FloorElement element) const {
    // Holds pairs of floor position and element. There are finitely many of them and each is
    // expanded once, so the search ends even though the stage wraps round.
    std::set<std::pair<std::size_t, FloorElement>> reached;
    // A std::function rather than auto, because the lambda calls itself by name.
    const std::function<void(std::size_t, FloorElement)> visit = [&](std::size_t at, FloorElement current) {
      const auto floor = tables.Find<MasterFloor>(stage.floorIds[at]);
      // The pair is recorded before the floor is tested, so a position whose floor is missing
      // still counts as reached, though no route continues from it.
      if (!reached.emplace(at, current).second || !floor) return;
      for (const int skipped : SkipsOf(*floor)) {
        // With five floors, a skip of 2 from position 3 leads to (3 + 1 + 2) % 5 = 1, back near
        // the start.
        for (const FloorElement next : NextElementsOf(*floor, current))
          visit((at + 1 + skipped) % stage.floorIds.size(), next);
      }
    };
    // Needs at least one floor; the caller meets this by asking only from within its loop over
    // floorIds.
    visit(0, FloorElement::Fire);
    return reached.contains({index, element});
  }

  // Merges the three portal lists and adds 0, the plain step to the next floor. Lists {1}, {1, 2}
  // and {} give {0, 1, 2}.
  static std::set<int> SkipsOf(const MasterFloor& floor) {
    std::set<int> skips = {0};
    for (const auto* list :
         {&floor.easyPortalSkipFloorNumbers, &floor.normalPortalSkipFloorNumbers, &floor.hardPortalSkipFloorNumbers}) {
      skips.insert(list->begin(), list->end());
    }
    return skips;
  }

  // Keep stays in the current element, a value that shares its name with a FloorElement leads to
  // that one, and any other value may lead to all of them.
  static std::vector<FloorElement> NextElementsOf(const MasterFloor& floor, FloorElement current) {
    if (floor.nextFloorElement == LotteryNextFloorElement::Keep) return {current};
    // The two enums are matched by name, not by number, so renaming a value in one of them turns a
    // fixed element into an open choice.
    if (const auto named = engine::ParseEnum<FloorElement>(engine::NameOf(floor.nextFloorElement))) return {*named};
    return engine::AllValuesOf<FloorElement>();
  }

  const TableCheck& check;
  const MasterTables& tables;
  const MasterDataModel& row;
};

}  // namespace

// MASTER_TABLES applies TABLE to each table name, and the loop's static row type decides which
// Check is called.
void CheckRules(const TableCheck& check) {
#define TABLE(Name) \
  for (const auto& row : check.Tables().Rows<Master##Name>()) RowRules(check, *row).Check(*row);
  MASTER_TABLES(TABLE)
#undef TABLE

  // A run plays the music of its hero's category, and the hero box tells the categories apart.
  const auto& heroes = check.Tables().Rows<MasterHero>();
  // A set, so its size is the number of different categories.
  std::set<int> categories;
  for (const auto& hero : heroes) categories.insert(hero->masterHeroCategoryId);
  // The rule concerns the whole table, but a report needs a row, so the first hero stands in. The
  // test also keeps front() from being called on an empty table.
  if (!heroes.empty()) {
    check.Expect(*heroes.front(), categories.size() >= 2, "masterHeroCategoryId: heroes need two categories or more");
  }
}

}  // namespace content
