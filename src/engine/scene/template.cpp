/*
 * Builds node trees from JSON templates and copies existing trees. Both work in two passes: first
 * the nodes and components are created, then the component fields are filled in, so that a field
 * can refer to any object of the finished tree. While fields are read, TemplateContext resolves
 * paths from the node that owns the component. Plant then hands the tree to the world, whereas
 * Check and Inspect build one and discard it.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/field_values.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Resolves the node paths and asset addresses in the fields of one node's components.
class TemplateContext : public ReadContext {
 public:
  explicit TemplateContext(const Template::AssetTest* assetExists)
      : ReadContext(Mode::Strict), assetExists(assetExists) {}

  // Must be called before a component's fields are read, since FindObjects starts from this node.
  void SetNode(Node& node) { current = &node; }

  /// "." is the node itself and ".." its parent. Any other path is the end of a node's path, or with a closing "*"
  /// the start of a name; it is sought below the node, then below each ancestor in turn.
  std::vector<Tracked*> FindObjects(std::string_view path, TypeTest test) override {
    std::vector<Tracked*> found;
    if (path == ".") {
      Collect(*current, test, found);
    } else if (path == "..") {
      if (const auto parent = current->Parent()) Collect(*parent, test, found);
    } else {
      // Widens the search one ancestor at a time and stops at the first scope with a result, so
      // the nearest match wins. A node of the right name but without the wanted type adds nothing,
      // and the search goes on.
      for (Ref<Node> scope = current; scope && found.empty(); scope = scope->Parent()) {
        found = FindBelow(*scope, path, test);
      }
    }
    if (found.empty()) throw JsonError(fmt::format("nothing of the right type at \"{}\"", path));
    return found;
  }

  std::shared_ptr<void> FindAsset(const AssetType& type, std::string_view address) override {
    // With a test in place nothing is loaded: an asset that exists gives null, and one that does
    // not falls through to the error below.
    if (assetExists && (*assetExists)(type.kind, address)) return nullptr;
    auto asset = assetExists ? nullptr : Assets::Find(type, address);
    if (!asset) throw JsonError(fmt::format("there is no {} \"{}\"", type.kind, address));
    return asset;
  }

 private:
  static void Collect(Node& node, TypeTest test, std::vector<Tracked*>& found) {
    // A node contributes at most one object: itself if it fits, otherwise its first fitting
    // component.
    if (test(node)) return found.push_back(&node);
    for (const auto& component : node.ComponentSpan()) {
      if (test(*component)) return found.push_back(component.get());
    }
  }

  /// Shallower nodes come first.
  static std::vector<Tracked*> FindBelow(Node& scope, std::string_view path, TypeTest test) {
    const bool isPrefix = path.ends_with('*');
    std::vector<Tracked*> found;
    std::vector<Node*> queue{&scope};
    // Goes by index because the queue grows inside the loop, which would invalidate iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
      Node& node = *queue[i];
      const bool matches =
          isPrefix ? i > 0 && node.Name().starts_with(path.substr(0, path.size() - 1)) : node.PathEndsWith(path);
      if (matches) Collect(node, test, found);
      for (const auto& child : node.ChildSpan()) queue.push_back(child.get());
    }
    return found;
  }

  const Template::AssetTest* assetExists;
  Node* current = nullptr;
};

}  // namespace

/// Builds a tree outside the world, where no hook runs, so that all its fields are set before any component sees them.
class TreeBuilder {
 public:
  static std::unique_ptr<Node> Build(const Json& json, const Template::AssetTest* assetExists) {
    TemplateContext context(assetExists);
    TreeBuilder builder;
    auto root = NewNode(json);
    builder.ReadNode(*root, json, context);
    // Runs once the whole tree stands, so a field may name a node written further down. Errors are
    // wrapped in the component's type and then its node's path.
    for (const auto& [component, type, fields] : builder.unread) {
      context.SetNode(component->GetNode());
      try {
        type->read(JsonReader(*fields, context), *component);
      } catch (const JsonError& error) {
        throw error.Within(type->name).Within(component->GetNode().Path());
      }
    }
    return root;
  }

  static std::unique_ptr<Node> Copy(Node& original) {
    ObjectMap remap;
    auto copy = CopyStructure(original, remap);
    // The map is complete by now, so a component copied early can already be pointed at the copy
    // of a later one.
    original.Walk(Inactive::Include, [&remap](const Node& node) {
      for (const auto& component : node.components) {
        TypeOf(*component).copy(*component, static_cast<Component&>(*remap.at(component.get())), remap);
      }
    });
    return copy;
  }

  static Ref<Node> Plant(std::unique_ptr<Node> tree, Ref<Node> parent) {
    return World::Get().Plant(std::move(tree), parent);
  }

 private:
  // Borrows its fields from the template's JSON, which must outlive the build.
  struct UnreadComponent {
    Component* component;
    const ComponentType* type;
    const Json* fields;
  };

  static const ComponentType& TypeOf(const Component& component) {
    // The component's class must be registered, as the lookup is dereferenced directly.
    return *ComponentType::Find(ComponentType::NameOf(typeid(component)));
  }

  static std::unique_ptr<Node> NewNode(const Json& json) {
    const auto name = json.find("name");
    // The name is set at once so that errors in the members can give the node's path. One that is
    // not text stays empty here and is left to ReadMember.
    return std::unique_ptr<Node>(new Node(name != json.end() && name->is_string() ? name->get<std::string>() : ""));
  }

  void ReadNode(Node& node, const Json& json, ReadContext& context) {
    try {
      JsonReader(json, context).ForEachMember([&](const std::string& key, const JsonReader& value) {
        ReadMember(node, key, value);
      });
    } catch (const JsonError& error) {
      throw error.Within(node.Path());
    }
    const auto children = json.find("children");
    if (children == json.end()) return;
    for (const Json& child : *children) {
      node.AdoptChild(NewNode(child));
      // The child starts with its parent's layer, which its own "layer" member may replace. The
      // parent's members have been read by now, so its layer is final.
      node.children.back()->layer = node.layer;
      ReadNode(*node.children.back(), child, context);
    }
  }

  void ReadMember(Node& node, const std::string& key, const JsonReader& value) {
    if (key == "name") return ReadValue(value, node.name);
    if (key == "tag") return ReadValue(value, node.tag);
    if (key == "layer") return void(node.layer = static_cast<int>(value.Integer(0, 31)));
    if (key == "active") return ReadValue(value, node.activeSelf);
    // Uses the setter so that a rectangle already attached follows the new position. A rectangle
    // attached later sets x and y itself.
    if (key == "position") return node.SetLocalPosition(FromJson<Vector3>(value.Value()));
    if (key == "rotation") return ReadValue(value, node.localRotation);
    if (key == "scale") return ReadValue(value, node.localScale);
    if (key == "rect") return node.AddComponent<RectTransform>()->ReadShortForm(value);
    // ReadNode builds the children after the members of this node are done.
    if (key == "children") return void(value.Size());
    if (key == "disabled") return DisableComponents(node, value);

    // A second component of one class is written "Class#2".
    const ComponentType* type = ComponentType::Find(std::string_view(key).substr(0, key.find('#')));
    if (!type) throw JsonError("unknown component or node field");
    node.Attach(type->create());
    unread.push_back({node.components.back().get(), type, &value.Value()});
  }

  static void DisableComponents(Node& node, const JsonReader& names) {
    names.ForEachElement([&node](const JsonReader& name) {
      // Compares class names, so the first component of the named class is the one disabled.
      const auto isNamed = [&name](const auto& component) { return TypeOf(*component).name == name.Text(); };
      const auto found = std::find_if(node.components.begin(), node.components.end(), isNamed);
      if (found == node.components.end()) throw JsonError("names no component written above it");
      (*found)->enabled = false;
    });
  }

  static std::unique_ptr<Node> CopyStructure(const Node& original, ObjectMap& remap) {
    std::unique_ptr<Node> copy(new Node(original.name));
    remap[&original] = copy.get();
    for (const auto& component : original.components) {
      copy->Attach(TypeOf(*component).create());
      copy->components.back()->enabled = component->enabled;
      remap[component.get()] = copy->components.back().get();
    }
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    // Must come after the components: attaching a RectTransform lays the node out from default
    // fields and would overwrite this position.
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    for (const auto& child : original.children) copy->AdoptChild(CopyStructure(*child, remap));
    return copy;
  }

  std::vector<UnreadComponent> unread;
};

// Only parses the JSON. Unknown members, classes and paths come to light when a tree is built.
std::shared_ptr<Template> Template::Decode(std::string_view address, std::string_view bytes) {
  auto decoded = std::make_shared<Template>();
  decoded->address = address;
  decoded->root = std::make_shared<const Json>(ParseJson(bytes));
  return decoded;
}

Ref<Node> Template::Instantiate(Ref<Node> parent) const {
  try {
    // Passing no test makes the build fetch its assets through Assets::Find.
    return TreeBuilder::Plant(TreeBuilder::Build(*root, nullptr), parent);
  } catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("template {}: {}", address, error.what()));
  }
}

void Template::Check(const AssetTest& assetExists) const { TreeBuilder::Build(*root, &assetExists); }

void Template::Inspect(const std::function<void(Node&)>& visit) const {
  // Claims that each asset exists, so the tree can be built without loading one; its asset lookups
  // give null. The tree dies when the visit returns, so the visitor must not keep pointers into
  // it.
  const AssetTest anyAsset = [](std::string_view, std::string_view) { return true; };
  visit(*TreeBuilder::Build(*root, &anyAsset));
}

Ref<Node> Clone(Node& original, Ref<Node> parent) { return TreeBuilder::Plant(TreeBuilder::Copy(original), parent); }

}  // namespace engine
