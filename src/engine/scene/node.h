#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/matrix.h"

namespace engine {

class Component;
class RectTransform;
struct ComponentType;

/// Which pose a node keeps when it gets a new parent.
enum class Keep { World, Local };

/// Whether a search enters inactive nodes.
enum class Inactive { Skip, Include };

/// Cameras and queries choose nodes by layer, 0 to 31. The game names any further ones.
struct Layer {
  static constexpr int Default = 0;
  static constexpr int Interface = 5;
};

/// A named place in the scene tree, with a pose and components. Its parent owns it, and everyone else holds a `Ref`.
class Node final : public Tracked {
 public:
  /// An empty, active node. Without a parent it stands at the top level and belongs to no loaded scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
  ~Node() override;

  /// Never reused.
  int InstanceId() const { return instanceId; }
  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the top down, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  int GetLayer() const { return layer; }
  void SetLayer(int value);
  void SetLayerWithChildren(int value);

  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  /// Takes effect at the end of the frame, children included.
  void Destroy();
  /// Takes effect at once. The memory stays until the end of the frame, for calls in progress.
  void DestroyImmediate();

  Ref<Node> Parent() const;
  /// Makes it the last child. None means the top level.
  void SetParent(Ref<Node> newParent, Keep keep = Keep::World);
  /// True for the node itself, too.
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Ref<Node> Child(int index) const { return children.at(index).get(); }
  /// A copy, so the tree may change while it is walked.
  std::vector<Ref<Node>> Children() const;
  /// For walks that change nothing.
  std::span<const std::unique_ptr<Node>> ChildSpan() const { return children; }
  int SiblingIndex() const;
  /// Clamps the index.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent ? parent->ChildCount() : 0); }

  /// Changes whenever it gets a parent or is switched on or off, even if that is undone at once.
  std::uint32_t ArrivalStamp() const { return arrivalStamp; }

  /// The node at an exact path of child names such as "Frame/Title", active or not.
  Ref<Node> Find(std::string_view path) const;
  /// The first node of that name anywhere below, active or not.
  Ref<Node> FindDescendant(std::string_view descendantName) const;
  /// Whether its path ends in these names, such as "Frame/Title".
  bool PathEndsWith(std::string_view path) const;

  /// Calls `visit` with this node and all below it, parents first. The tree must not change meanwhile.
  template <class Visit>
  void Walk(Inactive inactive, Visit&& visit) {
    visit(*this);
    for (const auto& child : children) {
      if (inactive == Inactive::Include || child->activeSelf) child->Walk(inactive, visit);
    }
  }

  Vector3 LocalPosition() const { return localPosition; }
  void SetLocalPosition(Vector3 position);
  const Quaternion& LocalRotation() const { return localRotation; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 LocalScale() const { return localScale; }
  void SetLocalScale(Vector3 scale);
  /// Local origin, no rotation, scale 1.
  void ResetLocalPose();

  Vector3 Position() const { return LocalToWorld().Translation(); }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& rotation);
  /// The product of the scales up the tree; exact unless a turned node stands under an uneven scale.
  Vector3 WorldScale() const;
  Vector3 Forward() const { return Rotation() * Vector3::Forward; }
  Vector3 Right() const { return Rotation() * Vector3::Right; }
  Vector3 Up() const { return Rotation() * Vector3::Up; }
  /// A zero direction changes nothing.
  void SetForward(Vector3 direction);
  void LookAt(Vector3 point) { SetForward(point - Position()); }

  const Matrix& LocalToWorld() const;
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
  /// Gives 0 along an axis whose scale is 0.
  Vector3 InverseTransformPoint(Vector3 world) const;
  /// Changes whenever `LocalToWorld` may have, so that what is derived from the pose can be kept until then.
  std::uint32_t PoseStamp() const;
  /// While a node carries a watch, the watcher hears when it (or a node above it) first moves after its pose was
  /// read. There is one watcher for all, so that nodes that carry none pay nothing.
  using PoseWatcher = void (*)(const Node& moved);
  static void SetPoseWatcher(PoseWatcher watcher);
  void AddPoseWatch() { ++poseWatches; }
  void RemovePoseWatch() { --poseWatches; }

  /// The rectangle of an interface node; none for others.
  Ref<RectTransform> GetRect() const;

  /// Its creation hook runs inside the call, or on an inactive node at the first activation.
  template <class T>
  Ref<T> AddComponent() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  Ref<Component> AddComponent(const ComponentType& type);

  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetOrAddComponent() {
    const Ref<T> found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }

  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    CollectComponents(found);
    return found;
  }

  /// Searches this node too.
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found = GetComponent<T>();
    for (auto child = children.begin(); !found && child != children.end(); ++child) {
      if (inactive == Inactive::Include || (*child)->activeSelf) found = (*child)->GetComponentInChildren<T>(inactive);
    }
    return found;
  }

  /// Searches this node too.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Walk(inactive, [&found](const Node& node) { node.CollectComponents(found); });
    return found;
  }

  /// Searches this node too, and inactive ones.
  template <class T>
  Ref<T> GetComponentInParent() const {
    const Ref<T> found = GetComponent<T>();
    return found || !parent ? found : parent->GetComponentInParent<T>();
  }

  /// For walks that change nothing.
  std::span<const std::unique_ptr<Component>> ComponentSpan() const { return components; }

 private:
  friend class Component;
  friend class RectTransform;
  friend class TreeBuilder;
  friend class World;

  explicit Node(std::string name);

  template <class T>
  void CollectComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }

  void Attach(std::unique_ptr<Component> component);
  void AdoptChild(std::unique_ptr<Node> child);
  std::unique_ptr<Node> LeaveParent();
  /// Brings `activeInHierarchy` up to date below here, then runs the hooks that are due.
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  void MarkMoved();
  /// Adds to the rectangles counted here and above.
  void CountRects(int change);

  int instanceId;
  std::string name;
  std::string tag;
  int layer = Layer::Default;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool isBeingDestroyed = false;

  Node* parent = nullptr;
  std::uint32_t arrivalStamp = 0;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  RectTransform* rect = nullptr;

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::One;
  mutable Matrix localToWorld;
  mutable bool hasMoved = true;
  mutable std::uint32_t poseStamp = 0;
  std::uint16_t poseWatches = 0;
  /// Interface nodes here and below.
  std::int32_t rectsWithin = 0;
};

}  // namespace engine
