#pragma once

/// What an icon shows in its corner.
namespace data::TextId {

inline constexpr int IconTextAmount = 1713010;
inline constexpr int IconTextLevel = 1713020;
inline constexpr int IconTextLvMax = 1713030;

}  // namespace data::TextId
