#pragma once

/// The icons that the code names.
namespace data::IconId {

inline constexpr int Paid = 9;
inline constexpr int GachaPoint = 10;
inline constexpr int Money = 11;
inline constexpr int GachaTicket = 300000010;
inline constexpr int ContinueTicket = 300000020;

}  // namespace data::IconId
