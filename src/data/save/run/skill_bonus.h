#pragma once

#include "data/master/rows/skills.h"
#include "data/master/skill_addition_parameter.h"

namespace data {

// What a parameter skill does to a bonus. A skill of a ratio type changes only a float, one of a fixed type only an
// int.

inline void ApplyParamterBonus(const MasterSkill& skill, float& ratioBonus) {
  SkillAdditionParameter::ApplyParamterBonusRatio(skill, ratioBonus);
}

inline void ApplyParamterBonus(const MasterSkill& skill, int& fixedBonus) {
  SkillAdditionParameter::ApplyParamterBonusFixed(skill, fixedBonus);
}

inline void ApplyParamterBonus(const MasterSkill& skill, float& ratioBonus, int& fixedBonus) {
  SkillAdditionParameter::ApplyParamterBonus(skill, ratioBonus, fixedBonus);
}

/// Undoes `ApplyParamterBonus`, in any of its forms.
template <class... Bonuses>
void ReduceParamterBonus(const MasterSkill& skill, Bonuses&... bonuses) {
  const auto reduce = [&skill]<class Bonus>(Bonus& bonus) {
    Bonus change = 0;
    ApplyParamterBonus(skill, change);
    bonus -= change;
  };
  (reduce(bonuses), ...);
}

/// `ElementBallSpeed` only speeds the balls up, and is none itself.
inline bool IsElementBall(const MasterSkill& skill) {
  return skill.mainCategory == MasterSkillCategory::Special &&
         skill.specialCategory >= MasterSkillCategorySpecial::ElementBallFire &&
         skill.specialCategory <= MasterSkillCategorySpecial::ElementBallKnockback;
}

}  // namespace data
