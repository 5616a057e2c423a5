/*
 * Names two gacha text ids; GachaDrawButtonText stands in text_ids.h.
 */
#pragma once

namespace data::TextId {

inline constexpr int GachaPointGet = 1710010;
inline constexpr int MultiGachaResult = 1710040;

}  // namespace data::TextId
