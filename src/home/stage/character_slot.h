#pragma once

#include "home/stage/home_character.h"

namespace home {

/// A panel's place for one model: the character, and its load while that runs.
class CharacterSlot {
 public:
  /// Replaces what it held by a new `HomeHero` or `HomeAlly` on a node of that name, which the caller then places.
  /// The load runs on `host`, so it stops when that is deactivated.
  template <std::derived_from<HomeHero> Kind>
  Node& Create(Component& host, std::string nodeName, int masterId, Action<> onLoadFinished = nullptr) {
    Destroy();
    const Ref<Node> node = Node::Create(std::move(nodeName));
    character = node->AddComponent<Kind>();
    host.StartRoutine(creator = character->Init(masterId, node, std::move(onLoadFinished)));
    return *node;
  }

  CharacterSlot() = default;
  CharacterSlot(const CharacterSlot&) = delete;

  explicit operator bool() const { return static_cast<bool>(character); }
  HomeHero* operator->() const { return &*character; }
  bool Holds(int masterId) const { return character && character->MasterId() == masterId; }
  bool IsCreating() const { return creator.IsRunning(); }

  /// Also stops a running load.
  void Destroy() {
    creator.Stop();
    if (character) std::exchange(character, nullptr)->Destroy();
  }

 private:
  Ref<HomeHero> character;
  Routine creator;
};

}  // namespace home
