/*
 * Keeps a short list of instantiated templates in order of use, on top of the preloads it asked
 * ResourcePreloader for. GetParameterCopy serves a copy or makes one, and drops the least recently
 * used beyond the capacity. Dropping a copy leaves its preload in place, so it can be made again.
 */
#include "frame/sound/sound_cache.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "frame/resources/resource_preloader.h"

namespace frame {

void SoundCache::Preload(const std::string& address, Node& parent, Action<bool> onFinished) {
  // Noted before the load ends, so that Clear also releases a preload still under way. Each call
  // adds an entry, even for the same address.
  preloadedAddresses.push_back(address);
  ResourcePreloader::Instance()->Preload<Node>(address, parent, std::move(onFinished), level);
}

Ref<AudioSource> SoundCache::GetParameterCopy(const std::string& address, Node& parent) {
  if (const auto cached = Find(address); cached != copies.end()) {
    // Splicing moves the entry without invalidating the iterator, so cached can still be read
    // below.
    copies.splice(copies.begin(), copies, cached);
    return cached->source;
  }

  const Ref<Node> made = ResourcePreloader::Instance()->Instantiate(address, parent);
  if (!made) return nullptr;
  const auto source = made->GetComponent<AudioSource>();
  if (!source) {
    made->Destroy();
    return nullptr;
  }
  copies.push_front({address, source});
  if (copies.size() > capacity) Destroy(std::prev(copies.end()));
  return source;
}

void SoundCache::Unload(const std::string& address) {
  const auto preloaded = std::find(preloadedAddresses.begin(), preloadedAddresses.end(), address);
  if (preloaded != preloadedAddresses.end()) preloadedAddresses.erase(preloaded);
  if (const auto cached = Find(address); cached != copies.end()) Destroy(cached);
  ResourcePreloader::Instance()->Unload(address);
}

void SoundCache::Clear() {
  while (!copies.empty()) Destroy(copies.begin());
  for (const auto& address : std::exchange(preloadedAddresses, {})) ResourcePreloader::Instance()->Unload(address);
}

std::list<SoundCache::Copy>::iterator SoundCache::Find(const std::string& address) {
  return std::find_if(copies.begin(), copies.end(), [&address](const Copy& copy) { return copy.address == address; });
}

void SoundCache::Destroy(std::list<Copy>::iterator copy) {
  // The source is empty if its node has already been destroyed elsewhere.
  if (copy->source) copy->source->GetNode().Destroy();
  copies.erase(copy);
}

}  // namespace frame
