#pragma once

/// The hits that the code deals by itself; all others are named by table rows.
namespace data::HitId {

/// The fire, frost, thunder and poison orbs.
inline constexpr int ElementBall = 9000001;
inline constexpr int KnockbackBall = 9000002;

}  // namespace data::HitId
