#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/catalog.h"
#include "engine/core/crypto.h"
#include "engine/core/pack.h"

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

/// A bundle on its way into the cache. Its bytes go to a file beside its versions as they come, and are hashed on the
/// way, so that no whole download waits in memory. When the disk will not take them, they go on in memory, within the
/// size that the catalog gives: the bundle can still be used, and is only not kept, which is told on stderr.
class BundleDownload {
 public:
  /// Sizes above this are refused before anything is fetched.
  static constexpr std::int64_t MaxBytes = 64 << 20;

  explicit BundleDownload(std::string_view bundleName);
  BundleDownload(const BundleDownload&) = delete;
  /// Deletes what has not been finished.
  ~BundleDownload();

  void Append(std::string_view bytes);
  /// Throws `std::runtime_error` with the reason when the bytes are not the bundle that the catalog describes, or
  /// not a pack. Otherwise the bytes become that version in the cache, in place of the others.
  std::shared_ptr<const Pack> Finish(const AssetBundleRequestOptions& options);

 private:
  void KeepInMemory(std::string_view reason);

  std::string bundleName;
  std::filesystem::path incoming;
  int file = -1;
  std::int64_t onDisk = 0;
  std::optional<std::string> inMemory;
  std::int64_t size = 0;
  Sha256Stream hash;
};

}  // namespace engine
