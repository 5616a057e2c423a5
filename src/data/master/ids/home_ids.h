#pragma once

namespace data::SoundId {

/// The title's music goes on at home.
inline constexpr int HomeMusic = 1;

}  // namespace data::SoundId
