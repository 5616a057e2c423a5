/*
 * Turns a hero's skill table into a pool of candidates and draws line-ups from it. Init fills
 * lists that run in parallel, one index per candidate, and EquipSkill counts down what may still
 * be offered. A draw picks by weight among the candidates that remain, LineUp refuses those that
 * clash with earlier picks, and fallback skills fill the slots left over. Offers use the random
 * streams of the run, whereas the decoration symbols use a cosmetic generator.
 */
#include "data/save/run/local_field_lottery_skill_box.h"

#include <numeric>
#include <set>

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/rules/run/local_logic_field.h"
#include "data/save/run/skill_bonus.h"

namespace data {
namespace {

using Box = LocalFieldLotterySkillBox;

// Limits the redraws, so that clashing candidates cannot hold up the loop for ever. With one live
// candidate and three slots, the first slot takes it, the other two give up after 41 draws each,
// and fallbacks fill them.
constexpr int DrawsPerSlot = 41;

/// The fallback that raises the same parameter, or 0.
int FallbackOf(MasterSkillCategoryParameter category) {
  switch (category) {
    case MasterSkillCategoryParameter::AttackAll: return Box::FallbackSkillIdAttack;
    case MasterSkillCategoryParameter::MovementSpeed: return Box::FallbackSkillIdMoveSpeed;
    case MasterSkillCategoryParameter::AttackSpeed: return Box::FallbackSkillIdAttackSpeed;
    case MasterSkillCategoryParameter::MaxHp: return Box::FallbackSkillIdMaxHp;
    // 0 is no fallback's id, so erasing it from the list removes nothing.
    default: return 0;
  }
}

/// A line-up in the making. It keeps the choice varied: no skill twice, no parameter twice, one element ball.
class LineUp {
 public:
  bool TryAdd(int skillId) {
    if (std::ranges::count(skillIds, skillId) > 0) return false;
    const auto skill = MasterLoader::RequireSkill(skillId);
    if (skill->mainCategory == MasterSkillCategory::Paramter) {
      if (!parameters.insert(skill->paramterCategory).second) return false;
      // Takes out the matching fallback, so that the filling does not offer the same parameter a
      // second time.
      std::erase(fallbacks, FallbackOf(skill->paramterCategory));
    }
    // The exchange hands back the old flag and sets it: the first ball passes and later ones are
    // refused. It comes after the other checks, so a skill they refuse does not use up the one
    // ball.
    if (IsElementBall(*skill) && std::exchange(hasBall, true)) return false;
    skillIds.push_back(skillId);
    return true;
  }

  /// Repeats a fallback only when all have been used.
  std::vector<int> FilledTo(int number, const std::function<int(int)>& draw) {
    while (std::ssize(skillIds) < number) {
      // A refill brings back all four, including those that TryAdd had removed.
      if (fallbacks.empty()) fallbacks = AllFallbacks();
      const auto drawn = fallbacks.begin() + draw(static_cast<int>(fallbacks.size()));
      // The id is copied out first, because erasing makes the iterator invalid.
      skillIds.push_back(*drawn);
      fallbacks.erase(drawn);
    }
    return skillIds;
  }

 private:
  static std::vector<int> AllFallbacks() { return {Box::FallbackSkillIds.begin(), Box::FallbackSkillIds.end()}; }

