#pragma once

#include <string>

#include "frame/vocabulary.h"

namespace field {

/// Puts one of a run's managers on a node of its own.
template <std::derived_from<Component> Manager>
Ref<Manager> CreateManagerNode(std::string name, Ref<Node> parent) {
  return Node::Create(std::move(name), parent)->AddComponent<Manager>();
}

}  // namespace field
