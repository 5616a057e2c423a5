#pragma once

#include <list>
#include <string>
#include <vector>

#include "frame/resources/resource_handle.h"

namespace engine {
class AudioSource;
}

namespace frame {

/// What the sound manager holds for one use case: the preloads that it started, and copies of the most recently played
/// templates, from which channels take their clip and settings.
class SoundCache {
 public:
  SoundCache(std::size_t capacity, ResourceManagedLevel level) : capacity(capacity), level(level) {}

  void Preload(const std::string& address, Node& parent, Action<bool> onFinished);
  /// None when the template is not preloaded or has no audio source.
  Ref<AudioSource> GetParameterCopy(const std::string& address, Node& parent);
  void Unload(const std::string& address);
  void Clear();

 private:
  struct Copy {
    std::string address;
    Ref<AudioSource> source;
  };

  std::list<Copy>::iterator Find(const std::string& address);
  void Destroy(std::list<Copy>::iterator copy);

  std::size_t capacity;
  ResourceManagedLevel level;
  std::vector<std::string> preloadedAddresses;
  /// The most recently used first.
  std::list<Copy> copies;
};

}  // namespace frame
