#pragma once

#include <memory>
#include <string>

#include "engine/assets/async.h"
#include "engine/core/asset_type.h"
#include "engine/scene/template.h"

namespace engine {

// Loads by address, of built-in and downloadable assets alike. An address that leads nowhere is a failure.

Async<std::shared_ptr<void>> LoadAsync(const AssetType& type, std::string address);

/// `const auto atlas = co_await LoadAsync<SpriteAtlas>("Atlas/UICommon");` gives null when there is none.
template <IsAsset T>
Async<std::shared_ptr<T>> LoadAsync(std::string address) {
  const auto untyped = LoadAsync(AssetTypeOf<T>, std::move(address));
  const auto load = Async<std::shared_ptr<T>>::Begin();
  load.SetProgress([untyped] { return untyped.Progress(); });
  untyped.Then([load](const Async<std::shared_ptr<void>>& done) {
    done.IsFailed() ? load.Fail(done.Error()) : load.Succeed(std::static_pointer_cast<T>(done.Result()));
  });
  return load;
}

/// A live copy of a template, which keeps its local pose. It fails when the parent is destroyed meanwhile.
Async<Ref<Node>> InstantiateAsync(std::string address, Ref<Node> parent = nullptr);

/// A handle to a scene that was loaded beside the others. All of it is harmless on an empty or unloaded one.
class Scene {
 public:
  static Async<Scene> Load(std::string address, bool activateOnLoad);
  /// Destroys the scene, activated or not. A load that is still running fails.
  static Async<> Unload(const Async<Scene>& load);

  /// The root of the scene that gives the lighting, if any.
  static Ref<Node> ActiveRoot();
  void MakeActive() const;

  /// False for the result of a failed load, and once unloaded.
  explicit operator bool() const;
  bool operator==(const Scene&) const = default;
  /// Brings the nodes of a scene that was loaded without activation into the world.
  Async<> Activate() const;
  /// None until it is activated.
  Ref<Node> Root() const;

 private:
  struct State;

  static Routine Read(Async<Scene> load, std::string address, bool activateOnLoad);
  void Plant() const;

  std::shared_ptr<State> state;
};

}  // namespace engine
