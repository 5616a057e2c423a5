/*
 * Kills a running server with SIGKILL while 32 players draw, starts it again on the same data
 * folder and port, and compares what the players were told with what the server kept. The drawing
 * threads run through both lives and try again after a failed call. They share a draw counter and
 * a stop flag with the main thread, which uses the counter to time the kill and the end.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <set>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "support/test_server.h"

namespace backend {
namespace {

using namespace std::chrono_literals;

/// The server's own program. Its end is as sudden as a crash.
class ServerProcess {
 public:
  ServerProcess(const std::string& folder, std::string listen) {
    const std::string program = engine::DefaultContentFolder().parent_path() / "threegates-server";
    // The players stand for as many addresses.
    const char* const arguments[] = {program.c_str(), "--data",       folder.c_str(),   "--content", folder.c_str(),
                                     "--listen",      listen.c_str(), "--new-accounts", "32",        nullptr};
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const int failure = posix_spawn(&id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go first: while it is open, read would block on a
    // server that died without a word instead of returning 0.
    close(output[1]);
    char greeting[100] = {};
    const bool hasSpoken = failure == 0 && read(output[0], greeting, sizeof greeting - 1) > 0;
    close(output[0]);
    if (!hasSpoken) throw std::runtime_error("the server did not start");
    hostAndPort = engine::Trim(engine::Split(greeting, '/').back());
  }

  ~ServerProcess() {
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
  }

  std::string hostAndPort;

 private:
  pid_t id = 0;
};

TEST(ServerCrash, LosesNothingAcknowledgedAndChargesOnlyForWhatItDelivered) {
  constexpr int PlayerCount = 32, StartGems = 1000000000, Price = 10, DrawsPerLife = 300;
  const test::TempFolder folder;
  test::WriteServerContent(folder.Path());
  std::optional<ServerProcess> server(std::in_place, folder.Path(), "127.0.0.1:0");
  // Kept as a copy, since emplace destroys the ServerProcess that owns the string, and the clients
  // go on calling this address.
  const std::string hostAndPort = server->hostAndPort;
  std::vector<test::Client> players;
  while (players.size() < PlayerCount) players.emplace_back("http://" + hostAndPort).GetRich();

  std::atomic<int> drawCount = 0;
  std::atomic<bool> isOver = false;
  const auto keepDrawing = [&](const test::Client& player) {
    std::set<std::string> acknowledged;
    while (!isOver) {
      try {
        acknowledged.insert(player.Execute(ExecuteGachaParam{{}, 1, 1}).lottyResult.at(0).itemInstanceId);
        ++drawCount;
      } catch (const std::exception&) {
        std::this_thread::sleep_for(5ms);
      }
    }
    return acknowledged;
  };
  const auto awaitDraws = [&] {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (drawCount = 0; drawCount < DrawsPerLife && std::chrono::steady_clock::now() < deadline;)
      std::this_thread::sleep_for(1ms);
    EXPECT_GE(drawCount, DrawsPerLife);
  };

  std::vector<std::future<std::set<std::string>>> runs;
  for (const auto& player : players) runs.push_back(std::async(std::launch::async, keepDrawing, player));
  awaitDraws();
  // emplace destroys the old process first, which kills and reaps it, and then starts the new one,
  // so the port is free again.
  EXPECT_NO_THROW(server.emplace(folder.Path(), hostAndPort));
  awaitDraws();
  isOver = true;

  for (int i = 0; i < PlayerCount; ++i) {
    const auto acknowledged = runs[i].get();
    std::set<std::string> delivered;
    for (const auto& item : players[i].Inventory().Inventory) {
      if (item.ItemClass == "GACHA_RESULT") delivered.insert(item.ItemInstanceId);
    }
    // A draw may be stored and its reply lost in the kill, so delivered may hold more than
    // acknowledged but not less. The price goes by delivered: 3 items with 2 replies must cost 30
    // gems.
    EXPECT_TRUE(std::ranges::includes(delivered, acknowledged));
    EXPECT_EQ(players[i].Gems(), StartGems - Price * std::ssize(delivered));
  }
}

}  // namespace
}  // namespace backend
