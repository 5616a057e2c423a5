#pragma once

/// The texts of the missions screen.
namespace data::TextId {

inline constexpr int RarityFormat = 1601990;

}  // namespace data::TextId
