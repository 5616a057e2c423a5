/*
 * Works out a character's health, its stats with equipment, and its skill flags. Damage and
 * healing turn whole HP into a share of the maximum, and that share is what gets stored.
 * AttackPower, Factor and Chance join a table value with the equipment's addition, both chosen
 * through pointers to members, so a stat getter only names its pair. The AI characters' getters at
 * the end read the row that AiRow gives.
 */
#include "data/rules/characters/field_character_data.h"

#include "data/master/collective_equip_data.h"
#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"

namespace data {
namespace {

using Equip = ICollectiveEquipData;

// Not only an exact 0 counts as dead, but also the few smallest values a float can hold, which
// calculation may leave behind.
constexpr float DeadBelowRatio = 8 * std::numeric_limits<float>::denorm_min();
constexpr int MotionEnhancementCount = 8;

// Converting a double outside the range of int is undefined, so the value is clamped first. A
// double holds both limits of int exactly.
int Saturated(double value) {
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundedUp(float value) { return Saturated(std::ceil(value)); }

}  // namespace

bool IFieldCharacterData::IsDead() const { return std::abs(RemainHpRatio()) < DeadBelowRatio; }

void IFieldCharacterData::SetHpRatio(float targetHpRatio) {
  // 0 is accepted and kills, and a positive ratio also revives the dead. Anything above 1 counts
  // as 1.
  if (targetHpRatio >= 0) SetRemainHpRatio(Clamp01(targetHpRatio));
}

int IFieldCharacterData::GetHp() const {
  // Rounding up keeps a sliver of health visible: a share of 0.001 of 100 HP reads as 1, not 0.
  return IsDead() ? 0 : std::max(1, RoundedUp(GetMaxHpFloat() * RemainHpRatio()));
}

void IFieldCharacterData::SetHp(int targetHp) {
  if (targetHp > 0) ResurrectHeal(targetHp);
}

float IFieldCharacterData::GetMaxHpFloat() const {
  // The fixed bonus comes before the ratio: (100 + 20) * 1.5 gives 180. The sum is taken in 64
  // bits so that two large ints cannot overflow.
  const float maxHp = HpBonusRatio() * static_cast<float>(std::int64_t{GetOriginMaxHp()} + HpBonusFixed());
  // Penalties can push the product to 0 or below; the fallback of 1 keeps SetWholeHp from dividing
  // by 0.
  return maxHp > 0 ? maxHp : 1;
}

int IFieldCharacterData::GetMaxHp() const { return RoundedUp(GetMaxHpFloat()); }

void IFieldCharacterData::ApplyDamage(int damage) {
  // A hit on the dead leaves them at exactly 0, and even a negative one does not bring them back.
  if (IsDead()) return SetRemainHpRatio(0);
  // Subtracting as double avoids int overflow. Damage beyond the HP gives a negative number, which
  // SetWholeHp stores as 0.
  SetWholeHp(Saturated(static_cast<double>(GetHp()) - damage));
}

void IFieldCharacterData::Heal(int amount) {
  if (!IsDead()) ResurrectHeal(Saturated(static_cast<double>(GetHp()) + amount));
}

// A full heal stores exactly 1 instead of a quotient. With a maximum of 115.5, GetMaxHp gives 116,
// so 116 fills up while 115 is stored as 115 / 115.5. An amount of 0 or below leaves the character
// dead.
void IFieldCharacterData::ResurrectHeal(int amount) { amount < GetMaxHp() ? SetWholeHp(amount) : SetRemainHpRatio(1); }

void IFieldCharacterData::SetWholeHp(int hp) {
  if (hp <= 0) return SetRemainHpRatio(0);
  const float maxHp = GetMaxHpFloat();
  // The loop below ends because each step brings the ratio nearer to 0, where the product no
  // longer exceeds hp.
  float ratio = static_cast<float>(hp) / maxHp;
  // The division may round up, and `GetHp` would then round that up to one HP too many.
  while (RoundedUp(maxHp * ratio) > hp) ratio = std::nextafter(ratio, 0.0f);
  SetRemainHpRatio(ratio);
}

bool IFieldCharacterData::HasSkill(AttackUniqueSkill skill) const { return HasFlag(AttackUniqueSkills(), skill); }

bool IFieldCharacterData::IsMotionEnhancement(int motionIndex) const {
  // Also keeps the shift below within the eight flags.
  if (motionIndex < 0 || motionIndex >= MotionEnhancementCount) return false;
  // Relies on the eight flags being consecutive bits in order: index 2 shifts MotionEnhancement1
  // by two places to MotionEnhancement3.
  return HasSkill(
      static_cast<AttackUniqueSkill>(static_cast<int>(AttackUniqueSkill::MotionEnhancement1) << motionIndex));
}

float IFieldCharacterData::GetDefaultPoisonSlipDamage() const {
  return static_cast<float>(MasterLoader::GetDefaultSlipDamagePoison(GrowthStep()));
}

float IFieldCharacterData::GetDefaultFireSlipDamage() const {
  return static_cast<float>(MasterLoader::GetDefaultSlipDamageFire(GrowthStep()));
}

float IFieldCharacterData::GetDefaultFreezeSlipDamage() const {
  return static_cast<float>(MasterLoader::GetDefaultSlipDamageFreeze(GrowthStep()));
}

float IFieldCharacterData::GetDefaultThunderSlipDamage() const {
  return static_cast<float>(MasterLoader::GetDefaultSlipDamageThunder(GrowthStep()));
}

float IFieldCharacterData::AttackPower(int (MasterStatBlock::*own)(int) const, EquipAttack added) const {
  // The temporary pointer from GrowingStats lives until the end of this statement, which keeps the
  // row alive during the call.
  const int power = std::invoke(own, *GrowingStats(), GrowthStep());
  return static_cast<float>(collectiveEquipData ? std::max(0, power + std::invoke(added, *collectiveEquipData))
                                                : power);
}

float IFieldCharacterData::Factor(float ownFactor, EquipFactor added) const {
  // With equipment the sum stops at 0: 0.2 with an addition of -0.5 gives 0. Without equipment the
  // table's value passes unbounded.
  return collectiveEquipData ? std::max(0.0f, ownFactor + std::invoke(added, *collectiveEquipData)) : ownFactor;
}

float IFieldCharacterData::Chance(float ownChance, EquipFactor added) const {
  // The upper bound also applies only with equipment: 0.9 with an addition of 0.3 gives 1.
  return collectiveEquipData ? Clamp01(Factor(ownChance, added)) : ownChance;
}

int IFieldCharacterData::GetOriginMaxHp() const {
  const int hp = GrowingStats()->HpAt(GrowthStep());
  // Equipment that lowers HP cannot take the base below 1. Skill bonuses come later, in
  // GetMaxHpFloat.
  return collectiveEquipData ? std::max(1, hp + collectiveEquipData->AddHp()) : hp;
}

float IFieldCharacterData::GetOriginKnockbackPower() const {
  const float power = Stats().KnockbackPower();
  if (!collectiveEquipData) return power;
  return std::max(0.0f, (power + collectiveEquipData->AddKnockbackPower()) * KnockbackPowerBonusRatio());
}

float IFieldCharacterData::GetOriginRawAttackPower() const {
  return AttackPower(&MasterStatBlock::RawAttackAt, &Equip::AddRawAttack);
}

float IFieldCharacterData::GetOriginBeastAttackPower() const {
  return AttackPower(&MasterStatBlock::BeastAttackAt, &Equip::AddBeastAttack);
}

float IFieldCharacterData::GetOriginDemonAttackPower() const {
  return AttackPower(&MasterStatBlock::DemonAttackAt, &Equip::AddDemonAttack);
}

float IFieldCharacterData::GetOriginFairyAttackPower() const {
  return AttackPower(&MasterStatBlock::FairyAttackAt, &Equip::AddFairyAttack);
}

float IFieldCharacterData::GetOriginFireAttackPower() const {
  return AttackPower(&MasterStatBlock::FireAttackAt, &Equip::AddFireAttack);
}

float IFieldCharacterData::GetOriginFreezeAttackPower() const {
  return AttackPower(&MasterStatBlock::FreezeAttackAt, &Equip::AddFreezeAttack);
}

float IFieldCharacterData::GetOriginThunderAttackPower() const {
  return AttackPower(&MasterStatBlock::ThunderAttackAt, &Equip::AddThunderAttack);
}

float IFieldCharacterData::GetOriginAttackCorrectionRate() const {
  return Factor(Stats().ResultAttackCorrectionRate(), &Equip::AddResultAttackCorrectionRate);
}

float IFieldCharacterData::GetOriginCriticalRate() const {
  return Chance(Stats().CriticalRate(), &Equip::AddCriticalRate);
}

float IFieldCharacterData::GetOriginDefenseCorrectionResistance() const {
  return Factor(Stats().ResultDefenseResistance(), &Equip::AddResultDefenseResistance);
}

float IFieldCharacterData::GetOriginRowDefenseResistance() const {
  return Factor(Stats().RawResistance(), &Equip::AddRawResistance);
}

float IFieldCharacterData::GetOriginBeastDefenseResistance() const {
  return Factor(Stats().BeastResistance(), &Equip::AddBeastResistance);
}

float IFieldCharacterData::GetOriginDemonDefenseResistance() const {
  return Factor(Stats().DemonResistance(), &Equip::AddDemonResistance);
}

float IFieldCharacterData::GetOriginFairyDefenseResistance() const {
  return Factor(Stats().FairyResistance(), &Equip::AddFairyResistance);
}

float IFieldCharacterData::GetOriginFireDefenseResistance() const {
  return Factor(Stats().FireResistance(), &Equip::AddFireResistance);
}

float IFieldCharacterData::GetOriginFreezeDefenseResistance() const {
  return Factor(Stats().FreezeResistance(), &Equip::AddFreezeResistance);
}

float IFieldCharacterData::GetOriginThunderDefenseResistance() const {
  return Factor(Stats().ThunderResistance(), &Equip::AddThunderResistance);
}

float IFieldCharacterData::GetOriginAvoidanceRate() const {
  return Chance(Stats().AvoidanceRate(), &Equip::AddAvoidanceRate);
}

float IFieldCharacterData::GetOriginKnockbackResistance() const {
  return Chance(Stats().KnockbackResistance(), &Equip::AddKnockbackResistance);
}

float IFieldCharacterData::GetOriginMovementSpeed() const {
  return Factor(Stats().MovementSpeed(), &Equip::AddMovementSpeed);
}

// The AI row is itself a stat block, so a subclass that supplies AiRow has its stats served as
// well.
const MasterStatBlock& IFieldAiCharacterData::Stats() const { return AiRow(); }

std::string IFieldAiCharacterData::GetCharacterAssetName() const { return AiRow().assetName; }

float IFieldAiCharacterData::GetAppropriateMinDistance() const { return AiRow().AppropriateMinDistance(); }

float IFieldAiCharacterData::GetAppropriateDistance() const { return AiRow().AppropriateDistance(); }

float IFieldAiCharacterData::GetTrackingDistance() const { return AiRow().TrackingDistance(); }

float IFieldAiCharacterData::GetAnimationDurationOfBeginningWarp() const {
  return AiRow().AnimationDurationOfBeginningWarp();
}

float IFieldAiCharacterData::GetAnimationDurationOfEndingWarp() const {
  return AiRow().AnimationDurationOfEndingWarp();
}

int IFieldAiCharacterData::GetMasterEffectIdOfBeginningWarp() const { return AiRow().masterEffectIdOfBeginningWarp; }

int IFieldAiCharacterData::GetMasterEffectIdOfEndingWarp() const { return AiRow().masterEffectIdOfEndingWarp; }

}  // namespace data
