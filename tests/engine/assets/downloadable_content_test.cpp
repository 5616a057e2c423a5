/*
 * Runs the whole path of downloaded content against a local web server: the hash tells whether the
 * catalog is new, the catalog names the bundle with its hash and size, and the bundle yields the
 * template. Publish writes these three files to the site folder, Start boots the engine with
 * settings that point at them, and UpdateAndLoad walks the path and returns a name or an error as
 * text. Tests damage, slow down or misdeclare one link, then look at that text, the files in the
 * data folder and the count of requests. The cache on disk outlives Start, which is how a restart
 * is told from a first run.
 */
#include "engine/assets/downloadable_content.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/assets/content_cache.h"
#include "engine/assets/http.h"
#include "engine/assets/loads.h"
#include "engine/core/field_values.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "support/drip.h"
#include "support/engine_test.h"
#include "support/packs.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Publishes one bundle, which holds the template "Remote/Chest", on a web server of its own.
class Downloads : public test::EngineTest {
 protected:
  Downloads() {
    // Half of the file at once, then the rest a byte at a time.
    server.Get("/drip/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      ++requests;
      const auto bytes = ReadFile(site.Path() / request.matches[1].str()).value();
      drip.Serve(response, bytes, bytes.size() / 2);
    });
    // This pattern also matches "/drip/...", and the server takes the first route that fits, so
    // the slow route has to be registered before it.
    server.Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
      ++requests;
      const auto bytes = ReadFile(site.Path() / request.matches[1].str());
      bytes ? response.set_content(*bytes, "application/octet-stream") : void(response.status = 404);
    });
    // The port is known as soon as it is bound, and Publish and Start below need it, as At writes
    // it into each address.
    port = server.bind_to_any_port("127.0.0.1");
    listener = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    Publish("Chest");
    Start();
  }
  ~Downloads() override {
    // The drip goes first: the server waits for its open replies when it ends, and one that still
    // trickles would hold it up.
    drip.Stop();
    server.stop();
  }

  // Tests that need just the address pass an empty provider and take internalId.
  ResourceLocation At(const std::string& file, std::string_view provider) const {
    return {file, fmt::format("http://127.0.0.1:{}/{}", port, file), std::string(provider)};
  }

  /// With a catalog that may be wrong about the bundle, and a bundle that may be had only slowly.
  void Publish(std::string_view chestName, void (*misdeclare)(AssetBundleRequestOptions&) = nullptr,
               std::string_view bundleFile = "bundle") {
    const std::string chest = fmt::format(R"({{"name": "{}"}})", chestName);
    const std::string bundle = Pack::Encode({{{Template::AssetKind, "Remote/Chest", chest}}});
    ContentCatalog catalog{.bundles = {At(std::string(bundleFile), AssetBundleProvider::Id)},
                           .addresses = {"remote/chest"}};
    // The true hash and size of the bundle. Misdeclare may then change them, before the catalog is
    // written and hashed, so the catalog still matches its own hash and only its word about the
    // bundle is wrong.
    catalog.bundles[0].data = {Hash128::Of(bundle).Text(), "props", std::ssize(bundle)};
    if (misdeclare) misdeclare(*catalog.bundles[0].data);
    // The file has this name whatever bundleFile says. "drip/bundle" only changes the address in
    // the catalog, so that the same bytes come by the slow route.
    ReplaceFile(site.Path() / "bundle", bundle);
    ReplaceFile(site.Path() / "catalog", ToJsonText(catalog));
    ReplaceFile(site.Path() / "hash", Hash128::Of(ToJsonText(catalog)).Text());
  }

  void Start() {
    Reboot(Bundles::ToBeDownloaded);
    const ContentSettings settings{At("catalog", JsonAssetProvider::Id), At("hash", TextDataProvider::Id)};
    test::MountAssets({{ContentSettings::AssetKind, ContentSettings::Address, ToJsonText(settings)}});
    Finish(DownloadableContent::Initialize());
  }

  template <class T>
  Async<T> Finish(Async<T> work) {
    // Also checks that work is never done at once, so a caller can rely on its result coming in a
    // later frame. Pass only work that was just started.
    EXPECT_FALSE(work.IsDone());
    EXPECT_TRUE(RunUntil([&] { return work.IsDone(); }));
    return work;
  }

  /// Updates the catalog if need be and loads the chest. Gives its name, or what went wrong.
  std::string UpdateAndLoad() {
    const auto check = Finish(DownloadableContent::CheckForCatalogUpdates());
    if (check.IsFailed()) return check.Error();
    // An empty result means that the catalog at hand is current, so the update is skipped and only
    // the hash has been fetched.
    if (!check.Result().empty()) {
      if (const auto update = Finish(DownloadableContent::UpdateCatalogs()); update.IsFailed()) return update.Error();
    }
    return Load();
  }

  std::string Load() {
    const auto load = Finish(InstantiateAsync("Remote/Chest"));
    return load.IsFailed() ? load.Error() : load.Result()->Name();
  }

  std::vector<fs::path> CachedFiles() const {
    std::vector<fs::path> files;
    // Searches the whole data folder rather than the cache's own paths, so a leftover partial file
    // is counted too.
    for (const auto& entry : fs::recursive_directory_iterator(dataFolder.Path())) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
  }

  test::TempFolder site;
  test::Drip drip;
  // Atomic because the server's threads count while the test reads and resets it.
  std::atomic<int> requests = 0;
  httplib::Server server;
  int port = 0;
  // Declared last, so it is destroyed and joined first, while the server, the drip and the folder
  // that its handlers use still exist.
  std::jthread listener;
};

