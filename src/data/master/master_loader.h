#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/master/ids/effect_ids.h"
#include "data/master/ids/icon_ids.h"
#include "data/master/ids/sound_ids.h"
#include "data/master/ids/text_ids.h"
#include "data/master/rows/id.h"
#include "data/master/rows/table_list.h"
#include "frame/core/singleton_behaviour.h"

namespace frame {
class ResourceHandle;
}

namespace data {

class MasterTables;
class SkillAdditionParameter;
enum class LocalizeMode;
enum class MasterItemCategory;
enum class MasterSkillApplyTarget;
enum class MasterSoundCategory;
enum class MasterSoundUseCase;
enum class SystemSoundType;

/// The game's tables. The component loads them; lookups and queries are static. To read a row's fields, include its
/// header from "data/master/rows". Lists of ids and rows keep the order in which the rows were first cached.
class MasterLoader : public SingletonBehaviour<MasterLoader> {
 public:
  using SystemSoundType = data::SystemSoundType;
  /// Labels and values, as a detail screen lists them.
  using ParameterList = std::vector<std::pair<std::string, std::string>>;

  /// Caches the built-in list, unless that has been done.
  Routine BootIncludedMaster();
  /// Fetches the downloaded list; the callback gets null when that fails.
  Routine Load(Action<RowPtr<MasterDataList>> endCallback, Action<float> progressCallback);
  /// Fetches and caches the downloaded list.
  Routine Boot();
  /// Drops the pending request and every row.
  void Reset();

  /// Caches a tenth of the list per step.
  static Routine Cache(RowPtr<MasterDataList> dataList, Action<> endCallback, Action<float> progressCallback);
  static void Cache(const RowPtr<MasterDataModel>& data);
  static void SetUp(const RowPtr<MasterDataModel>& data) { Cache(data); }
  static void ClearCache();
  static const MasterTables& Tables();

  // For each table, as for heroes:
  //   LoadHero(id), GetHero(id)   null for an id of 0 or below; throws for any other id that has no row
  //   FindHero(id)                null whenever there is no row
  //   RequireHero(id)             throws whenever there is no row
  //   GetAllMasterHeroIds()       the live list, with an id once for each time that it was cached
  // The lookups take the table's own `Id` as well as a plain number, and no other table's.
#define TABLE(Name)                                                                              \
  static RowPtr<Master##Name> Load##Name(int id);                                                \
  static RowPtr<Master##Name> Get##Name(int id) { return Load##Name(id); }                       \
  static RowPtr<Master##Name> Find##Name(int id);                                                \
  static RowPtr<Master##Name> Require##Name(int id);                                             \
  static void CacheData##Name(int id, RowPtr<Master##Name> row);                                 \
  static void ClearCacheData##Name();                                                            \
  static const std::vector<int>& GetAllMaster##Name##Ids();                                      \
  static RowPtr<Master##Name> Load##Name(Id<Master##Name> id) { return Load##Name(id.Value()); } \
  static RowPtr<Master##Name> Get##Name(Id<Master##Name> id) { return Load##Name(id.Value()); }  \
  static RowPtr<Master##Name> Find##Name(Id<Master##Name> id) { return Find##Name(id.Value()); } \
  static RowPtr<Master##Name> Require##Name(Id<Master##Name> id) { return Require##Name(id.Value()); }
  MASTER_TABLES(TABLE)
#undef TABLE

  static RowPtr<MasterGameParameter> LoadGameParameter();
  static RowPtr<MasterStartupData> LoadStartupData();

  // Texts

  /// The text in the player's language, with the values in place of "<1>", "<2>" and so on. Empty for id 0.
  static std::string GetLocalizedText(int id, const std::vector<std::string>& replaceData = {});
  static std::string ReplaceNewLine(std::string_view text);
  /// The row's text in that language, as written.
  static std::string_view InLanguage(const MasterText& text, LocalizeMode language);

  // Game parameters

  static int GetEquipmentMaxLevelByRarity(int rarity);
  static int GetFusionMaterialNumByRarity(int rarity);
  static int GetCommonSlipDamageByLevel(int level);
  static int GetDefaultSlipDamagePoison(int level);
  static int GetDefaultSlipDamageFire(int level);
  static int GetDefaultSlipDamageFreeze(int level);
  static int GetDefaultSlipDamageThunder(int level);
  static int GetDefaultSlipDamageInternal(int level, float span);

  // Characters and equipment

  // For each stat, as for the fire attack: GetHeroFireAttackByRarity, GetAllyFireAttackByRarity,
  // GetMonsterFireAttackByLevel and GetCollectiveEquipFireAttackByLevel. They throw when there is no such row.
#define GROWING_STATS(STAT) \
  STAT(Hp)                  \
  STAT(RawAttack)           \
  STAT(BeastAttack)         \
  STAT(DemonAttack) STAT(FairyAttack) STAT(FireAttack) STAT(FreezeAttack) STAT(ThunderAttack) STAT(AllAttack)
#define STAT(Stat)                                         \
  static int GetHero##Stat##ByRarity(int id, int rarity);  \
  static int GetAlly##Stat##ByRarity(int id, int rarity);  \
  static int GetMonster##Stat##ByLevel(int id, int level); \
  static int GetCollectiveEquip##Stat##ByLevel(int id, int level);
  GROWING_STATS(STAT)
#undef STAT

