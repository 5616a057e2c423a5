/*
 * Takes downloadable content from the cached catalog through check and update to mounted bundles.
 * Each stage is a routine that settles a handle, and whatever it throws becomes the failure of
 * that handle. The stages share one state with the open requests, the catalog and the mounts.
 * Putting another catalog in use ends the mounts of the old one, so they are begun anew on demand.
 * An update has to follow a check, because it accepts only a catalog that matches the hash which
 * the check read.
 */
#include "engine/assets/downloadable_content.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/content_cache.h"
#include "engine/core/files.h"
#include "engine/core/per_boot.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

using Bundle = std::shared_ptr<const Pack>;

struct ContentState {
  std::vector<std::shared_ptr<ResourceProvider>> addedProviders;
  std::vector<AsyncBase> openRequests;
  ContentCatalog catalog;
  /// What the last check read from the hash file.
  std::string publishedHash;
  /// Mounted or on their way, by name.
  std::map<std::string, Async<Bundle>> bundles;
  // What a change of catalog has to unmount. Local bundles are not entered, so they stay mounted.
  std::vector<Bundle> mounted;
  bool isLocal = false;
};

PerBoot<ContentState> content;

std::shared_ptr<const ContentSettings> Settings() { return Assets::Get<ContentSettings>(ContentSettings::Address); }

std::filesystem::path CachedFile(const ResourceLocation& location) {
  return ContentCache::CatalogFile(FileNameOf(location.internalId));
}

std::shared_ptr<ResourceProvider> FindProvider(std::string_view id) {
  for (const auto& provider : content->addedProviders) {
    if (provider->ProviderId() == id) return provider;
  }
  if (id == TextDataProvider::Id) return std::make_shared<TextDataProvider>();
  if (id == JsonAssetProvider::Id) return std::make_shared<JsonAssetProvider>();
  if (id == AssetBundleProvider::Id) return std::make_shared<AssetBundleProvider>();
  throw std::runtime_error(fmt::format("there is no provider \"{}\"", id));
}

/// Work that a reset abandons.
template <class T>
Async<T> BeginRequest() {
  // Settled requests are dropped here, or the list would grow with every fetch.
  std::erase_if(content->openRequests, [](const AsyncBase& request) { return request.HasOutcome(); });
  const auto request = Async<T>::Begin();
  content->openRequests.push_back(request);
  return request;
}

/// Begins the fetch that `work` consists of, and shows its progress there.
Async<Resource> ProvideFor(const AsyncBase& work, const ResourceLocation& location) {
  const auto request = DownloadableContent::Provide(location);
  work.SetProgress([request] { return request.Progress(); });
  return request;
}

void UseCatalog(ContentCatalog catalog) {
  // Mounts that are done keep their outcome. Those on their way fail, and their routines are not
  // stepped again, so no bundle of the old catalog is mounted late.
  for (const auto& entry : std::exchange(content->bundles, {})) entry.second.Fail("the catalog has changed");
  for (const Bundle& bundle : std::exchange(content->mounted, {})) Assets::Unmount(bundle);
  content->catalog = std::move(catalog);
}

Routine ReadCachedCatalog(Async<> start) {
  const auto text = ReadFile(CachedFile(Settings()->catalog));
  const auto hash = ReadFile(CachedFile(Settings()->catalogHash));
  // A missing or mismatched pair is no failure: the start succeeds with the empty catalog that the
  // reset left.
  if (text && hash && Hash128::Of(*text) == Hash128::Parse(*hash)) UseCatalog(ContentCatalog::Parse(*text));
  start.Succeed();
  // Makes this a coroutine, as it never waits for anything.
  co_return;
}

Routine CheckCatalog(Async<std::vector<std::string>> check) {
  const auto hashFile = ProvideFor(check, Settings()->catalogHash);
  co_await hashFile;
  // If the fetch failed, this throws before the hash of an earlier check is overwritten.
  content->publishedHash = std::get<std::string>(hashFile.ResultOrThrow());
  const bool isCurrent = Hash128::Parse(content->publishedHash) == Hash128::Of(content->catalog.sourceText);
  check.Succeed(isCurrent ? std::vector<std::string>() : std::vector{Settings()->catalog.primaryKey});
}

Routine UpdateCatalog(Async<> update) {
  const auto catalogFile = ProvideFor(update, Settings()->catalog);
  co_await catalogFile;
  auto catalog = std::get<ContentCatalog>(catalogFile.ResultOrThrow());
  const Hash128 hash = Hash128::Of(catalog.sourceText);
  // Comes before anything is stored or replaced. Without an earlier check the published hash is
  // invalid, and this throws as well.
  if (hash != Hash128::Parse(content->publishedHash)) throw std::runtime_error("the catalog does not match its hash");
  // Should only one of the two be kept, they no longer match, and the cache is not used.
  ContentCache::StoreCatalogFile(FileNameOf(Settings()->catalog.internalId), catalog.sourceText);
  ContentCache::StoreCatalogFile(FileNameOf(Settings()->catalogHash.internalId), hash.Text());
  UseCatalog(std::move(catalog));
  update.Succeed();
}

