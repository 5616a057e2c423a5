#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/catalog.h"

namespace engine {

/// The downloaded files in the data folder. No name, whatever it holds, leads outside the cache's own folder.
class ContentCache {
 public:
  /// Where the catalog or hash file of that name is kept.
  static std::filesystem::path CatalogFile(std::string_view fileName);

  static bool IsVersionCached(std::string_view bundleName, const Hash128& hash);
  static bool IsAnyVersionCached(std::string_view bundleName);
  /// Any version serves for an invalid hash. A file that no longer matches its hash is deleted, and gives none.
  static std::optional<std::string> ReadBundle(std::string_view bundleName, const Hash128& hash);
  /// Replaces the bundle's other versions. On a full or read-only disk the bundle only stays out of the cache, which is
  /// told on stderr: it has been fetched and checked all the same.
  static void StoreBundle(std::string_view bundleName, std::string_view bytes);
  /// Keeps a catalog or hash file, with the same leniency.
  static void StoreCatalogFile(std::string_view fileName, std::string_view bytes);

  /// Deletes every catalog and bundle.
  static void Clear();
};

}  // namespace engine
