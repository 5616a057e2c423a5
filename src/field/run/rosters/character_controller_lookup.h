#pragma once

#include <utility>
#include <vector>

#include "field/combat/combat_types.h"

namespace field {

/// Leads from the bodies of one side to their controllers, for hit tests. It lists them in the order of spawning.
class CharacterControllerLookup {
 public:
  void Add(Ref<FieldCharacter> body, Ref<FieldCharacterController> controller) {
    entries.emplace_back(body, controller);
  }
  void Remove(const Ref<FieldCharacter>& body) {
    std::erase_if(entries, [&body](const auto& entry) { return entry.first == body; });
  }
  void Clear() { entries.clear(); }

  /// None for a body of the other side.
  Ref<FieldCharacterController> Find(const Ref<FieldCharacter>& body) const {
    for (const auto& [candidate, controller] : entries) {
      if (candidate == body) return controller;
    }
    return nullptr;
  }

  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }

 private:
  std::vector<std::pair<Ref<FieldCharacter>, Ref<FieldCharacterController>>> entries;
};

}  // namespace field
