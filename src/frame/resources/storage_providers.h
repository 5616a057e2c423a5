#pragma once

#include <cstdint>

#include "engine/assets/providers.h"
#include "frame/vocabulary.h"

namespace frame {

// These turn a "playfab://" location into a URL by asking the back end, and hand that to the standard provider. Before
// login, and after a restart until the download path is set, they serve what the device holds.

class PlayFabStorageAssetBundleProvider final : public AssetBundleProvider {
 public:
  static constexpr std::string_view Id = "PlayFabStorageAssetBundleProvider";
  std::string_view ProviderId() const override { return Id; }
  void Provide(const ResourceLocation& location, Async<Resource> request) override;
};

/// Serves the catalog's hash file.
class PlayFabStorageHashProvider final : public TextDataProvider {
 public:
  static constexpr std::string_view Id = "PlayFabStorageHashProvider";
  /// What it reports offline when no hash file is cached.
  static constexpr const char* OfflineHash = "100";
  std::string_view ProviderId() const override { return Id; }
  void Provide(const ResourceLocation& location, Async<Resource> request) override;
};

/// Serves the catalog. It keeps the standard provider's id, and so takes its place.
class PlayFabStorageJsonAssetProvider final : public JsonAssetProvider {
 public:
  void Provide(const ResourceLocation& location, Async<Resource> request) override;
};

struct PlayFabStorageAssetBundleRequestOptions {
  /// The bytes of a bundle that are still to be downloaded.
  static std::int64_t ComputeSize(const AssetBundleRequestOptions& options);
};

}  // namespace frame
