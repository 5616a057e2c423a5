#pragma once

// What the run's skill lotteries name besides the skills that they draw.

namespace data::IconId {

inline constexpr int AngelHeal = 400090001;
inline constexpr int DevilRefuse = 400090002;

}  // namespace data::IconId

namespace data::SkillId {

inline constexpr int TutorialChoice = 100015;
inline constexpr int TutorialFiller1 = 159001;
inline constexpr int TutorialFiller2 = 159004;

}  // namespace data::SkillId