TEST_F(Downloads, ABundleComesOnceAndThenLoadsWithTheServerGone) {
  EXPECT_THAT(Load(), HasSubstr("there is no template"));
  EXPECT_EQ(UpdateAndLoad(), "Chest");
  Start();
  requests = 0;
  EXPECT_EQ(UpdateAndLoad(), "Chest");
  EXPECT_EQ(requests, 1) << "only the hash is asked for";

  // With the server gone the check fails, yet the load works from the catalog and the bundle that
  // were cached before.
  server.stop();
  Start();
  EXPECT_TRUE(Finish(DownloadableContent::CheckForCatalogUpdates()).IsFailed());
  EXPECT_EQ(Load(), "Chest");
}

TEST_F(Downloads, ANewVersionReplacesTheOld) {
  UpdateAndLoad();
  const auto fileCount = CachedFiles().size();
  Publish("GoldenChest");
  EXPECT_EQ(UpdateAndLoad(), "GoldenChest");
  // An equal count shows that the old bundle was removed when the new one was stored.
  EXPECT_EQ(CachedFiles().size(), fileCount);
}

TEST_F(Downloads, ABadFileFailsWithAReasonIsNotCachedAndCanBeFetchedAgain) {
  const auto cut = [](const fs::path& file) { fs::resize_file(file, 20); };
  const auto remove = [](const fs::path& file) { fs::remove(file); };
  const auto grow = [](const fs::path& file) { ReplaceFile(file, *ReadFile(file) + std::string(1000, 'x')); };
  // Changes one byte and keeps the length, so the check of the size passes and only the hash can
  // tell.
  const auto alter = [](const fs::path& file) {
    std::string bytes = *ReadFile(file);
    bytes[bytes.rfind("hest")] = 'x';
    ReplaceFile(file, bytes);
  };
  const struct {
    const char* file;
    void (*damage)(const fs::path&);
    const char* reason;
    // A damaged bundle is found after the catalog update has stored its 2 files. A fault in the
    // hash or the catalog ends the update before anything is stored.
    std::size_t cachedFiles;
  } cases[] = {
      {"bundle", cut, "20 bytes instead of", 2},
      {"bundle", alter, "does not match its hash", 2},
      {"bundle", grow, "the reply is too long", 2},
      {"bundle", remove, "404", 2},
      {"catalog", cut, "catalog: ", 0},
      {"catalog", remove, "404", 0},
      {"catalog", alter, "does not match its hash", 0},
      {"hash", remove, "404", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << ": " << c.reason);
    ContentCache::Clear();
    // With the cache cleared, this makes the case fetch everything again and so meet the damage.
    // It comes before the damage is done, as does the cleanup.
    Finish(DownloadableContent::Initialize());
    c.damage(site.Path() / c.file);
    EXPECT_THAT(UpdateAndLoad(), HasSubstr(c.reason));
    EXPECT_EQ(CachedFiles().size(), c.cachedFiles);
    // Writes all three files anew, which undoes the damage. The next try runs without a restart,
    // so a failure must not be remembered.
    Publish("Chest");
    EXPECT_EQ(UpdateAndLoad(), "Chest");
  }
}

TEST_F(Downloads, ADamagedCacheIsFetchedAnew) {
  UpdateAndLoad();
  // Cuts every cached file, catalog and bundle alike, so nothing on disk can be used after the
  // restart.
  for (const auto& file : CachedFiles()) fs::resize_file(file, 10);
  Start();
  EXPECT_EQ(UpdateAndLoad(), "Chest");
}

