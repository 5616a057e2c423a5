#pragma once

#include <array>
#include <optional>

#include "data/save/store/local_model.h"

namespace data {

class LocalLogicField;

/// The skills that a run can still offer, and the lottery that lines them up for the reels.
class LocalFieldLotterySkillBox {
 public:
  static constexpr int FallbackSkillIdAttack = 159001;
  static constexpr int FallbackSkillIdDefense = 159002;
  static constexpr int FallbackSkillIdMaxHp = 159003;
  static constexpr int FallbackSkillIdMoveSpeed = 159004;
  static constexpr int FallbackSkillIdAttackSpeed = 159005;
  /// What fills a line-up when the hero's own skills run short.
  static constexpr std::array FallbackSkillIds = {FallbackSkillIdAttack, FallbackSkillIdMaxHp, FallbackSkillIdMoveSpeed,
                                                  FallbackSkillIdAttackSpeed};

  /// Fills the empty box from the hero's skill table.
  void Init(int masterHeroId, int rarity, bool existAlly);
  void EquipSkill(int masterSkillId);

  /// That many skills to choose from, drawn from the run's skill stream or its devil stream. None when `number` is
  /// below 1 or the box is inconsistent.
  std::optional<std::vector<int>> TryLineUpSkillOfNormalLottery(LocalLogicField& parent, int number) const;
  std::optional<std::vector<int>> TryLineUpSkillOfSpecialLottery(LocalLogicField& parent, int number) const;
  /// Symbols that only spin past. Reseeds the engine's generator.
  std::vector<int> GetDecorationDisplaySkill(int number) const;

 private:
  using MaskedList = std::vector<Masked<int>>;
  /// Draws a number below the one given.
  using Draw = std::function<int(int)>;

  std::optional<std::vector<int>> TryLineUpSkill(const MaskedList& weights, int number, const Draw& draw) const;

  MaskedList equipmentSkillIds;
  /// One entry per candidate.
  MaskedList allSkillIds, remainCounts, normalWeights, specialWeights;
  MaskedList displaySkillIds;
  FIELDS(equipmentSkillIds, allSkillIds, remainCounts, normalWeights, specialWeights, displaySkillIds)
};

}  // namespace data
