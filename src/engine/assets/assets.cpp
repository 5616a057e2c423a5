#include "engine/assets/assets.h"

#include <malloc.h>

#include <fmt/format.h>

#include <functional>
#include <unordered_map>

#include "engine/core/per_boot.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

struct Library {
  void Index(const Pack& pack) {
    for (const Pack::Entry& entry : pack.Entries()) entries[AssetKey(entry.kind, entry.address)] = &entry;
  }

  void ForgetDecoded(const Pack& pack) {
    for (const Pack::Entry& entry : pack.Entries()) decoded.erase(AssetKey(entry.kind, entry.address));
  }

  std::vector<std::shared_ptr<const Pack>> packs;
  std::unordered_map<std::string, const Pack::Entry*> entries;
  std::unordered_map<std::string, std::shared_ptr<void>> decoded;
};

PerBoot<Library> library;

}  // namespace

void Assets::Mount(std::shared_ptr<const Pack> pack) {
  library->ForgetDecoded(*pack);
  library->Index(*pack);
  library->packs.push_back(std::move(pack));
}

void Assets::Unmount(const std::shared_ptr<const Pack>& pack) {
  library->ForgetDecoded(*pack);
  library->entries.clear();
  std::erase(library->packs, pack);
  for (const auto& remaining : library->packs) library->Index(*remaining);
}

std::shared_ptr<void> Assets::Find(const AssetType& type, std::string_view address) {
  const std::string key = AssetKey(type.kind, address);
  if (const auto known = library->decoded.find(key); known != library->decoded.end()) return known->second;
  const auto entry = library->entries.find(key);
  if (entry == library->entries.end()) return nullptr;
  auto asset = type.decode(entry->second->address, entry->second->bytes);
  for (const auto& pack : library->packs) {
    const auto all = pack->Entries();
    const std::less<const Pack::Entry*> before;
    if (!before(entry->second, all.data()) && before(entry->second, all.data() + all.size())) {
      pack->LetGo(*entry->second);
    }
  }
  return library->decoded[key] = std::move(asset);
}

bool Assets::Exists(std::string_view kind, std::string_view address) {
  return library->entries.contains(AssetKey(kind, address));
}

void Assets::UnloadUnused() {
  // Freeing one asset can let go of others.
  while (std::erase_if(library->decoded, [](const auto& entry) { return entry.second.use_count() <= 1; }) > 0) {
  }
  // The allocator keeps the pages that a scene let go of, and over a long session the pages that each scene left
  // free among those that the next one took: handed back here, between scenes, they are not held for the hour.
  malloc_trim(0);
}

int Assets::DecodedCount() { return static_cast<int>(library->decoded.size()); }

void Assets::ThrowMissing(std::string_view kind, std::string_view address) {
  throw std::runtime_error(fmt::format("there is no {} \"{}\"", kind, address));
}

std::string AssetKey(std::string_view kind, std::string_view address) {
  return fmt::format("{}:{}", kind, ToLower(address));
}

}  // namespace engine
