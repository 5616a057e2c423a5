#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/field_values.h"
#include "engine/scene/component.h"

// How a component class comes to be known to templates and cloning. Apart from engine/scene/component.h, because
// reading and copying fields takes the heavy templates that only the .cpp files which register a class need.

namespace engine {

template <class T>
ComponentType ComponentType::Of(std::string_view name) {
  return {name,
          &typeid(T),
          []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
          [](const JsonReader& json, Component& component) { ReadFields(json, static_cast<T&>(component)); },
          []([[maybe_unused]] const Component& from, [[maybe_unused]] Component& to,
             [[maybe_unused]] const ObjectMap& remap) {
            if constexpr (HasFields<T>) CopyValue(static_cast<const T&>(from), static_cast<T&>(to), remap);
          },
          [](const Component& component, const EntryIdVisit& visit) {
            ForEachEntryId(static_cast<const T&>(component), visit);
          }};
}

}  // namespace engine

/// Lets templates name the class. It stands in the class's .cpp file, inside its namespace.
#define REGISTER_COMPONENT(Class)                          \
  [[maybe_unused]] static const bool Class##IsRegistered = \
      ::engine::ComponentType::Register(::engine::ComponentType::Of<Class>(#Class));
