#include "engine/assets/http.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
/// A reply's body, or its error, and the frame in which it came.
using Reply = std::pair<std::string, std::int64_t>;

/// A web server whose "slow" page takes its time, and whose "quick" page does not.
class HeldReplies : public test::EngineTest {
 protected:
  HeldReplies() {
    server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
      std::this_thread::sleep_for(300ms);
      response.set_content("slow", "text/plain");
    });
    server.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("quick", "text/plain");
    });
    port = server.bind_to_any_port("127.0.0.1");
    listener = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    Http::HoldReplies();
  }
  ~HeldReplies() override { server.stop(); }

  std::string At(std::string_view page) const { return fmt::format("http://127.0.0.1:{}/{}", port, page); }

  httplib::Server server;
  int port = 0;
  std::jthread listener;
};

TEST_F(HeldReplies, ComeAFixedNumberOfFramesAfterTheirRequestsInTheirOrder) {
  std::vector<Reply> replies;
  const auto keep = [&replies](const HttpResponse& response) {
    replies.emplace_back(response.IsOk() ? response.body : response.error, Time::FrameCount());
  };
  const std::int64_t sent = Time::FrameCount();
  for (const char* page : {"slow", "quick", "slow"}) Http::Send({.url = At(page)}, keep);
  Http::Send({.url = "http://127.0.0.1:9/"}, keep);
  const auto cancelled = Http::Send({.url = At("quick")}, keep);
  Http::Cancel(cancelled);

  EXPECT_TRUE(replies.empty());
  // The frame after, as a loopback reply comes in a window (below), so that a scripted start takes the frames that a
  // player's does.
  RunFrames(1);
  const std::int64_t due = sent + 1;
  ASSERT_EQ(replies.size(), 4);
  EXPECT_EQ(replies[0], Reply("slow", due));
  EXPECT_EQ(replies[1], Reply("quick", due));
  EXPECT_EQ(replies[2], Reply("slow", due));
  EXPECT_NE(replies[3].first, "");
  EXPECT_EQ(replies[3].second, due);
  EXPECT_EQ(Http::OpenCount(), 0);
}

/// As in a window, where replies are not held: the time between two frames carries a request on.
class LiveReplies : public test::EngineTest {
 protected:
  LiveReplies() {
    server.Get("/quick", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("quick", "text/plain");
    });
    port = server.bind_to_any_port("127.0.0.1");
    listener = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~LiveReplies() override { server.stop(); }

  httplib::Server server;
  int port = 0;
  std::jthread listener;
};

TEST_F(LiveReplies, ALoopbackReplyComesInTheFrameAfterTheWaitThatCarriedItOn) {
  std::vector<Reply> replies;
  Http::Send({.url = fmt::format("http://127.0.0.1:{}/quick", port)},
             [&replies](const HttpResponse& response) { replies.emplace_back(response.body, Time::FrameCount()); });
  const std::int64_t sent = Time::FrameCount();
  // However slow the machine, the request has ended long before then, and the wait with it.
  Http::CarryOn(std::chrono::steady_clock::now() + 60s);
  RunFrames(1);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0], Reply("quick", sent + 1));
  EXPECT_EQ(Http::OpenCount(), 0);
}

}  // namespace
}  // namespace engine
