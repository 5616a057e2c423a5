/*
 * Downloads the game's bundles through the storage providers from a test back end, then loads them
 * again from the cache. The fixture publishes the bundles, starts the content system and logs in
 * before a test begins. Tests then update the catalog, since nothing has a download size or can be
 * fetched without one.
 */
#include "backend/commands/command_test.h"
#include "backend/commands/login/meta_command.h"
#include "data/master/rows/master_data_list.h"
#include "engine/assets/content_cache.h"
#include "engine/core/pending.h"
#include "frame/resources/addressable_initializer.h"

namespace backend {
namespace {

constexpr const char* AskForUrl = "GetContentDownloadUrl";

/// The game's own bundles, from the real back end.
class StorageProviders : public CommandTest {
 protected:
  StorageProviders() : CommandTest(Bundles::ToBeDownloaded) {
    server.PublishBundles();
    Start(/*isRestart=*/false);
    LogIn();
    Await(Ask<PlayFabGetMetaCommand>());
  }

  // A restart resets the initializer first, while the cache stays as it is.
  void Start(bool isRestart) {
    if (isRestart) AddressableInitializer::Reset();
    const Pending<> started;
    AddressableInitializer::Init(isRestart, started);
    Await(started);
  }

  bool UpdateCatalog() {
    AddressableInitializer::SetDownloadingCustomPath(mirror.MasterDataVersion());
    const Pending<bool> isUpdated;
    AddressableInitializer::UpdateCatalog(nullptr, nullptr, isUpdated);
    return Await(isUpdated);
  }

  std::int64_t DownloadSize() {
    const Pending<std::int64_t> size;
    resources->GetDownloadSize(tables, size);
    return Await(size);
  }

  // Returns before the load has finished, so that a test can act while it is pending.
  Pending<ResourceHandlePtr> LoadTables() {
    const Pending<ResourceHandlePtr> loaded;
    resources->Load<MasterDataList>(tables, nullptr, loaded, ResourceManagedLevel::NoneManaged);
    return loaded;
  }

  const std::string tables{MasterDataList::DownloadedAddress};
  Ref<ResourceManager> resources = Node::Create("Resources")->AddComponent<ResourceManager>();
};

TEST_F(StorageProviders, TheTablesBringEveryBundleWhichThenLoadsOffline) {
  EXPECT_EQ(DownloadSize(), 0) << "there is no catalog yet";
  EXPECT_TRUE(UpdateCatalog());
  EXPECT_GT(DownloadSize(), 0);
  EXPECT_TRUE(Await(LoadTables())->HasAsset());
  EXPECT_EQ(DownloadSize(), 0);

  Start(/*isRestart=*/true);
  // Discards the calls recorded so far, so the next check sees only those of the cached load.
  relay.TakeCalls();
  EXPECT_TRUE(Await(LoadTables())->HasAsset());
  EXPECT_THAT(relay.TakeCalls(), testing::IsEmpty());
  EXPECT_FALSE(UpdateCatalog());

  // With the cache emptied and no catalog update after the restart, there is nothing left to load
  // from.
  ContentCache::Clear();
  Start(/*isRestart=*/true);
  EXPECT_TRUE(Await(LoadTables())->IsFailed());
}

// A failed request for the download address leaves the load pending instead of failing it.
// Retrying the queue's command then completes the same load.
TEST_F(StorageProviders, ADownloadWaitsForTheQueuesRetry) {
  UpdateCatalog();
  relay.Fail(AskForUrl, 1123);
  const auto loaded = LoadTables();
  AwaitErrorWindow();
  EXPECT_FALSE(loaded.IsFilled());
  queue->RetryCommand();
  EXPECT_TRUE(Await(loaded)->HasAsset());
}

}  // namespace
}  // namespace backend
