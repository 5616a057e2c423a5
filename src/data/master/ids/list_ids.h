/*
 * Names the text ids of the sort buttons, the hero and ally choice titles and the login bonus,
 * adding to the shared TextId namespace.
 */
#pragma once

/// The home's lists and detail popups.
namespace data::TextId {

inline constexpr int SortButtonRarity = 1706040;
inline constexpr int SortButtonGetDate = 1706140;
inline constexpr int SortButtonDataId = 1706150;
inline constexpr int SortButtonLevel = 1706160;
inline constexpr int SortButtonEquipped = 1706170;

inline constexpr int ChooseHeroTitle = 835010;
inline constexpr int ChooseAllyTitle = 835011;

inline constexpr int LoginBonusText = 1800060;

}  // namespace data::TextId
