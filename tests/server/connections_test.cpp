#include <gmock/gmock.h>

#include <future>
#include <thread>

#include "server/storage/connections.h"
#include "support/temp_folder.h"

namespace server {
namespace {

using testing::ElementsAre;

/// Waits, for at most ten seconds, until so many writes wait for their turn.
bool AwaitWaiting(Connections& connections, int count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (connections.WaitingWrites() < count && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  return connections.WaitingWrites() == count;
}

/// A login must not wait behind others' saves: reads go on beside a write, and a short write goes before every bulky
/// one that waits, which go in the order they came.
TEST(Connections, ReadsGoOnBesideAWriteAndShortWritesGoFirst) {
  const test::TempFolder folder;
  Connections connections(folder.Path() / "test.sqlite", "CREATE TABLE log (what TEXT NOT NULL)", {});
  const auto write = [&connections](Writes writes, const char* what) {
    return std::async(std::launch::async, [&connections, writes, what] {
      return connections.Transaction(writes, [what](Database& database) {
        return database.Run("INSERT INTO log VALUES (?)", std::string_view(what));
      });
    });
  };
  const auto count = [&connections] {
    return connections.Transaction(Writes::None,
                                   [](Database& database) { return database.Find<int>("SELECT count(*) FROM log"); });
  };

  std::promise<void> holding, release;
  auto first = std::async(std::launch::async, [&] {
    return connections.Transaction(Writes::Bulk, [&](Database& database) {
      database.Run("INSERT INTO log VALUES ('first bulk')");
      holding.set_value();
      release.get_future().wait();
      return 1;
    });
  });
  holding.get_future().wait();
  EXPECT_EQ(count(), 0) << "a read sees what was committed, and does not wait for the write under way";

  auto secondBulk = write(Writes::Bulk, "second bulk");
  ASSERT_TRUE(AwaitWaiting(connections, 1));
  auto thirdBulk = write(Writes::Bulk, "third bulk");
  ASSERT_TRUE(AwaitWaiting(connections, 2));
  auto few = write(Writes::Few, "few");
  ASSERT_TRUE(AwaitWaiting(connections, 3));
  release.set_value();
  for (auto* done : {&first, &secondBulk, &thirdBulk, &few}) EXPECT_EQ(done->get(), 1);

  const auto order = connections.Transaction(Writes::None, [](Database& database) {
    return database.Rows<std::string>("SELECT what FROM log ORDER BY rowid");
  });
  EXPECT_THAT(order, ElementsAre(std::tuple("first bulk"), std::tuple("few"), std::tuple("second bulk"),
                                 std::tuple("third bulk")));
}

}  // namespace
}  // namespace server
