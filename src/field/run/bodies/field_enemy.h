/*
 * Completes the monster body for an enemy with its type, its view of the data, and the name that
 * leads to its model.
 */
#pragma once

#include "data/rules/characters/field_character_data.h"
#include "field/run/bodies/field_monster.h"

namespace field {

/// The body of an enemy.
class FieldEnemy final : public FieldMonster {
 public:
  std::shared_ptr<IFieldEnemyData> EnemyData() const {
    // Null if the data does not implement IFieldEnemyData.
    return std::dynamic_pointer_cast<IFieldEnemyData>(CharacterData());
  }
  FieldCharacterType GetCharacterType() const override { return FieldCharacterType::Enemy; }
  std::string GetMonsterAssetName() const override { return CharacterData()->GetCharacterAssetName(); }
};

}  // namespace field
