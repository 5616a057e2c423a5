#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Owns every node, and calls the components' hooks and routines each frame. There is one per `Engine`.
class World {
 public:
  static World& Get();

  World();
  ~World();

  // The searches see active nodes only, parents first and siblings in order.
  static Ref<Node> FindByName(std::string_view name);
  static Ref<Node> FindWithTag(std::string_view tag);
  static std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);
  template <class T>
  static Ref<T> FindComponent() {
    return Get().Root().GetComponentInChildren<T>();
  }
  template <class T>
  static std::vector<Ref<T>> FindComponents() {
    return Get().Root().GetComponentsInChildren<T>();
  }

  /// The nameless node above the top-level ones.
  Node& Root() const { return *root; }
  int NodeCount() const;

  /// Changes whenever a node or component is added, removed, moved in the tree, switched or given another layer.
  std::uint64_t TreeStamp() const { return treeStamp; }
  /// Changes only with the changes that touch an interface: those at, above or below a node with a rectangle.
  std::uint64_t InterfaceStamp() const { return interfaceStamp; }
  /// The nodes at or below which those changes were made since the last call, oldest first; none when there were
  /// more than it keeps, and then anything may have changed.
  std::optional<std::vector<Ref<Node>>> TakeInterfaceChanges();

  /// Destroys every node now.
  void Clear();

 private:
  friend class Component;
  friend class Node;
  friend class TreeBuilder;

  struct ScheduledRoutine {
    Ref<Component> owner;
    Routine routine;
    std::int64_t lastFrame;
  };

  /// The components that get one of the two per-frame hooks.
  struct HookList {
    void (Component::*hook)();
    Component::FrameHook Component::*state;
    std::vector<Ref<Component>> members;
  };

  Ref<Node> Plant(std::unique_ptr<Node> tree, Ref<Node> parent);
  /// At or below `near`.
  void NoteTreeChange(const Node& near);
  void Enlist(Component& component);
  void Schedule(Component& owner, Routine routine);
  void DestroyLater(Tracked& object) { doomed.emplace_back(object); }
  void Bury(std::unique_ptr<Tracked> object) { graveyard.push_back(std::move(object)); }

  void RunStartHooks();
  static void RunHooks(HookList& list);
  void StepRoutines(bool atEndOfFrame);
  void DestroyDoomed();

  static constexpr std::size_t MostInterfaceChangesKept = 64;

  std::unique_ptr<Node> root;
  std::uint64_t treeStamp = 0;
  std::uint64_t interfaceStamp = 0;
  std::vector<Ref<Node>> interfaceChanges;
  bool hasLostInterfaceChanges = true;
  std::vector<Ref<Component>> unstarted;
  HookList eachFrame;
  HookList afterFrame;
  std::vector<ScheduledRoutine> routines;
  std::vector<Ref<Tracked>> doomed;
  std::vector<std::unique_ptr<Tracked>> graveyard;
};

}  // namespace engine
