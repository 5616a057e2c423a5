#pragma once

/// The sounds that several screens share. A screen's own ids stand in a header of their own in this folder.
namespace data::SoundId {

inline constexpr int ButtonSE = 300010;
inline constexpr int CancelSE = 300060;
inline constexpr int ApprovalSE = 300070;
inline constexpr int EpicSE = 300110;
inline constexpr int JingleSE = 300120;
inline constexpr int JingleSE2 = 300130;
inline constexpr int JingleSE3 = 300150;
inline constexpr int PageslideSE = 300170;
inline constexpr int RewardSE = 300180;
inline constexpr int StoreSE = 300240;
inline constexpr int WindowSE = 300250;
inline constexpr int GotDropItem = 200550;
inline constexpr int GotDropHeal = 200580;
inline constexpr int GoToNextFloor = 200620;
inline constexpr int LevelUp = 200640;
inline constexpr int SkillSelectDirection = 200650;
inline constexpr int WalkSE = 500040;

}  // namespace data::SoundId
