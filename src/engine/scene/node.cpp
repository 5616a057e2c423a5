/*
 * Keeps the scene tree: who owns whom, which nodes are active, and where each stands in the world.
 * A node changes parent when LeaveParent hands over its unique_ptr and AdoptChild takes it in;
 * RefreshActivity then works out what is active and runs the due hooks. World poses are computed
 * on demand: the setters only mark a node and those below it as moved, and the next LocalToWorld
 * recomputes the matrix.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/per_boot.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// An axis divided by 0 gives 0 instead of infinity: (6, 4, 5) by (2, 0, 5) gives (3, 0, 1).
Vector3 DivideOrZero(Vector3 value, Vector3 by) {
  const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
  return {divide(value.x, by.x), divide(value.y, by.y), divide(value.z, by.z)};
}

/// Counted afresh in each boot, so that a boot gives its nodes the same ids whatever the process ran before it.
PerBoot<int> lastInstanceId;

int NextInstanceId() { return ++*lastInstanceId; }

Node::PoseWatcher poseWatcher = nullptr;

}  // namespace

Node::Node(std::string name) : instanceId(NextInstanceId()), name(std::move(name)) {}
Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  return World::Get().Plant(std::unique_ptr<Node>(new Node(std::move(name))), parent);
}

std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::SetLayer(int value) {
  layer = value;
  World::Get().NoteTreeChange(*this);
}

void Node::SetLayerWithChildren(int value) {
  Walk(Inactive::Include, [value](Node& node) { node.SetLayer(value); });
}

void Node::SetActive(bool active) {
  if (activeSelf == active) return;
  activeSelf = active;
  ++arrivalStamp;
  RefreshActivity();
}

// Flags first, hooks second, so the whole subtree is up to date before the first hook runs. Hooks
// may change the tree, so they run from a list of Refs, each tested in case an earlier hook
// destroyed that component.
void Node::RefreshActivity() {
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  World::Get().NoteTreeChange(*this);
  for (const auto& component : affected) {
    if (component) component->RunDueHooks();
  }
}

void Node::SpreadActivity(std::vector<Ref<Component>>& affected) {
  // Without a parent the result is false, so a tree still being built stays inactive until it is
  // planted.
  const bool active = activeSelf && !isBeingDestroyed && parent && parent->activeInHierarchy;
  // Activity below depends on this flag and the nodes' own switches, so an unchanged flag leaves
  // nothing to do further down.
  if (active == activeInHierarchy) return;
  activeInHierarchy = active;
  for (const auto& component : components) affected.emplace_back(component.get());
  for (const auto& child : children) child->SpreadActivity(affected);
}

void Node::Destroy() { World::Get().DestroyLater(*this); }

void Node::DestroyImmediate() {
  if (isBeingDestroyed) return;
  // Set first, so that a hook calling this again returns at once and SpreadActivity switches the
  // subtree off.
  isBeingDestroyed = true;
  RefreshActivity();
  // Every hook runs while the whole tree can still be used, and a hook may rescue a child by moving it away.
  for (const auto& component : GetComponentsInChildren<Component>(Inactive::Include)) {
    if (component && component->GetNode().IsWithin(*this)) component->RunLastHooks();
  }
  // A hook destroyed an ancestor, which took this node along.
  if (!IsAlive()) return;

  Walk(Inactive::Include, [](Node& node) {
    node.isBeingDestroyed = true;
    node.EndLife();
    for (const auto& component : node.components) component->EndLife();
  });
  World::Get().Bury(LeaveParent());
}

// Hides the world's root: a top-level node reports none, just like a node outside the tree. The
// field itself still leads to the root.
Ref<Node> Node::Parent() const { return parent == &World::Get().Root() ? nullptr : parent; }

void Node::SetParent(Ref<Node> newParent, Keep keep) {
  Node& adopter = newParent ? *newParent : World::Get().Root();
  if (&adopter == parent || !IsAlive()) return;
  if (adopter.IsWithin(*this)) throw std::logic_error("cannot put " + Path() + " inside itself");

  // Read while still under the old parent; after LeaveParent these would be measured without it.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();
  adopter.AdoptChild(LeaveParent());
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 under an adopter of world scale 4 gives a local scale of 0.5.
    SetLocalScale(DivideOrZero(scale, adopter.WorldScale()));
  }
  RefreshActivity();
}

void Node::AdoptChild(std::unique_ptr<Node> child) {
  Node& adopted = *children.emplace_back(std::move(child));
  adopted.parent = this;
  ++adopted.arrivalStamp;
  adopted.MarkMoved();
  if (adopted.rect) adopted.rect->Refresh();
  if (adopted.rectsWithin != 0) CountRects(adopted.rectsWithin);
}

void Node::CountRects(int change) {
  for (Node* node = this; node; node = node->parent) node->rectsWithin += change;
}

// Needs a parent. The ancestors lose this subtree's rectangle count but the node keeps its own, so
// that AdoptChild can add the same number elsewhere. The caller becomes the owner.
std::unique_ptr<Node> Node::LeaveParent() {
  World::Get().NoteTreeChange(*this);
  if (rectsWithin != 0) parent->CountRects(-rectsWithin);
  auto& siblings = parent->children;
  const auto place = siblings.begin() + SiblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  parent = nullptr;
  return self;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.emplace_back(child.get());
  return copy;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
  return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  if (from == to) return;
  // Siblings in between shift by one and keep their order: in A B C D, moving A to 2 gives B C A
  // D, and moving D to 1 gives A D B C.
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
  World::Get().NoteTreeChange(*this);
}

// Siblings may share a name, so a failed branch does not end the search: for "Frame/Title", a
// second Frame is tried when the first has no Title.
Ref<Node> Node::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    if (const auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->name == descendantName) return child.get();
    if (const auto found = child->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

// Strips names from the end upwards: for "Frame/Title", the node Title leaves "Frame/", and its
// parent must then match "Frame". The slash test keeps a node Title from matching "SubTitle".
bool Node::PathEndsWith(std::string_view path) const {
  if (!path.ends_with(name)) return false;
  path.remove_suffix(name.size());
  if (path.empty()) return true;
  return path.ends_with('/') && parent && parent->PathEndsWith(path.substr(0, path.size() - 1));
}

void Node::SetLocalPosition(Vector3 position) {
  if (position == localPosition) return;
  localPosition = position;
  if (rect) rect->FollowLocalPosition();
  MarkMoved();
}

void Node::SetLocalRotation(const Quaternion& rotation) {
  if (rotation == localRotation) return;
  localRotation = rotation;
  MarkMoved();
}

void Node::SetLocalScale(Vector3 scale) {
  if (scale == localScale) return;
  localScale = scale;
  MarkMoved();
}

void Node::ResetLocalPose() {
  SetLocalPosition(Vector3::Zero);
  SetLocalRotation(Quaternion::Identity);
  SetLocalScale(Vector3::One);
}

void Node::SetPosition(Vector3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Quaternion Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Node::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Node::SetForward(Vector3 direction) {
  if (direction.Normalized() != Vector3::Zero) SetRotation(Quaternion::LookRotation(direction));
}

// Recomputes only after a move. The recursion cleans the ancestors as well, which keeps the rule
// that MarkMoved relies on. The stamp counts recomputations, not moves: three moves between two
// reads raise it by one.
const Matrix& Node::LocalToWorld() const {
  if (hasMoved) {
    localToWorld = Matrix::Compose(localPosition, localRotation, localScale);
    if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
    hasMoved = false;
    ++poseStamp;
  }
  return localToWorld;
}

// Undoes position, rotation and scale one node at a time from the top down, because a matrix with
// a scale of 0 has no inverse.
Vector3 Node::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  return DivideOrZero(localRotation.Inverse() * (inParent - localPosition), localScale);
}

std::uint32_t Node::PoseStamp() const {
  // Applies a pending move first; otherwise the stamp would still be the old one although the pose
  // had changed.
  LocalToWorld();
  return poseStamp;
}

void Node::SetPoseWatcher(PoseWatcher watcher) { poseWatcher = watcher; }

void Node::MarkMoved() {
  // A node is clean only while its parent is, so all below a marked node are marked already.
  if (std::exchange(hasMoved, true)) return;
  // Only the step from clean to moved gets here, so the watcher hears no more of this node until
  // its pose is read again.
  if (poseWatches != 0 && poseWatcher) poseWatcher(*this);
  for (const auto& child : children) child->MarkMoved();
}

Ref<RectTransform> Node::GetRect() const { return rect; }

Ref<Component> Node::AddComponent(const ComponentType& type) {
  auto component = type.create();
  const Ref<Component> added = component.get();
  Attach(std::move(component));
  return added;
}

// Node and rectangle are set before any due hook runs, since hooks may use them. A node whose life
// is over still owns the component, but ends its life at once.
void Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  attached.node = this;
  if (auto* added = dynamic_cast<RectTransform*>(&attached)) {
    rect = added;
    CountRects(1);
    rect->Refresh();
  }
  if (!IsAlive()) return attached.EndLife();
  World::Get().NoteTreeChange(*this);
  attached.RunDueHooks();
}

}  // namespace engine
