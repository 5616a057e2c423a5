#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "support/test_server.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// A connection of our own to the server, from any address of the loopback network.
class RawConnection {
 public:
  RawConnection(const char* from, int port) : fd(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from, &address.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    isConnected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  RawConnection(const RawConnection&) = delete;
  RawConnection(RawConnection&& other) noexcept : fd(std::exchange(other.fd, -1)), isConnected(other.isConnected) {}
  ~RawConnection() {
    if (fd >= 0) ::close(fd);
  }

  bool Send(std::string_view text) const { return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) >= 0; }

  /// Whether the server has ended it, reading what it sent meanwhile, and waiting no longer than that.
  bool IsEndedWithin(std::chrono::milliseconds wait) const {
    pollfd watched{.fd = fd, .events = POLLIN, .revents = 0};
    for (char bytes[512]; ::poll(&watched, 1, static_cast<int>(wait.count())) > 0;) {
      if (::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT) <= 0) return true;
    }
    return false;
  }

  int fd;
  bool isConnected = false;
};

constexpr const char* RequestStart = "POST /Client/LoginWithAndroidDeviceID HTTP/1.1\r\nHost: here\r\n";

TEST(GuardedServer, AHeaderLineNowAndThenHoldsARequestOnlyUntilItsDeadline) {
  test::TestServer server;
  std::atomic<std::chrono::steady_clock::time_point> now{std::chrono::steady_clock::time_point()};
  server.Stop();
  server.settings.deadlineClock = [&now] { return now.load(); };
  server.Start();

  const RawConnection slow("127.0.0.1", server.settings.port);
  ASSERT_TRUE(slow.isConnected);
  slow.Send(RequestStart);
  for (int line = 0; line < 5; ++line) {
    slow.Send("X-Slow: yes\r\n");
    EXPECT_FALSE(slow.IsEndedWithin(50ms)) << line;
  }
  now = now.load() + std::chrono::seconds(server.settings.requestSeconds);
  slow.Send("X-Slow: yes\r\n");
  EXPECT_TRUE(slow.IsEndedWithin(5s));
}

/// Each of the crowd sends a header line every fifth of a second, which is sooner than the server gives up on a silent
/// peer. Without a cap they would hold every thread for as long as they like.
TEST(GuardedServer, ACrowdFromOneAddressLeavesRoomForOthers) {
  test::TestServer server;
  server.Stop();
  server.settings.threadCount = 4;
  server.settings.connectionsPerAddress = 2;
  server.Start();

  std::atomic<bool> isAnswered = false;
  auto crowd = std::async(std::launch::async, [&] {
    std::vector<RawConnection> slow;
    for (int i = 0; i < 40; ++i) slow.emplace_back("127.0.0.2", server.settings.port).Send(RequestStart);
    // Bounded, so that a server without the cap is seen to fail rather than to hang.
    for (const auto end = std::chrono::steady_clock::now() + 15s;
         !isAnswered && std::chrono::steady_clock::now() < end;) {
      for (const RawConnection& connection : slow) connection.Send("X-Slow: yes\r\n");
      std::this_thread::sleep_for(200ms);
    }
    return isAnswered.load();
  });
  std::this_thread::sleep_for(100ms);
  const test::Client player(server.Address());
  isAnswered = true;
  EXPECT_TRUE(crowd.get()) << "the call was answered only once the crowd had gone";
  EXPECT_FALSE(player.login.SessionTicket.empty());
}

}  // namespace
}  // namespace server
