/*
 * Registers the storage providers, starts the resource manager and keeps the path that turns a
 * remote location into a storage key. The path and the restart flag are one shared value that is
 * replaced as a whole, so setting one puts the other back to its default.
 */
#include "frame/resources/addressable_initializer.h"

#include "engine/assets/downloadable_content.h"
#include "engine/core/per_boot.h"
#include "engine/core/strings.h"
#include "frame/resources/storage_providers.h"

namespace frame {
namespace {

struct DownloadPath {
  bool isRestart = false;
  std::string customPath;
};

PerBoot<DownloadPath> path;

}  // namespace

void AddressableInitializer::Init(bool isRestart, Action<> endCallback) {
  // The providers stay registered through a restart, and adding them again would leave duplicates.
  if (!isRestart) {
    DownloadableContent::AddProvider(std::make_shared<PlayFabStorageHashProvider>());
    DownloadableContent::AddProvider(std::make_shared<PlayFabStorageAssetBundleProvider>());
    DownloadableContent::AddProvider(std::make_shared<PlayFabStorageJsonAssetProvider>());
  }
  ResourceManager::Instance()->Init(std::move(endCallback));
}

// Also empties the custom path.
void AddressableInitializer::Reset() { *path = {.isRestart = true}; }

// Version "1.2.3" becomes "/1-2-3", and the restart flag is cleared with the same assignment.
void AddressableInitializer::SetDownloadingCustomPath(std::string_view assetPath) {
  *path = {.customPath = "/" + ReplaceAll(assetPath, ".", "-")};
}

void AddressableInitializer::UpdateCatalog(Action<CatalogCheck> beginCheckingCallback,
                                           Action<CatalogUpdate> beginUpdatingCallback, Action<bool> endCallback) {
  ResourceManager::Instance()->UpdateAddressableCatalog(std::move(beginCheckingCallback),
                                                        std::move(beginUpdatingCallback), std::move(endCallback));
}

bool AddressableInitializer::IsRestart() { return path->isRestart; }
const std::string& AddressableInitializer::CustomPath() { return path->customPath; }

std::string AddressableInitializer::StorageKey(std::string_view internalId) {
  return ReplaceAll(ReplaceAll(internalId, PlayFabURLPrefix, ""), PlaceHolder, CustomPath());
}

}  // namespace frame