TEST_F(Downloads, NoNameLeavesTheCache) {
  for (const char* name : {"..", "../../../up", "/tmp/root", "a/b", ".", ""}) {
    ContentCache::StoreBundle(name, name);
    ReplaceFile(ContentCache::CatalogFile(name), name);
    EXPECT_EQ(ContentCache::ReadBundle(name, {}), name);
  }
  // Six names with a bundle and a catalog each. A name that led out of the data folder, or two
  // that shared a file, would make the count smaller.
  EXPECT_EQ(CachedFiles().size(), 12);
  ContentCache::Clear();
  EXPECT_THAT(CachedFiles(), testing::IsEmpty());
}

TEST_F(Downloads, ARestartAbandonsOpenRequests) {
  const auto check = DownloadableContent::CheckForCatalogUpdates();
  const auto fetch = DownloadableContent::Provide(At("hash", TextDataProvider::Id));
  // Neither request has had a frame to finish in. Initializing must fail both rather than leave
  // their callers waiting, and must leave no request open.
  Finish(DownloadableContent::Initialize());
  EXPECT_TRUE(check.IsFailed() && fetch.IsFailed());
  EXPECT_EQ(Http::OpenCount(), 0);
  EXPECT_EQ(AsyncBase::WaitingCount(), 0);
}

TEST_F(Downloads, HttpRefusesOtherSchemesAndOverlongReplies) {
  // The first address names a file that exists, so it is the scheme that is refused. The second
  // reply is longer than its 5 bytes, and no part of it may be handed on.
  for (const HttpRequest& request : {HttpRequest{.url = "file://" + (site.Path() / "hash").string()},
                                     HttpRequest{.url = At("hash", "").internalId, .maxReplyBytes = 5}}) {
    std::optional<HttpResponse> response;
    Http::Send(request, [&response](const HttpResponse& received) { response = received; });
    ASSERT_TRUE(RunUntil([&] { return response.has_value(); }));
    EXPECT_EQ(response->status, 0);
    EXPECT_EQ(response->body, "");
    EXPECT_NE(response->error, "");
  }
}

TEST_F(Downloads, ARequestEndsByItsDeadlineHoweverSlowlyItsReplyComes) {
  constexpr float Step = 15;
  for (const float deadline : {HttpRequest::DefaultDeadlineSeconds, 90.0f}) {
    SCOPED_TRACE(deadline);
    std::optional<HttpResponse> response;
    const float start = Time::RealNow();
    Http::Send({.url = At("drip/bundle", "").internalId, .deadlineSeconds = deadline},
               [&response](const HttpResponse& received) { response = received; });
    // A frame waits on the network for no more than a third of a second, so this takes seconds where the dripped
    // reply would take a minute.
    while (Time::RealNow() - start < deadline - Step) RunFrames(1, Step);
    EXPECT_FALSE(response.has_value());
    // With a deadline of 90 the loop stops at 75 s, when no answer may have come yet. Two more
    // steps reach 105 s, past the deadline by one step at most.
    RunFrames(2, Step);
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->status, 0);
    EXPECT_THAT(response->error, HasSubstr("Timeout"));
  }
  EXPECT_EQ(Http::OpenCount(), 0);
}

/// What a download earns by its bytes keeps it going only while they keep coming.
TEST_F(Downloads, ALongDownloadThatTricklesAfterAQuickStartEndsAsSoonAsACall) {
  constexpr std::size_t Size = 4 << 20;
  ReplaceFile(site.Path() / "long", std::string(Size, 'x'));
  std::optional<HttpResponse> response;
  // Half of the 4 MiB comes at once. At 32 KiB a second those 2 MiB would be worth 64 s, and the
  // test shows that they do not buy this time once the rest only trickles.
  Http::Send({.url = At("drip/long", "").internalId, .minBytesPerSecond = 32 << 10},
             [&response](const HttpResponse& received) { response = received; });
  constexpr float Step = 15;
  // The clock is read only once the request is open, so the limit below measures the request
  // itself.
  ASSERT_TRUE(RunUntil([] { return Http::OpenCount() == 1; }));
  const float start = Time::RealNow();
  while (!response && Time::RealNow() - start < 8 * HttpRequest::DefaultDeadlineSeconds) RunFrames(1, Step);
  ASSERT_TRUE(response.has_value());
  EXPECT_THAT(response->error, HasSubstr("Timeout"));
  EXPECT_LE(Time::RealNow() - start, HttpRequest::DefaultDeadlineSeconds + 2 * Step);
}

