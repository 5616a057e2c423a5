/*
 * Answers questions about items, collective equipment, forging costs and skills from the cached
 * tables. Item checks and ticket lookups compare the row's category, and forging costs go from the
 * forge row to an amount table and then to the level. Skill bonuses are summed over a list of ids
 * into one SkillAdditionParameter.
 */
#include "data/master/queries/table_search.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/skills.h"
#include "data/master/skill_addition_parameter.h"

namespace data {
namespace {

bool IsOf(const RowPtr<MasterItem>& item, MasterItemCategory category) { return item && item->category == category; }

// Takes the item of the category that was cached first, or null when there is none, so callers
// must check the result.
RowPtr<MasterItem> FirstItemOf(MasterItemCategory category) {
  const auto ids = MasterLoader::GetCategoryItemIds(category);
  return ids.empty() ? nullptr : MasterLoader::LoadItem(ids.front());
}

}  // namespace

std::vector<int> MasterLoader::GetCollectiveEquipIdList() { return AllIds<MasterCollectiveEquip>(); }

int MasterLoader::GetCollectiveEquipForgeAmount(int amountTableId, int level) {
  return RequireCollectiveEquipForgeAmountTable(amountTableId)->AmountAt(level);
}

int MasterLoader::GetCollectiveEquipForgeItemCountByLevel(int forgeId, int itemIndex, int level) {
  // The forge row holds no amounts itself, just the id of an amount table for each item, with
  // itemIndex counting from 0. A missing forge or amount row throws.
  return GetCollectiveEquipForgeAmount(RequireCollectiveEquipForge(forgeId)->itemForgeAmountIds.at(itemIndex), level);
}

int MasterLoader::GetCollectiveEquipForgeGoldByLevel(int forgeId, int level) {
  return GetCollectiveEquipForgeAmount(RequireCollectiveEquipForge(forgeId)->moneyForgeAmountLevelId, level);
}

std::vector<int> MasterLoader::GetItemList() { return AllIds<MasterItem>(); }

std::vector<int> MasterLoader::GetCategoryItemIds(MasterItemCategory category) {
  return IdsWhere<MasterItem>([category](const MasterItem& item) { return item.category == category; });
}

RowPtr<MasterItem> MasterLoader::GetGachaTicketItemFirst() { return FirstItemOf(MasterItemCategory::GachaTicket); }

RowPtr<MasterItem> MasterLoader::GetContinueTicketItemFirst() {
  return FirstItemOf(MasterItemCategory::ContinueTicket);
}

bool MasterLoader::IsItemRawWeaponMaterial(const RowPtr<MasterItem>& item) {
  return IsOf(item, MasterItemCategory::RawWeaponMaterial);
}

bool MasterLoader::IsItemCollectiveEquip(const RowPtr<MasterItem>& item) {
  return IsOf(item, MasterItemCategory::CollectiveEquip);
}

bool MasterLoader::IsGachaTicket(const RowPtr<MasterItem>& item) { return IsOf(item, MasterItemCategory::GachaTicket); }

bool MasterLoader::IsContinueTicket(const RowPtr<MasterItem>& item) {
  return IsOf(item, MasterItemCategory::ContinueTicket);
}

std::vector<int> MasterLoader::GetSkillList() { return AllIds<MasterSkill>(); }

int MasterLoader::MasterSkillIdToMasterIconId(int masterSkillId) {
  const auto skill = LoadSkill(masterSkillId);
  // An id of 0 or below gives icon 0, whereas the name and description lookups below throw for it.
  return skill ? skill->masterIconId : 0;
}

std::string MasterLoader::GetMasterSkillNameLocalizedText(int masterSkillId) {
  return GetLocalizedText(RequireSkill(masterSkillId)->skillNameMasterTextId);
}

std::string MasterLoader::GetMasterSkillDescriptionLocalizedText(int masterSkillId) {
  return GetLocalizedText(RequireSkill(masterSkillId)->skillDescriptionMasterTextId);
}

SkillAdditionParameter MasterLoader::GetSkillAdditionParameter(MasterSkillApplyTarget applyTarget,
                                                               std::span<const int> masterSkillIds) {
  // Any value other than these two single flags turns the target filter off, a combination of both
  // included.
  const bool isOneTarget =
      applyTarget == MasterSkillApplyTarget::Player || applyTarget == MasterSkillApplyTarget::Allys;
  SkillAdditionParameter sum;
  for (const int id : masterSkillIds) {
    const auto skill = LoadSkill(id);
    // Empty slots, with an id of 0, are skipped, but a positive id without a row throws in
    // LoadSkill. An id listed twice is added twice.
    if (!skill || skill->mainCategory != MasterSkillCategory::Paramter) continue;
    if (!isOneTarget || HasFlag(skill->applyTarget, applyTarget)) sum.SetParamterBonus(*skill);
  }
  return sum;
}

}  // namespace data