  static int GetCollectiveEquipMaxHpByLevel(int id, int level) { return GetCollectiveEquipHpByLevel(id, level); }
  static int GrowthFormulaA(int baseValue, int growthCoefficient, int level);
  static int GrowthFormulaB(int baseValue, int growthCoefficient, int level, int reductionValue);

  static std::vector<int> GetHeroIdList();
  /// 0 when the hero has no icon for that rarity.
  static int GetHeroIconIdByRarity(int id, int rarity);
  static int MasterHeroIdToMasterHeroCategoryId(int masterHeroId);
  static RowPtr<MasterMonster> GetMasterMonsterByEnemyId(int masterEnemyId);
  static int GetEnemyDropExpByLevel(int masterEnemyId, int level);
  static int GetEnemyDropGoldByLevel(int masterEnemyId, int level);

  static ParameterList GetAllyParamterListByRarity(int masterAllyId, int rarity);
  static ParameterList GetCollectiveEquipParameterListByLevel(int id, int level);
  // All three round up.
  static int ValueToPercent(int thousandths);
  static int RateToPercent(float rate);
  static int ValueTo2Unit(int thousandths);

  static std::vector<int> GetCollectiveEquipIdList();
  static int GetCollectiveEquipForgeAmount(int amountTableId, int level);
  static int GetCollectiveEquipForgeItemCountByLevel(int forgeId, int itemIndex, int level);
  static int GetCollectiveEquipForgeGoldByLevel(int forgeId, int level);

  // Items

  static std::vector<int> GetItemList();
  static std::vector<int> GetCategoryItemIds(MasterItemCategory category);
  static RowPtr<MasterItem> GetGachaTicketItemFirst();
  static RowPtr<MasterItem> GetContinueTicketItemFirst();
  // False for a null row and for id 0.
  static bool IsItemWeaponMaterial(const RowPtr<MasterItem>& item) { return IsItemRawWeaponMaterial(item); }
  static bool IsItemRawWeaponMaterial(const RowPtr<MasterItem>& item);
  static bool IsItemCollectiveEquip(const RowPtr<MasterItem>& item);
  static bool IsGachaTicket(const RowPtr<MasterItem>& item);
  static bool IsContinueTicket(const RowPtr<MasterItem>& item);
  static bool IsItemWeaponMaterial(int itemId) { return IsItemWeaponMaterial(LoadItem(itemId)); }
  static bool IsItemRawWeaponMaterial(int itemId) { return IsItemRawWeaponMaterial(LoadItem(itemId)); }
  static bool IsItemCollectiveEquip(int itemId) { return IsItemCollectiveEquip(LoadItem(itemId)); }
  static bool IsGachaTicket(int itemId) { return IsGachaTicket(LoadItem(itemId)); }
  static bool IsContinueTicket(int itemId) { return IsContinueTicket(LoadItem(itemId)); }

  // Skills

  static std::vector<int> GetSkillList();
  static int MasterSkillIdToMasterIconId(int masterSkillId);
  static std::string GetMasterSkillNameLocalizedText(int masterSkillId);
  static std::string GetMasterSkillDescriptionLocalizedText(int masterSkillId);
  /// With one flag, only the skills that apply to that target count; with any other value, all do.
  static SkillAdditionParameter GetSkillAdditionParameter(MasterSkillApplyTarget applyTarget,
                                                          std::span<const int> masterSkillIds);

  // Rewards and offers

  static std::string GetRewardName(int id);
  static int GetRewardIconId(int id);
  static bool IsServerReward(int id);
  static std::vector<int> GetLoginBonusIdByDay(int targetDay);
  static std::vector<int> GetMissionCategoryIdList();
  static std::vector<int> GetMissionIdsByCategoryId(int categoryId);
  /// The gachas on offer, in the order shown.
  static std::vector<int> GetSortedGachaIdList();
  static std::vector<RowPtr<MasterGachaTable>> GetGachaTableDataByGachaId(int gachaId);
  static std::string GetGachaTableItemName(int gachaTableId);
  static std::vector<RowPtr<MasterShop>> GetPlatformShopItems();

  // Effects, sounds and stories

  static std::optional<std::string> TryGetEffectAssetPath(int masterEffectId);
  static std::vector<int> GetSoundIdListLByCategoryUseCase(MasterSoundCategory category, MasterSoundUseCase useCase);
  static std::vector<int> GetStoryGroupIdList();
  static std::vector<int> GetConversationIdList();

 private:
  void DropRequest();

  bool isBootIncludedMaster = false;
  std::shared_ptr<ResourceHandle> masterLoadingRequestHandle;
};

}  // namespace data
