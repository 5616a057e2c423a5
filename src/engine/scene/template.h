#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace engine {

/// A tree of nodes with their components and fields, from which live copies are made (docs/content.md).
class Template {
 public:
  static constexpr std::string_view AssetKind = "template";
  /// Takes the JSON of one node, with its styles and includes already expanded.
  static std::shared_ptr<Template> Decode(std::string_view address, std::string_view bytes);

  const std::string& Address() const { return address; }

  /// The root keeps the template's local pose. Creation hooks run inside the call, once every field is set.
  Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;

  /// Throws `JsonError` unless it could be instantiated, given which assets exist. No hook runs.
  using AssetTest = std::function<bool(std::string_view kind, std::string_view address)>;
  void Check(const AssetTest& assetExists) const;
  /// Shows a copy that stands outside the world, without its assets. No hook runs.
  void Inspect(const std::function<void(Node&)>& visit) const;

 private:
  std::string address;
  std::shared_ptr<const Json> root;
};

/// Copies a tree with its listed fields, keeping its local pose. References inside the tree lead into the copy.
Ref<Node> Clone(Node& original, Ref<Node> parent = nullptr);

/// Clones a component's node and gives that component of the copy.
template <std::derived_from<Component> T>
Ref<T> Clone(const Ref<T>& original, Ref<Node> parent = nullptr) {
  return Clone(original->GetNode(), parent)->template GetComponent<T>();
}

}  // namespace engine
