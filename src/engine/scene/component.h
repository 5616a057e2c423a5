#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/fields.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace engine {

/// Behaviour or data on a node, which owns it. An exception ends only the hook that it leaves.
/// A class that templates name, or that is cloned, has `REGISTER_COMPONENT` (engine/scene/component_type.h) in its
/// .cpp file.
class Component : public Tracked {
 public:
  Node& GetNode() const { return *node; }
  /// The node's rectangle; throws when it has none.
  RectTransform& GetRect() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const { return enabled && node->IsActiveInHierarchy(); }

  /// Removes this component alone, at the end of the frame.
  void DestroyComponent();
  void DestroyComponentImmediate();

  /// Runs the first step at once and then one a frame, until the node is deactivated or destroyed.
  /// On an inactive node it is dropped. To `Stop` it later, keep a copy: `StartRoutine(fade = Fade())`.
  void StartRoutine(Routine routine);
  void StopAllRoutines();

  template <class T>
  Ref<T> GetComponent() const {
    return node->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return node->GetComponentInChildren<T>(inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return node->GetComponentsInChildren<T>(inactive);
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    return node->GetComponentInParent<T>();
  }

 protected:
  /// Once, when the node is first active, after the template's fields are set. Parents come before children.
  virtual void WhenCreated() {}
  virtual void WhenEnabled() {}
  /// Once, before the first `EachFrame`.
  virtual void WhenStarted() {}
  virtual void WhenDisabled() {}
  /// Only for a component whose `WhenCreated` has run.
  virtual void WhenDestroyed() {}

 private:
  friend class Node;
  friend class TreeBuilder;
  friend class World;

  enum class FrameHook { Unlisted, Listed, NotOverridden };

  // Private so that no override calls them: reaching one tells the world to stop calling this component.
  virtual void EachFrame() { eachFrame = FrameHook::NotOverridden; }
  virtual void AfterFrame() { afterFrame = FrameHook::NotOverridden; }

  /// Runs the creation, enabling and disabling hooks that the present state calls for.
  void RunDueHooks();
  void RunLastHooks();
  void RunHook(void (Component::*hook)());
  void StepRoutine(const Routine& routine);
  void Report(const std::exception& error) const;

  Node* node = nullptr;
  bool enabled = true;
  bool isCreated = false;
  bool isStarted = false;
  bool isRunning = false;
  bool isBeingDestroyed = false;
  FrameHook eachFrame = FrameHook::Unlisted;
  FrameHook afterFrame = FrameHook::Unlisted;
  std::vector<Routine> routines;
};

/// What templates and cloning need to know of a component class.
struct ComponentType {
  std::string_view name;
  const std::type_info* id;
  std::unique_ptr<Component> (*create)();
  void (*read)(const JsonReader& json, Component& component);
  void (*copy)(const Component& from, Component& to, const ObjectMap& remap);
  /// Calls the visit for every entry id in the listed fields (engine/core/field_values.h).
  void (*forEachEntryId)(const Component& component, const std::function<void(std::string_view, int, int)>& visit);

  /// The type of `T`; engine/scene/component_type.h has the body, for `REGISTER_COMPONENT`.
  template <class T>
  static ComponentType Of(std::string_view name);

  static bool Register(const ComponentType& type);
  /// Null for a class that is not registered.
  static const ComponentType* Find(std::string_view name);
  static const ComponentType* Find(const std::type_info& id);

  /// The registered name of a class, for example to find its template.
  template <class T>
  static std::string_view NameOf() {
    return NameOf(typeid(T));
  }
  static std::string_view NameOf(const std::type_info& id);
};

}  // namespace engine
