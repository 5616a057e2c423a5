#pragma once

#include <string>

namespace data {
class IFieldCharacterData;
struct MasterHit;
}  // namespace data
namespace field {
struct DamageBreakdown;
}

namespace devtools {

/// The action viewer's account of one hit: the final damage and every term of the formula that led to it, one per
/// line and indented by how it enters the formula, with the equipment's share of each stat beside it.
std::string FormatDamageBreakdown(const data::MasterHit& hit, const data::IFieldCharacterData& attacker,
                                  const data::IFieldCharacterData& defender, const field::DamageBreakdown& damage);

}  // namespace devtools