  std::vector<int> skillIds;
  std::vector<int> fallbacks = AllFallbacks();
  std::set<MasterSkillCategoryParameter> parameters;
  bool hasBall = false;
};

}  // namespace

void LocalFieldLotterySkillBox::Init(int masterHeroId, int rarity, bool existAlly) {
  equipmentSkillIds.clear();
  const auto tableId = MasterLoader::RequireHero(masterHeroId)->masterLotterySkillTableId;
  const auto table = MasterLoader::RequireLotterySkillTable(tableId);
  for (std::size_t i = 0; i < table->masterSkillIds.size(); ++i) {
    const int skillId = table->masterSkillIds[i].Value();
    // Skips before anything is pushed, so the parallel lists stay in step.
    if (!existAlly && MasterLoader::RequireSkill(skillId)->applyTarget == MasterSkillApplyTarget::Allys) continue;
    allSkillIds.push_back(skillId);
    remainCounts.push_back(table->limitDuplicateCounts.at(i));
    normalWeights.push_back(
        Grown(table->normalLotteryWeights.at(i), table->normalLotteryAdditionalWeights.at(i), rarity));
    specialWeights.push_back(
        Grown(table->specialLotteryWeights.at(i), table->specialLotteryAdditionalWeights.at(i), rarity));
    // Goes by the weight before rarity is applied, so a skill that only rarity makes drawable does
    // not spin past.
    if (table->normalLotteryWeights[i] >= 1) displaySkillIds.push_back(skillId);
  }
  // Fallbacks can be offered too, and they keep this list from being empty once Init has run.
  displaySkillIds.insert(displaySkillIds.end(), FallbackSkillIds.begin(), FallbackSkillIds.end());
}

void LocalFieldLotterySkillBox::EquipSkill(int masterSkillId) {
  equipmentSkillIds.push_back(masterSkillId);
  const auto candidate = std::find(allSkillIds.begin(), allSkillIds.end(), masterSkillId);
  // A skill outside the hero's table, as a fallback may be, is recorded above but has no limit to
  // count down.
  if (candidate == allSkillIds.end()) return;
  Masked<int>& remaining = remainCounts.at(candidate - allSkillIds.begin());
  if (remaining > 0) --remaining;
}

std::optional<std::vector<int>> LocalFieldLotterySkillBox::TryLineUpSkillOfNormalLottery(LocalLogicField& parent,
                                                                                         int number) const {
  return TryLineUpSkill(normalWeights, number, [&parent](int max) { return parent.GetRandomOfLotterySkill(0, max); });
}

std::optional<std::vector<int>> LocalFieldLotterySkillBox::TryLineUpSkillOfSpecialLottery(LocalLogicField& parent,
                                                                                          int number) const {
  return TryLineUpSkill(specialWeights, number, [&parent](int max) { return parent.GetRandomOfLotteryDevil(0, max); });
}

std::optional<std::vector<int>> LocalFieldLotterySkillBox::TryLineUpSkill(const MaskedList& weights, int number,
                                                                          const Draw& draw) const {
  const std::size_t count = allSkillIds.size();
  if (number < 1 || remainCounts.size() != count || normalWeights.size() != count || specialWeights.size() != count) {
    return std::nullopt;
  }
  std::vector<int> liveWeights;
  // A used-up candidate gets weight 0 instead of being removed, so an index still points to the
  // same skill. Weights 5, 3 and 2 with the second used up become 5, 0 and 2, with a sum of 7.
  for (std::size_t i = 0; i < count; ++i) liveWeights.push_back(remainCounts[i] >= 1 ? weights[i].Get() : 0);
  const int sum = std::reduce(liveWeights.begin(), liveWeights.end());

  LineUp lineUp;
  // With a sum below 1 there is nothing to draw from, so the loop is skipped and the whole line-up
  // consists of fallbacks.
  for (int slot = 0; slot < number && sum >= 1; ++slot) {
    for (int attempt = 0; attempt < DrawsPerSlot; ++attempt) {
      // Refused draws advance the stream as well, so changing the checks or the limit changes
      // later results for the same seed.
      if (lineUp.TryAdd(allSkillIds[WeightedIndex(liveWeights, draw(sum)).value()])) break;
    }
  }
  return lineUp.FilledTo(number, draw);
}

std::vector<int> LocalFieldLotterySkillBox::GetDecorationDisplaySkill(int number) const {
  if (number <= 0) return {};
  std::vector<int> skillIds(number);
  // Each symbol is drawn on its own and may repeat. Init must have run, as an empty list makes
  // at() throw.
  for (int& id : skillIds) id = displaySkillIds.at(CosmeticRandom::Range(0, static_cast<int>(displaySkillIds.size())));
  return skillIds;
}

}  // namespace data
