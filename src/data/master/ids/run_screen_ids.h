#pragma once

/// The texts of a run's screens.
namespace data::TextId {

inline constexpr int ArrangerFormat = 2000040;
inline constexpr int GoHome = 2000080;
inline constexpr int GoHomeTitle = 2000090;
/// The continue window's title, for a party of two and for a hero alone.
inline constexpr int PartyHasFallen = 820531;
inline constexpr int HeroHasFallen = 820530;

}  // namespace data::TextId
