/*
 * Turns addresses into assets, copies of templates and scenes without blocking the caller. Each
 * loader begins an Async handle, gives it to a routine through Drive and returns it; the routine
 * waits in AwaitMounted for the packs it needs and then sets the result. A throw in a routine
 * stands for a failed load. Copies of a Scene share one State, so unloading through one shows in
 * the others.
 */
#include "engine/assets/loads.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/downloadable_content.h"
#include "engine/core/per_boot.h"

namespace engine {
namespace {

PerBoot<Ref<Node>> activeSceneRoot;

/// Waits until the address can be read from the mounted packs.
Routine AwaitMounted(AsyncBase load, std::string_view kind, std::string address) {
  // An address that is neither present nor downloadable skips the mounting and meets the throw
  // below.
  if (!Assets::Exists(kind, address) && DownloadableContent::Locate(address)) {
    const auto bundles = DownloadableContent::MountDependencies(address);
    load.SetProgress([bundles] { return bundles.Progress(); });
    co_await bundles;
    // A failed mount ends here with its own reason, not with the vaguer "there is no" below.
    bundles.ResultOrThrow();
  }
  // Asked again, as the mounted packs may still hold nothing of this kind at the address.
  if (!Assets::Exists(kind, address)) throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, address));
}

// The parameters are values, since a coroutine can outlive its caller's arguments.
Routine ReadAsset(Async<std::shared_ptr<void>> load, AssetType type, std::string address) {
  co_await AwaitMounted(load, type.kind, address);
  load.Succeed(Assets::Find(type, address));
}

Routine ReadInstance(Async<Ref<Node>> load, std::string address, Ref<Node> parent) {
  co_await AwaitMounted(load, Template::AssetKind, address);
  // An empty Ref asks for no parent. One that is false yet differs from the empty one had a node
  // that is gone, which can happen during the wait above.
  if (!parent && parent != Ref<Node>()) throw std::runtime_error("its parent is gone");
  load.Succeed(Assets::Get<Template>(address)->Instantiate(parent));
}

Routine Do(Async<> work, Action<> action) {
  action();
  work.Succeed();
  co_return;
}

Async<> DoNextFrame(Action<> action) {
  const auto work = Async<>::Begin();
  work.Drive(Do(work, std::move(action)));
  return work;
}

}  // namespace

Async<std::shared_ptr<void>> LoadAsync(const AssetType& type, std::string address) {
  const auto load = Async<std::shared_ptr<void>>::Begin();
  load.Drive(ReadAsset(load, type, std::move(address)));
  return load;
}

Async<Ref<Node>> InstantiateAsync(std::string address, Ref<Node> parent) {
  const auto load = Async<Ref<Node>>::Begin();
  load.Drive(ReadInstance(load, std::move(address), parent));
  return load;
}

struct Scene::State {
  /// Null once unloaded.
  std::shared_ptr<const Template> source;
  Ref<Node> root;
};

Async<Scene> Scene::Load(std::string address, bool activateOnLoad) {
  const auto load = Async<Scene>::Begin();
  load.Drive(Read(load, std::move(address), activateOnLoad));
  return load;
}

Routine Scene::Read(Async<Scene> load, std::string address, bool activateOnLoad) {
  co_await AwaitMounted(load, Template::AssetKind, address);
  Scene scene;
  scene.state = std::make_shared<State>(State{Assets::Get<Template>(address)});
  // Planted before the load succeeds, so that whoever awaits it finds the root in place.
  if (activateOnLoad) scene.Plant();
  load.Succeed(scene);
}

Async<> Scene::Unload(const Async<Scene>& load) {
  if (load.IsValid()) load.Fail("it was unloaded");
  return DoNextFrame([load] {
    const Scene scene = load.Result();
    if (!scene) return;
    // Cleared first, which turns every copy of the handle false and keeps a later Plant from
    // bringing the nodes back.
    scene.state->source = nullptr;
    if (const auto root = scene.Root()) root->DestroyImmediate();
  });
}

Ref<Node> Scene::ActiveRoot() { return *activeSceneRoot; }

void Scene::MakeActive() const {
  // A scene without a root leaves the former active root as it is.
  if (Root()) *activeSceneRoot = Root();
}

Scene::operator bool() const { return state && state->source; }

Async<> Scene::Activate() const {
  return DoNextFrame([scene = *this] { scene.Plant(); });
}

Ref<Node> Scene::Root() const { return state ? state->root : nullptr; }

void Scene::Plant() const {
  // A second activation keeps the root that is already there.
  if (*this && !state->root) state->root = state->source->Instantiate();
}

}  // namespace engine
