#include "frame/resources/storage_providers.h"

#include "engine/assets/content_cache.h"
#include "engine/assets/downloadable_content.h"
#include "engine/core/strings.h"
#include "frame/resources/addressable_initializer.h"

namespace frame {
namespace {

bool IsRemote(const ResourceLocation& location) {
  return location.internalId.starts_with(AddressableInitializer::PlayFabURLPrefix);
}

// TODO: ask the service client whether it is logged in.
bool IsOnline() { return false; }

void Download(const ResourceLocation&, std::string_view, const Async<Resource>& request) {
  // TODO: send the command for the download URL.
  request.Fail("there is no back end");
}

void ReadCachedHash(const ResourceLocation& location, const Async<Resource>& request) {
  const ResourceLocation cached{
      .primaryKey = location.primaryKey,
      .internalId = std::filesystem::absolute(ContentCache::CatalogFile(FileNameOf(location.internalId))),
      .providerId = std::string(TextDataProvider::Id)};
  DownloadableContent::Provide(cached).Then([request](const Async<Resource>& read) {
    const auto text = std::get<std::string>(read.Result());
    request.Succeed(Trim(text).empty() ? PlayFabStorageHashProvider::OfflineHash : text);
  });
}

}  // namespace

void PlayFabStorageAssetBundleProvider::Provide(const ResourceLocation& location, Async<Resource> request) {
  if (IsRemote(location) && IsOnline()) return Download(location, AssetBundleProvider::Id, request);
  AssetBundleProvider::Provide(location, request);
}

void PlayFabStorageHashProvider::Provide(const ResourceLocation& location, Async<Resource> request) {
  if (!IsRemote(location)) return TextDataProvider::Provide(location, request);
  IsOnline() ? Download(location, TextDataProvider::Id, request) : ReadCachedHash(location, request);
}

void PlayFabStorageJsonAssetProvider::Provide(const ResourceLocation& location, Async<Resource> request) {
  if (IsRemote(location) && IsOnline()) return Download(location, JsonAssetProvider::Id, request);
  JsonAssetProvider::Provide(location, request);
}

std::int64_t PlayFabStorageAssetBundleRequestOptions::ComputeSize(const AssetBundleRequestOptions& options) {
  const Hash128 hash = Hash128::Parse(options.hash);
  const bool isCached = hash.IsValid() ? ContentCache::IsVersionCached(options.bundleName, hash)
                                       : ContentCache::IsAnyVersionCached(options.bundleName);
  return isCached ? 0 : options.bundleSize;
}

}  // namespace frame
