/*
 * Gives the shared party body the ally's character type and a view of its data as an ally's.
 */
#pragma once

#include "data/rules/characters/field_character_data.h"
#include "field/run/bodies/field_party_body.h"

namespace field {

/// The body of the party's ally.
class FieldAlly final : public FieldPartyBody {
 public:
  std::shared_ptr<IFieldAllyData> AllyData() const {
    // Null if the data is not an ally's.
    return std::dynamic_pointer_cast<IFieldAllyData>(CharacterData());
  }
  FieldCharacterType GetCharacterType() const override { return FieldCharacterType::Ally; }
};

}  // namespace field
