#pragma once

// The names, lists and callbacks through which characters, actions, bullets and the battle speak to one another.

#include <memory>
#include <vector>

#include "data/save/run/skill_flags.h"
#include "frame/vocabulary.h"

namespace field {

class FieldAttackArea;
class FieldAttackAreaShape;
class FieldBulletControlParamter;
class FieldCharacter;
class FieldCharacterController;
class FieldMeleeAction;
struct FieldDamageFloorParamter;

enum class FieldCharacterType { Player = 0, Ally = 1, Enemy = 2 };

/// The side that a character fights on. The hero is on the side `Ally`.
enum class FieldPartyCategory { Ally = 0, Enemy = 1, Npc = 2 };

using CharacterList = std::vector<Ref<FieldCharacter>>;
using ControllerList = std::vector<Ref<FieldCharacterController>>;
using AttackAreaList = std::vector<std::shared_ptr<FieldAttackArea>>;
using AttackShapeList = std::vector<std::shared_ptr<FieldAttackAreaShape>>;

using FireBulletFunc = Action<const FieldBulletControlParamter&>;
using SpawnDamageFloorFunc = Action<const FieldDamageFloorParamter&>;
/// The flag is true for an enemy's action.
using RegisterIndependentActionFunc = Action<std::shared_ptr<FieldMeleeAction>, bool>;

}  // namespace field