Routine MountBundle(Async<Bundle> mount, ResourceLocation location) {
  const auto bundleFile = ProvideFor(mount, location);
  co_await bundleFile;
  const Bundle bundle = std::get<Bundle>(bundleFile.ResultOrThrow());
  Assets::Mount(bundle);
  content->mounted.push_back(bundle);
  mount.Succeed(bundle);
}

Async<Bundle> NeedBundle(const ResourceLocation& location) {
  Async<Bundle>& mount = content->bundles[location.data->bundleName];
  // A new name gives a handle without work. One that is open or done is shared, so addresses that
  // need the same bundle cause a single fetch.
  if (!mount.IsValid() || mount.IsFailed()) {
    mount = BeginRequest<Bundle>();
    mount.Drive(MountBundle(mount, location));
  }
  return mount;
}

struct NeededBundle {
  Async<Bundle> mount;
  float size;
};

// Weighs each bundle by its size: one of 30 bytes that is done and one of 10 at half give (30 + 5)
// / 40 = 0.875.
float ProgressOf(const std::vector<NeededBundle>& bundles) {
  float done = 0, total = 0;
  for (const auto& [mount, size] : bundles) {
    done += mount.Progress() * size;
    total += size;
  }
  return total > 0 ? done / total : 0;
}

Routine AwaitBundles(Async<> all, std::vector<NeededBundle> bundles) {
  for (const NeededBundle& bundle : bundles) co_await bundle.mount;
  // Checked only after all have ended, so one failure does not hide bundles still on their way;
  // the first in order gives the reason.
  for (const NeededBundle& bundle : bundles) bundle.mount.ResultOrThrow();
  all.Succeed();
}

}  // namespace

void DownloadableContent::AddProvider(std::shared_ptr<ResourceProvider> provider) {
  content->addedProviders.push_back(std::move(provider));
}

int DownloadableContent::AddedProviderCount() { return static_cast<int>(content->addedProviders.size()); }

Async<Resource> DownloadableContent::Provide(const ResourceLocation& location) {
  const auto request = BeginRequest<Resource>();
  try {
    FindProvider(location.providerId)->Provide(location, request);
  } catch (const std::exception& error) {
    request.Fail(error.what());
  }
  return request;
}

Async<> DownloadableContent::Initialize() {
  // Has to come first, or it would fail the request begun below.
  Reset();
  const auto start = BeginRequest<std::monostate>();
  start.Drive(ReadCachedCatalog(start));
  return start;
}

void DownloadableContent::Reset() {
  for (const AsyncBase& request : std::exchange(content->openRequests, {})) request.Fail("abandoned by a restart");
  UseCatalog({});
}

Async<std::vector<std::string>> DownloadableContent::CheckForCatalogUpdates() {
  const auto check = BeginRequest<std::vector<std::string>>();
  check.Drive(CheckCatalog(check));
  return check;
}

Async<> DownloadableContent::UpdateCatalogs() {
  const auto update = BeginRequest<std::monostate>();
  update.Drive(UpdateCatalog(update));
  return update;
}

std::optional<ResourceLocation> DownloadableContent::Locate(std::string_view address) {
  if (content->isLocal || std::ranges::count(content->catalog.addresses, ToLower(address)) == 0) return std::nullopt;
  return ResourceLocation{.primaryKey = std::string(address), .dependencies = content->catalog.bundles};
}

Async<> DownloadableContent::MountDependencies(std::string_view address) {
  std::vector<NeededBundle> bundles;
  if (const auto location = Locate(address)) {
    for (const ResourceLocation& bundle : location->dependencies) {
      // `data` is there, because parsing refuses a catalog with a bundle that lacks it.
      bundles.push_back({NeedBundle(bundle), static_cast<float>(bundle.data->bundleSize)});
    }
  }
  const auto all = Async<>::Begin();
  // Copies the list, so this has to precede the move below.
  all.SetProgress([bundles] { return ProgressOf(bundles); });
  all.Drive(AwaitBundles(all, std::move(bundles)));
  return all;
}

void DownloadableContent::MountLocalBundles(const std::filesystem::path& contentFolder) {
  // Only the first call mounts. From then on `Locate` finds nothing, and addresses need no
  // download.
  if (std::exchange(content->isLocal, true)) return;
  const std::filesystem::path folder = contentFolder / Settings()->localFolder;
  const auto catalog = ContentCatalog::Parse(ReadFile(folder / FileNameOf(Settings()->catalog.internalId)).value());
  for (const auto& bundle : catalog.bundles) Assets::Mount(Pack::Open(folder / FileNameOf(bundle.internalId)));
}

}  // namespace engine
