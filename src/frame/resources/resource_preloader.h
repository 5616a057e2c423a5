#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/core/singleton_behaviour.h"
#include "frame/resources/resource_handle.h"

namespace data {
enum class MasterSoundCategory;
enum class MasterSoundUseCase;
}  // namespace data

namespace frame {

/// Keeps what is made many times during play loaded and hidden, to be copied on demand. Each `Preload` of an address
/// needs one `Unload`.
class ResourcePreloader : public SingletonBehaviour<ResourcePreloader> {
 public:
  static constexpr Vector3 HidePosition{10000, 10000, 10000};

  /// Reports inside the call when the address is already preloaded.
  template <Loadable T>
  void Preload(const std::string& filePath, Action<bool> onFinish, ResourceManagedLevel managedLevel) {
    Preload<T>(filePath, nullptr, std::move(onFinish), managedLevel);
  }
  template <Loadable T>
  void Preload(const std::string& filePath, Ref<Node> parent, Action<bool> onFinish,
               ResourceManagedLevel managedLevel) {
    Preload(ResourceType::Of<T>(), filePath, parent, std::move(onFinish), managedLevel);
  }
  /// Also false once its load was released with its whole lifetime level.
  bool IsPreloaded(const std::string& filePath) const;

  /// The asset itself, or for a template a new copy. None unless preloaded as that type.
  template <Loadable T>
  Loaded<T> GetAsset(const std::string& filePath) const {
    if constexpr (std::same_as<T, Node>) {
      return Instantiate(filePath);
    } else {
      return IsPreloaded(filePath) ? cachedResources.at(filePath).handles.front()->Asset<T>() : nullptr;
    }
  }
  /// An active copy, which the caller owns; it starts out at the hiding place. None unless preloaded.
  Ref<Node> Instantiate(const std::string& filePath, Ref<Node> parent = nullptr) const;

  void Unload(const std::string& filePath);
  void LoadCancel(const std::string& filePath);
  void LoadCancelAll();
  /// Whatever the references.
  void ForceUnloadAll();

  Routine PreloadEffectAndSound(int masterEffectId);
  void PreloadEffectAndSound(int masterEffectId, Action<bool> onEffectPreloadFinished,
                             Action<bool> onSoundPreloadFinished);
  /// The sound stays until the sound manager clears its cache.
  void UnloadPreloadedEffectAndSound(int masterEffectId);
  /// `onProgress` takes the percentage at each step but the last.
  Routine PreloadSounds(data::MasterSoundCategory category, data::MasterSoundUseCase useCase,
                        Action<int> onProgress = nullptr);

 private:
  struct ResourceInfo {
    int refCount = 0;
    /// More than one when preloads of the address overlapped in time.
    std::vector<ResourceHandlePtr> handles;
  };

  void Preload(ResourceType type, const std::string& filePath, Ref<Node> parent, Action<bool> onFinish,
               ResourceManagedLevel managedLevel);
  void Keep(const ResourceHandlePtr& handle);

  std::vector<ResourceHandlePtr> preloadingHandles;
  std::map<std::string, ResourceInfo> cachedResources;
};

}  // namespace frame
