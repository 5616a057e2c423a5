/*
 * Keeps the node tree under one root and drives its components through the phases of the frame
 * loop. Enlist queues a component for its start hook and for both per-frame lists, and a per-frame
 * hook runs only once the start hook has been called. Schedule adds routines, which are stepped in
 * one of two phases by what they wait for. What is handed to DestroyLater or Bury waits until the
 * Destruction phase or Clear empties both lists.
 */
#include "engine/scene/world.h"

#include "engine/core/frame_loop.h"
#include "engine/core/per_boot.h"
#include "engine/core/time.h"

namespace engine {
namespace {

PerBoot<World> world;

template <class Test>
std::vector<Ref<Node>> FindNodes(Test test) {
  std::vector<Ref<Node>> found;
  for (const auto& top : World::Get().Root().ChildSpan()) {
    if (!top->IsActiveSelf()) continue;
    top->Walk(Inactive::Skip, [&](Node& node) {
      if (test(node)) found.emplace_back(node);
    });
  }
  return found;
}

Ref<Node> First(const std::vector<Ref<Node>>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

}  // namespace

World& World::Get() { return *world; }

World::World()
    : root(new Node("")),
      eachFrame{&Component::EachFrame, &Component::eachFrame},
      afterFrame{&Component::AfterFrame, &Component::afterFrame} {
  root->activeInHierarchy = true;
  FrameLoop::Add(Phase::Start, [this] { RunStartHooks(); });
  FrameLoop::Add(Phase::Update, [this] { RunHooks(eachFrame); });
  FrameLoop::Add(Phase::Routines, [this] { StepRoutines(/*atEndOfFrame=*/false); });
  FrameLoop::Add(Phase::LateUpdate, [this] {
    // What was made during this frame starts before it is first drawn.
    RunStartHooks();
    RunHooks(afterFrame);
  });
  FrameLoop::Add(Phase::EndOfFrame, [this] { StepRoutines(/*atEndOfFrame=*/true); });
  FrameLoop::Add(Phase::Destruction, [this] { DestroyDoomed(); });
}

World::~World() = default;

Ref<Node> World::FindByName(std::string_view name) {
  return First(FindNodes([name](const Node& node) { return node.Name() == name; }));
}

Ref<Node> World::FindWithTag(std::string_view tag) { return First(FindAllWithTag(tag)); }

std::vector<Ref<Node>> World::FindAllWithTag(std::string_view tag) {
  return FindNodes([tag](const Node& node) { return node.Tag() == tag; });
}

int World::NodeCount() const {
  int count = 0;
  root->Walk(Inactive::Include, [&count](const Node&) { ++count; });
  return count - 1;
}

void World::Clear() {
  // Newest first, so that the managers outlast what they made.
  while (root->ChildCount() > 0) root->children.back()->DestroyImmediate();
  routines.clear();
  DestroyDoomed();
}

void World::NoteTreeChange(const Node& near) {
  ++treeStamp;
  bool touchesInterface = near.rectsWithin != 0;
  for (const Node* node = near.parent; node && !touchesInterface; node = node->parent) touchesInterface = node->rect;
  if (!touchesInterface) return;
  ++interfaceStamp;
  // One that is still being built is noted when it is planted.
  if (!near.parent && &near != root.get()) return;
  // With 64 changes kept, the next one only sets the flag, and nothing more is recorded until
  // TakeInterfaceChanges resets it.
  if (interfaceChanges.size() == MostInterfaceChangesKept) {
    hasLostInterfaceChanges = true;
  } else if (!hasLostInterfaceChanges) {
    interfaceChanges.emplace_back(const_cast<Node&>(near));
  }
}

std::optional<std::vector<Ref<Node>>> World::TakeInterfaceChanges() {
  std::vector<Ref<Node>> changes = std::exchange(interfaceChanges, {});
  if (std::exchange(hasLostInterfaceChanges, false)) return std::nullopt;
  return changes;
}

Ref<Node> World::Plant(std::unique_ptr<Node> tree, Ref<Node> parent) {
  const Ref<Node> planted = tree.get();
  (parent ? *parent : *root).AdoptChild(std::move(tree));
  planted->RefreshActivity();
  return planted;
}

void World::Enlist(Component& component) {
  if (!component.isStarted) unstarted.emplace_back(component);
  for (HookList* list : {&eachFrame, &afterFrame}) {
    // Only an unlisted component is added, so enlisting twice does not make a hook run twice a
    // frame.
    if (component.*list->state != Component::FrameHook::Unlisted) continue;
    component.*list->state = Component::FrameHook::Listed;
    list->members.emplace_back(component);
  }
}

void World::Schedule(Component& owner, Routine routine) {
  // Starting with the current frame number holds back the first ordinary step: scheduled in frame
  // 10, it runs in frame 11. A routine that waits for the end of the frame can still step in frame
  // 10.
  routines.push_back({owner, std::move(routine), Time::FrameCount()});
}

// The loops below go by index because hooks add to the lists that are being walked.

void World::RunStartHooks() {
  for (std::size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    // The order of the tests matters: a component that is not running keeps `isStarted` false, so
    // a later Enlist can queue it again, while a duplicate entry finds it true and is skipped.
    if (!component || !component->isRunning || std::exchange(component->isStarted, true)) continue;
    component->RunHook(&Component::WhenStarted);
  }
  unstarted.clear();
}

void World::RunHooks(HookList& list) {
  for (std::size_t i = 0; i < list.members.size(); ++i) {
    Component* component = list.members[i].Get();
    if (component && component->isRunning && component->isStarted) component->RunHook(list.hook);
  }
  std::erase_if(list.members, [&list](const Ref<Component>& member) {
    if (!member) return true;
    Component::FrameHook& state = (*member).*list.state;
    // A stopped component becomes Unlisted, so Enlist can add it again. A state that is neither
    // Listed nor Unlisted is kept, and Enlist passes it over.
    if (!member->isRunning && state == Component::FrameHook::Listed) state = Component::FrameHook::Unlisted;
    return state != Component::FrameHook::Listed;
  });
}

void World::StepRoutines(bool atEndOfFrame) {
  const std::int64_t frame = Time::FrameCount();
  // The count is fixed beforehand, so routines scheduled by a step wait for a later pass.
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    ScheduledRoutine& entry = routines[i];
    if (!entry.owner || entry.routine.WaitsForEndOfFrame() != atEndOfFrame) continue;
    if (std::exchange(entry.lastFrame, frame) == frame && !atEndOfFrame) continue;
    // Steps a copy, because the step may schedule another routine and move the vector's storage,
    // which leaves `entry` dangling.
    entry.owner->StepRoutine(Routine(entry.routine));
  }
  std::erase_if(routines, [](const ScheduledRoutine& entry) { return entry.routine.IsDone(); });
}

void World::DestroyDoomed() {
  while (!doomed.empty() || !graveyard.empty()) {
    // The list is swapped out first, as destroying an object may doom others; the outer loop then
    // picks those up.
    for (const Ref<Tracked>& object : std::exchange(doomed, {})) {
      if (const auto node = object.As<Node>()) node->DestroyImmediate();
      if (const auto component = object.As<Component>()) component->DestroyComponentImmediate();
    }
    std::exchange(graveyard, {}).clear();
  }
}

}  // namespace engine
