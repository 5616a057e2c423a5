/*
 * Takes components through their hooks, routines and destruction, and keeps the registry of
 * component classes. Changes of state go through `RunDueHooks`, which compares what should run
 * with what does, so repeated calls are harmless. Flags are set before the hook they stand for,
 * since a hook may call back into the same component.
 */
#include "engine/scene/component.h"

#include <fmt/format.h>

#include <typeindex>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Registry {
  std::unordered_map<std::string_view, ComponentType> byName;
  // Points into `byName`, whose entries keep their addresses when the map grows.
  std::unordered_map<std::type_index, const ComponentType*> byId;
};

// Built on first use, because classes register during static initialisation, in no fixed order
// across files.
Registry& Types() {
  static Registry registry;
  return registry;
}

}  // namespace

RectTransform& Component::GetRect() const { return *node->GetRect(); }

void Component::SetEnabled(bool value) {
  if (enabled == value) return;
  enabled = value;
  World::Get().NoteTreeChange(*node);
  RunDueHooks();
}

void Component::DestroyComponent() { World::Get().DestroyLater(*this); }

void Component::DestroyComponentImmediate() {
  if (isBeingDestroyed) return;
  RunLastHooks();
  // The hooks may already have ended this component's life, and then nothing is left to remove.
  if (!IsAlive()) return;
  EndLife();

  World::Get().NoteTreeChange(*node);
  auto& siblings = node->components;
  const auto place = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
  if (node->rect == this) {
    node->rect = nullptr;
    node->CountRects(-1);
  }
  // Moved out first, so that the erase drops an empty slot and not the object whose method is
  // running.
  World::Get().Bury(std::move(*place));
  siblings.erase(place);
}

void Component::StartRoutine(Routine routine) {
  if (!node->IsActiveInHierarchy() || isBeingDestroyed) return routine.Stop();
  std::erase_if(routines, [](const Routine& started) { return started.IsDone(); });
  // Listed before its first step, so that `StopAllRoutines` called from within that step reaches
  // it too.
  routines.push_back(routine);
  StepRoutine(routine);
  if (routine.IsRunning()) World::Get().Schedule(*this, std::move(routine));
}

void Component::StopAllRoutines() {
  // The list is emptied first, so stopping a routine cannot change the list being walked.
  for (const Routine& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::RunDueHooks() {
  if (!node->IsActiveInHierarchy()) {
    StopAllRoutines();
  } else if (!isCreated && !isBeingDestroyed) {
    isCreated = true;
    RunHook(&Component::WhenCreated);
  }

  // Worked out after `WhenCreated`, which may itself have disabled the component or deactivated
  // the node.
  const bool shouldRun = IsActiveAndEnabled() && !isBeingDestroyed;
  if (shouldRun == isRunning) return;
  isRunning = shouldRun;
  if (isRunning) World::Get().Enlist(*this);
  RunHook(isRunning ? &Component::WhenEnabled : &Component::WhenDisabled);
}

void Component::RunLastHooks() {
  // With the flag set, `RunDueHooks` can only disable: a running component gets `WhenDisabled` and
  // then `WhenDestroyed`, one never created gets neither.
  if (std::exchange(isBeingDestroyed, true)) return;
  StopAllRoutines();
  RunDueHooks();
  if (isCreated) RunHook(&Component::WhenDestroyed);
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& error) {
    Report(error);
  }
}

void Component::StepRoutine(const Routine& routine) {
  try {
    routine.Step();
  } catch (const std::exception& error) {
    Report(error);
  }
}

void Component::Report(const std::exception& error) const {
  // `Find` and not `NameOf`, which would throw for an unregistered class in the middle of
  // reporting.
  const ComponentType* type = ComponentType::Find(typeid(*this));
  CaughtErrors::Report(fmt::format("{} of {}", type ? type->name : typeid(*this).name(), node->Path()), error);
}

bool ComponentType::Register(const ComponentType& type) {
  const auto [entry, isNew] = Types().byName.emplace(type.name, type);
  if (!isNew) throw std::logic_error(fmt::format("two component classes are named {}", type.name));
  // Takes the address of the stored entry, since the argument may be a temporary.
  Types().byId.emplace(*type.id, &entry->second);
  return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Find(const std::type_info& id) {
  const auto found = Types().byId.find(id);
  return found == Types().byId.end() ? nullptr : found->second;
}

std::string_view ComponentType::NameOf(const std::type_info& id) {
  const ComponentType* type = Find(id);
  if (!type) throw std::logic_error(fmt::format("the component class {} is not registered", id.name()));
  return type->name;
}

}  // namespace engine
