/*
 * Names the title and content text ids for clearing the cache.
 */
#pragma once

namespace data::TextId {

inline constexpr int CacheClearTitle = 1703380;
inline constexpr int CacheClearContent = 1703390;

}  // namespace data::TextId
