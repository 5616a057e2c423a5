#pragma once

/// The texts of a run's screens.
namespace data::TextId {

inline constexpr int ArrangerFormat = 2000040;
inline constexpr int GoHome = 2000080;
inline constexpr int GoHomeTitle = 2000090;

}  // namespace data::TextId
