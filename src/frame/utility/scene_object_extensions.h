#pragma once

#include <vector>

#include "frame/vocabulary.h"

namespace frame::SceneObjectExtensions {

/// The components below a node, without those on the node itself.
template <class T>
std::vector<Ref<T>> GetComponentsInChildrenWithoutSelf(Node& node, Inactive inactive) {
  auto found = node.GetComponentsInChildren<T>(inactive);
  std::erase_if(found, [&node](const Ref<T>& component) { return &component->GetNode() == &node; });
  return found;
}

}  // namespace frame::SceneObjectExtensions
