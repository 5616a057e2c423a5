/*
 * Serves content whose internal id carries the PlayFab prefix, and leaves other locations to the
 * standard providers. Online, `Download` asks the back end for a web address and hands a changed
 * copy of the location to the standard provider for that kind of content. Offline, bundles and
 * JSON go to their base provider unchanged, while a hash is read from the cached catalog file.
 * `ComputeSize` stands apart and tells how much of a bundle is still to be downloaded.
 */
#include "frame/resources/storage_providers.h"

#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/service_commands.h"
#include "engine/assets/content_cache.h"
#include "engine/assets/downloadable_content.h"
#include "engine/assets/http.h"
#include "engine/core/strings.h"
#include "frame/resources/addressable_initializer.h"

namespace frame {
namespace {

bool IsRemote(const ResourceLocation& location) {
  return location.internalId.starts_with(AddressableInitializer::PlayFabURLPrefix);
}

// A restart counts as offline even while the player is logged in.
bool IsOnline() { return platform::PlayFabClientAPI::IsClientLoggedIn() && !AddressableInitializer::IsRestart(); }

/// Asks the back end for the location's URL, and has a standard provider fetch that.
void Download(const ResourceLocation& location, std::string_view providerId, const Async<Resource>& request) {
  // Captures by copy, because the reply may arrive after `Download` has returned and the caller's
  // location is gone.
  const auto onResponse = [=](const backend::PlayFabGetContentDownloadUrlResponse& reply) {
    // After an error the command queue calls again with the answer to its retry.
    if (!reply.IsSuccess() || request.HasOutcome()) return;
    ResourceLocation resolved = location;
    resolved.internalId = reply.response.value().URL;
    // Naming the standard provider keeps `Provide` from coming back to this one.
    resolved.providerId = providerId;
    // Anything else would be read as a path on this device.
    if (!IsWebUrl(resolved.internalId)) return request.Fail(location.primaryKey + ": the back end gave no web address");
    // The original request takes its outcome from this second load.
    request.Follow(DownloadableContent::Provide(resolved));
  };
  backend::SendCommand<backend::PlayFabGetContentDownloadUrlCommand>(
      AddressableInitializer::StorageKey(location.internalId), /*useCDN=*/true, onResponse);
}

void ReadCachedHash(const ResourceLocation& location, const Async<Resource>& request) {
  const ResourceLocation cached{
      .primaryKey = location.primaryKey,
      .internalId = std::filesystem::absolute(ContentCache::CatalogFile(FileNameOf(location.internalId))),
      .providerId = std::string(TextDataProvider::Id)};
  DownloadableContent::Provide(cached).Then([request](const Async<Resource>& read) {
    const auto text = std::get<std::string>(read.Result());
    // Text of nothing but whitespace gives `OfflineHash`. `Trim` serves the test alone, so any
    // other text is passed on as it was read.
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

// A bundle counts whole or not at all: one of 500 bytes gives 0 when cached and 500 otherwise.
// With a valid hash only that very version counts as cached; without one, any version of the
// bundle does.
std::int64_t PlayFabStorageAssetBundleRequestOptions::ComputeSize(const AssetBundleRequestOptions& options) {
  const Hash128 hash = Hash128::Parse(options.hash);
  const bool isCached = hash.IsValid() ? ContentCache::IsVersionCached(options.bundleName, hash)
                                       : ContentCache::IsAnyVersionCached(options.bundleName);
  return isCached ? 0 : options.bundleSize;
}

}  // namespace frame
