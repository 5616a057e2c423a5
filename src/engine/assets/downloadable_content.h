#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/providers.h"

namespace engine {

/// The catalog of downloadable content, the providers that fetch it, and the bundles that are mounted.
/// `ContentCache` has the files, and `loads.h` the loads by address.
class DownloadableContent {
 public:
  /// Chosen ahead of the standard providers.
  static void AddProvider(std::shared_ptr<ResourceProvider> provider);
  static int AddedProviderCount();
  static Async<Resource> Provide(const ResourceLocation& location);

  /// Starts afresh from the cached catalog, if there is a whole one. Needs no network.
  static Async<> Initialize();
  /// Fails the open requests, unmounts the bundles and forgets the catalog.
  static void Reset();

  /// Gives the keys of the catalogs whose published hash differs from the one in use.
  static Async<std::vector<std::string>> CheckForCatalogUpdates();
  /// Fetches the catalog that the last check found. After a failure the old one stays in use and in the cache.
  static Async<> UpdateCatalogs();

  /// A downloadable address with its bundles as dependencies; none for a built-in or unknown one.
  static std::optional<ResourceLocation> Locate(std::string_view address);
  /// Mounts the bundles that the address needs. Those that failed are tried again by the next call.
  static Async<> MountDependencies(std::string_view address);

  /// For tests and tools: makes all bundles as good as built in, straight from the compiled content's folder.
  static void MountLocalBundles(const std::filesystem::path& contentFolder);
};

}  // namespace engine
