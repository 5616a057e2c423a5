/*
 * Runs a defeated enemy's loot through two stages that `owed` ties together. Drop works out the
 * amounts, adds them to `owed`, reports them through the ApplyDrop calls and splashes pickups of
 * the same total. When a pickup has been absorbed, its callback makes the matching Apply call and
 * lowers `owed`; with nothing owed it does nothing. Init must run before the first Drop, since it
 * gives the controllers their pools and these callbacks.
 */
#include "field/combat/battle/field_battle_drops.h"

#include <fmt/ranges.h>

#include "data/master/ids/sound_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/stages.h"
#include "data/rules/run/local_logic_field_party.h"
#include "engine/core/trace.h"
#include "field/combat/battle/damage_formula.h"
#include "field/run/field_manager.h"
#include "field/run/pickups/field_item_controller.h"
#include "frame/sound/sound_manager.h"

namespace field {
namespace {

constexpr int MaterialPoolCount = 4;
constexpr int CollectiveEquipPoolCount = 1;
constexpr int GoldPoolCount = 20;
constexpr int ExpPoolCount = 20;
constexpr int HealPoolCount = 4;

/// A chance in thousandths that is a sure item.
constexpr int Certain = 1000;

// Rounds up, so 15 with a ratio of 1.5 gives 23.
int WithBonus(int amount, float ratio) { return DamageFormula::CeilToInt(ratio * static_cast<float>(amount)); }

}  // namespace

std::vector<int> FieldBattleDrops::SplitIntoPieces(int amount, int amountPerPiece, int maxPieces, bool isBoss) {
  // An amount below the size of a piece becomes one piece of its own: 7 at 10 per piece gives just
  // {7}.
  const int piece = std::min(amount, amountPerPiece);
  // The test for a piece of 0 guards the division. An amount of 0 then gives no pieces, and a
  // piece size of 0 leaves the whole amount to the remainder.
  const int count = piece > 0 ? std::clamp(maxPieces, 0, amount / piece) : 0;
  std::vector<int> values;
  // The remainder also takes what the limit on pieces cuts off, so the values always add up to the
  // amount. For 57 at 10 per piece and at most 3 pieces, it is 27 and the result {27, 10, 10, 10}.
  if (const int remainder = amount - piece * count; remainder != 0) values.push_back(remainder);
  values.insert(values.end(), count, piece);
  if (isBoss) values.insert(values.end(), BossExtraPieces, 0);
  return values;
}

FieldBattleDrops::FieldBattleDrops(Ref<FieldManager> fieldManager, Node& host)
    : fieldManager(fieldManager),
      dropMaterialController(host.AddComponent<FieldDropMaterialController>()),
      dropCollectiveEquipController(host.AddComponent<FieldDropCollectiveEquipController>()),
      goldController(host.AddComponent<FieldGoldController>()),
      expItemController(host.AddComponent<FieldExpItemController>()),
      healItemController(host.AddComponent<FieldHealItemController>()) {}

Routine FieldBattleDrops::Init() {
  using Self = FieldBattleDrops;
  const auto container = fieldManager->CharacterUIContainer();
  // The five setups are joined into one routine, which ends when all of them have ended.
  return WhenAll(
      dropMaterialController->Init(container, MaterialPoolCount, "Material", Bind(&Self::OnAbsorbDropMaterialFinished)),
      goldController->Init(container, GoldPoolCount, "Gold", Bind(&Self::OnAbsorbGoldFinished)),
      expItemController->Init(container, ExpPoolCount, "Exp", Bind(&Self::OnAbsorbExpItemFinished)),
      healItemController->Init(container, HealPoolCount, "Heal", Bind(&Self::OnAbsorbHealItemFinished)),
      dropCollectiveEquipController->Init(container, CollectiveEquipPoolCount, "CollectiveEquip",
                                          Bind(&Self::OnAbsorbDropCollectiveEquipFinished)));
}

// The calls meant for all pickups go through this list. A controller left out of it would get no
// target, no updates and no reset.
std::array<Ref<FieldItemController>, 5> FieldBattleDrops::Controllers() const {
  return {dropMaterialController, dropCollectiveEquipController, goldController, expItemController, healItemController};
}

// Looked up on each call, so a drop uses the bonuses the hero has at that moment.
const IFieldCharacterData& FieldBattleDrops::Hero() const {
  return *fieldManager->LocalLogicFieldPartyData()->LocalLogicFieldHero();
}

void FieldBattleDrops::SetAbsorbTarget(Ref<Node> target) {
  for (const auto& controller : Controllers()) controller->SetAbsorbTarget(target);
}

void FieldBattleDrops::OnUpdate(float delta, const FieldFloorParameter::LimitRect& limits) {
  for (const auto& controller : Controllers()) controller->OnUpdate(delta, limits);
}

void FieldBattleDrops::Absorb() {
  for (const auto& controller : Controllers()) controller->Absorb();
}

bool FieldBattleDrops::HasPlayingItem() const {
  return std::ranges::any_of(Controllers(), [](const auto& controller) { return controller->HasPlayingItem(); });
}

void FieldBattleDrops::Reset() {
  for (const auto& controller : Controllers()) controller->Reset();
  // With nothing owed, callbacks that still arrive are ignored. What the ApplyDrop calls have
  // already reported is not taken back here.
  owed = {};
}

void FieldBattleDrops::Destroy() {
  for (const auto& controller : Controllers()) controller->Destroy();
}

void FieldBattleDrops::Drop(const IFieldEnemyData& enemy, Vector3 position, bool isBoss) {
  // Kept for the trace below, which reports this enemy's share as a difference, because `owed` may
  // still hold loot from earlier ones.
  const Owed before = owed;
  DropItems(enemy, position);
  DropGold(enemy, position, isBoss);
  DropExp(enemy, position, isBoss);
  DropHealItems(enemy, position);
  Trace::Write("drop", "items {} gold {} exp {} heals {}", fmt::join(enemy.GetDropMasterDropItemIdList(), ","),
               owed.gold - before.gold, owed.exp - before.exp, owed.healItemCount - before.healItemCount);
}

void FieldBattleDrops::DropItems(const IFieldEnemyData& enemy, Vector3 position) {
  std::vector<int> materials, equipment;
  for (const int id : enemy.GetDropMasterDropItemIdList()) {
    const auto drop = MasterLoader::LoadDropItem(id);
    // An id without a row is skipped, and so is an item that is neither material nor equipment: it
    // is not counted, reported or shown.
    if (!drop) continue;
    if (MasterLoader::IsItemWeaponMaterial(drop->masterItemId.Value())) {
      ++owed.materialCount;
      // The drop's id travels as the value of the pickup and comes back to the absorb callback,
      // which passes it to ApplyItem.
      materials.push_back(id);
      fieldManager->ApplyDropMaterial(id);
    } else if (MasterLoader::IsItemCollectiveEquip(drop->masterItemId.Value())) {
      ++owed.collectiveEquipCount;
      equipment.push_back(id);
      fieldManager->ApplyDropEquipmentItem(id);
    }
  }
  if (!materials.empty()) {
    dropMaterialController->SetBonusCount(Hero().DropUpMaterialBonusCount());
    dropMaterialController->Splash(materials, position);
  }
  if (!equipment.empty()) dropCollectiveEquipController->Splash(equipment, position);
}

void FieldBattleDrops::DropGold(const IFieldEnemyData& enemy, Vector3 position, bool isBoss) {
  // Leaves before the split, so a boss without gold does not scatter the worthless extra pieces
  // either.
  if (enemy.GetDropGold() == 0) return;
  const int gold = WithBonus(enemy.GetDropGold(), Hero().DropUpGoldBonusRatio());
  // `owed`, the report and the split all use the amount with its bonus. Since the pieces add up to
  // exactly that, absorbing them all brings `owed` back to where it was.
  owed.gold += gold;
  fieldManager->ApplyDropGold(gold);
  const auto game = MasterLoader::LoadGameParameter();
  goldController->Splash(
      SplitIntoPieces(gold, game->amountOfGoldPerDropGoldObject, game->maxNumberOfDropGoldObjectPerEnemy, isBoss),
      position);
}

void FieldBattleDrops::DropExp(const IFieldEnemyData& enemy, Vector3 position, bool isBoss) {
  if (enemy.GetDropExp() == 0) return;
  // Follows the same path as gold, with the hero's experience bonus and its own piece size and
  // limit.
  const int exp = WithBonus(enemy.GetDropExp(), Hero().DropUpExpBonusRatio());
  owed.exp += exp;
  fieldManager->ApplyDropExp(exp);
  const auto game = MasterLoader::LoadGameParameter();
  expItemController->Splash(
      SplitIntoPieces(exp, game->amountOfPartyExpPerDropExpObject, game->maxNumberOfDropExpObjectPerEnemy, isBoss),
      position);
}

void FieldBattleDrops::DropHealItems(const IFieldEnemyData& enemy, Vector3 position) {
  const int chance = enemy.GetDropPercentOfHealItem();
  if (chance <= 0) return;
  // Whole thousands are sure items and the rest is the chance of one more. A chance of 2300 gives
  // 2 items, and a third if the enemy's roll is below 300. The roll is read from the enemy's data,
  // not drawn here.
  const int count = chance / Certain + (enemy.GetDropRandomOfHealItem() < chance % Certain ? 1 : 0);
  owed.healItemCount += count;
  for (int i = 0; i < count; ++i) fieldManager->ApplyDropHealItem();
  // The parentheses matter: braces would make a list of the two numbers instead of `count` ones.
  // The 1 is a mere filler, as the callback ignores its value.
  healItemController->Splash(std::vector<int>(count, 1), position);
}

void FieldBattleDrops::OnAbsorbDropMaterialFinished(int masterDropItemId) {
  // Keeps a pickup that arrives after Reset from being handed over.
  if (owed.materialCount <= 0) return;
  fieldManager->ApplyItem(masterDropItemId);
  --owed.materialCount;
}

void FieldBattleDrops::OnAbsorbDropCollectiveEquipFinished(int masterDropItemId) {
  if (owed.collectiveEquipCount <= 0) return;
  fieldManager->ApplyCollectiveEquipItem(masterDropItemId);
  --owed.collectiveEquipCount;
}

void FieldBattleDrops::OnAbsorbGoldFinished(int amount) {
  if (owed.gold <= 0) return;
  fieldManager->ApplyGold(amount);
  // Lowered by the value of the piece, not by one; a boss's extra pieces are worth 0 and change
  // nothing.
  owed.gold -= amount;
}

void FieldBattleDrops::OnAbsorbExpItemFinished(int amount) {
  if (owed.exp <= 0) return;
  fieldManager->ApplyExp(amount);
  owed.exp -= amount;
  // Sounds once, for the piece that settles the debt. With pieces of 27, 10, 10 and 10 that is the
  // last of value to arrive, and worthless ones landing later stop at the check above. If several
  // enemies' experience is on its way, it waits for all of it.
  if (owed.exp <= 0) SoundManager::Instance()->Play(SoundId::GotDropItem);
}

void FieldBattleDrops::OnAbsorbHealItemFinished(int) {
  if (owed.healItemCount <= 0) return;
  fieldManager->ApplyHealItem();
  // Counts pickups, so the sound comes with the last one still owed, whichever enemy left it.
  if (--owed.healItemCount <= 0) SoundManager::Instance()->Play(SoundId::GotDropHeal);
}

}  // namespace field