TEST_F(Downloads, ABundleThatTheCatalogDoesNotVouchForIsNotFetched) {
  const struct {
    const char* what;
    void (*misdeclare)(AssetBundleRequestOptions&);
    const char* reason;
  } cases[] = {
      {"no hash", [](AssetBundleRequestOptions& options) { options.hash = ""; }, "no valid hash"},
      {"a bad hash", [](AssetBundleRequestOptions& options) { options.hash = "not a hash"; }, "no valid hash"},
      {"a gibibyte", [](AssetBundleRequestOptions& options) { options.bundleSize = std::int64_t{1} << 30; },
       "size of 1073741824 bytes is not allowed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ContentCache::Clear();
    Finish(DownloadableContent::Initialize());
    Publish("Chest", c.misdeclare);
    // Reset after the catalog is published, so that the count covers this case alone. A third
    // request would be the bundle, which must be refused on the catalog's word before it is asked
    // for.
    requests = 0;
    EXPECT_THAT(UpdateAndLoad(), HasSubstr(c.reason));
    EXPECT_LE(requests, 2) << "only the hash and the catalog are fetched";
  }
}

TEST_F(Downloads, ABundleGoesToDiskAsItComesAndNothingOfAnUnfinishedOneStays) {
  Publish("Chest", nullptr, "drip/bundle");
  const std::string bundle = *ReadFile(site.Path() / "bundle");
  Finish(DownloadableContent::CheckForCatalogUpdates());
  Finish(DownloadableContent::UpdateCatalogs());
  const auto load = InstantiateAsync("Remote/Chest");
  const fs::path incoming = dataFolder.Path() / "downloads/bundles/props/incoming";
  const auto sizeOnDisk = [&] { return fs::exists(incoming) ? fs::file_size(incoming) : 0; };
  // The half that is sent at once has to be on disk while the load is still open, which shows that
  // the bytes are not gathered in memory until the end.
  EXPECT_TRUE(RunUntil([&] { return sizeOnDisk() == bundle.size() / 2; })) << "it has " << sizeOnDisk();
  EXPECT_FALSE(load.IsDone());

  // Abandons the download midway. The load must then fail, and its partial file must be gone.
  Finish(DownloadableContent::Initialize());
  EXPECT_TRUE(RunUntil([&] { return load.IsDone(); }) && load.IsFailed());
  EXPECT_FALSE(fs::exists(incoming));
  EXPECT_EQ(Http::OpenCount(), 0);
}

/// Whatever the size that the catalog declares, a download ends as soon as a call when its bytes only trickle.
TEST_F(Downloads, ALargeBundleThatTricklesEndsAsSoonAsACall) {
  Publish(
      "Chest", [](AssetBundleRequestOptions& options) { options.bundleSize = 48 << 20; }, "drip/bundle");
  Finish(DownloadableContent::CheckForCatalogUpdates());
  Finish(DownloadableContent::UpdateCatalogs());
  const auto load = InstantiateAsync("Remote/Chest");
  ASSERT_TRUE(RunUntil([] { return Http::OpenCount() > 0; }));
  constexpr float Step = 15;
  const float start = Time::RealNow();
  // The second condition only keeps a failing test from running on; it lies well beyond the limit
  // that is checked.
  while (Http::OpenCount() > 0 && Time::RealNow() - start < 4 * HttpRequest::DefaultDeadlineSeconds) {
    RunFrames(1, Step);
  }
  EXPECT_LE(Time::RealNow() - start, HttpRequest::DefaultDeadlineSeconds + Step);
  ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }));
  EXPECT_THAT(load.Error(), HasSubstr("Timeout"));
}

TEST_F(Downloads, ABundleFileOfThisDeviceIsMeasuredBeforeItIsRead) {
  const fs::path huge = site.Path() / "huge";
  ReplaceFile(huge, "");
  // Sparse, so it takes no room on the disk; read whole it would take as much memory.
  fs::resize_file(huge, std::uintmax_t{256} << 20);
  ResourceLocation location{"huge", huge.string(), std::string(AssetBundleProvider::Id)};
  // The hash and the size agree with each other, as "small" has 5 bytes, so what is wrong is the
  // file. Its 256 MiB are 268435456 bytes, and the error must name that size.
  location.data = {Hash128::Of("small").Text(), "huge", 5};
  const auto read = DownloadableContent::Provide(location);
  ASSERT_TRUE(RunUntil([&] { return read.IsDone(); }));
  EXPECT_THAT(read.Error(), HasSubstr("its file has 268435456 bytes instead of 5"));
}

}  // namespace
}  // namespace engine
