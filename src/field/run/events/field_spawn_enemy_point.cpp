/*
 * Turns a spawn point's list of other positions into the places to use, which are never none.
 */
#include "field/run/events/field_spawn_enemy_point.h"

#include "engine/scene/component_type.h"

namespace field {

REGISTER_COMPONENT(FieldSpawnEnemyPoint)

std::vector<Ref<Node>> FieldSpawnEnemyPoint::GetSpawnTransforms() const {
  // Works on a copy, so the stored list keeps its empty slots.
  std::vector<Ref<Node>> places = spawnAnotherPosition;
  std::erase_if(places, [](const Ref<Node>& place) { return !place; });
  if (places.empty()) places.emplace_back(GetNode());
  return places;
}

}  // namespace field
