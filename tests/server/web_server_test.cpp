#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/files.h"
#include "protocol/operations.h"
#include "server/service.h"
#include "support/temp_folder.h"
#include "support/test_server.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// A connection of our own to the server, from any address of the loopback network, or from one IPv6 address to
/// another.
class RawConnection {
 public:
  RawConnection(const char* from, int port) : RawConnection(from, "127.0.0.1", port) {}
  RawConnection(const char* from, const char* to, int port) {
    sockaddr_storage source{}, target{};
    const socklen_t length = AddressOf(from, 0, source);
    AddressOf(to, port, target);
    fd = ::socket(source.ss_family, SOCK_STREAM, 0);
    ::bind(fd, reinterpret_cast<sockaddr*>(&source), length);
    isConnected = ::connect(fd, reinterpret_cast<sockaddr*>(&target), length) == 0;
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
    for (char bytes[4096]; ::poll(&watched, 1, static_cast<int>(wait.count())) > 0;) {
      if (::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT) <= 0) return true;
    }
    return false;
  }

  /// Whether the server has ended it, without reading what it sent: one that is cut off is reset.
  bool IsCutWithin(std::chrono::milliseconds wait) const {
    pollfd watched{.fd = fd, .events = POLLRDHUP, .revents = 0};
    return ::poll(&watched, 1, static_cast<int>(wait.count())) > 0;
  }

  /// Everything that the server sends until it closes, or what has come in a minute.
  std::string ReadToEnd() const {
    std::string text;
    pollfd watched{.fd = fd, .events = POLLIN, .revents = 0};
    for (char bytes[65536]; ::poll(&watched, 1, /*milliseconds=*/60'000) > 0;) {
      const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
      if (got <= 0) break;
      text.append(bytes, static_cast<std::size_t>(got));
    }
    return text;
  }

  /// One whole reply, without waiting for the server to close, which it may not do while it drops an unread body;
  /// what has come in a minute when no whole reply comes.
  std::string ReadReply() const {
    std::string text;
    pollfd watched{.fd = fd, .events = POLLIN, .revents = 0};
    for (char bytes[65536]; !IsWhole(text) && ::poll(&watched, 1, /*milliseconds=*/60'000) > 0;) {
      const ssize_t got = ::recv(fd, bytes, sizeof bytes, 0);
      if (got <= 0) break;
      text.append(bytes, static_cast<std::size_t>(got));
    }
    return text;
  }

  int fd = -1;
  bool isConnected = false;

 private:
  static bool IsWhole(std::string_view reply) {
    const std::size_t headEnd = reply.find("\r\n\r\n");
    if (headEnd == reply.npos) return false;
    const std::size_t length = reply.find("Content-Length: ");
    if (length == reply.npos || length > headEnd) return true;
    return reply.size() - headEnd - 4 >= std::stoul(std::string(reply.substr(length + 16, 20)));
  }

  static socklen_t AddressOf(const char* text, int port, sockaddr_storage& address) {
    const auto net = htons(static_cast<std::uint16_t>(port));
    if (auto& v4 = reinterpret_cast<sockaddr_in&>(address); inet_pton(AF_INET, text, &v4.sin_addr) == 1) {
      v4.sin_family = AF_INET;
      v4.sin_port = net;
      return sizeof v4;
    }
    auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
    inet_pton(AF_INET6, text, &v6.sin6_addr);
    v6.sin6_family = AF_INET6;
    v6.sin6_port = net;
    return sizeof v6;
  }
};

std::string PostText(std::string_view operation, std::string_view body) {
  return fmt::format(
      "POST /Client/{} HTTP/1.1\r\nHost: here\r\nContent-Type: application/json\r\n"
      "Content-Length: {}\r\n\r\n{}",
      operation, body.size(), body);
}

std::string LoginBody(std::string_view device, bool create = true) {
  return fmt::format(R"({{"TitleId": "{}", "AndroidDeviceId": "{}", "CreateAccount": {}}})",
                     protocol::ProductionTitleId, device, create);
}

/// The reply to a new device's login from an address.
std::string LoginFrom(const char* address, int port, std::string_view device) {
  const RawConnection connection(address, port);
  connection.Send(PostText("LoginWithAndroidDeviceID", LoginBody(device)));
  return connection.ReadToEnd();
}

constexpr const char* Answered = "HTTP/1.1 200 OK";

/// A server whose deadlines are measured on a clock that stands still until a test moves it.
class HeldClockServer : public testing::Test {
 protected:
  HeldClockServer() {
    server.Stop();
    server.settings.deadlineClock = [this] { return now.load(); };
    server.settings.onDeadline = [this](const std::string& peer) {
      const std::lock_guard lock(mutex);
      ++deadlinesGiven[peer];
      deadlineGiven.notify_all();
    };
    server.Start();
  }

  void Advance(std::chrono::milliseconds time) { now = now.load() + time; }

  /// Waits until the server has given the peer at this address so many deadlines, since it last forgot them: a clock
  /// moved before a deadline is given would only move that deadline along. However slow the machine, a minute at most.
  bool AwaitDeadlines(const std::string& peer, int count) {
    std::unique_lock lock(mutex);
    return deadlineGiven.wait_for(lock, 60s, [&] { return deadlinesGiven[peer] >= count; });
  }

  void ForgetDeadlines() {
    const std::lock_guard lock(mutex);
    deadlinesGiven.clear();
  }

  // Before the server, which uses them until it stops.
  std::atomic<std::chrono::steady_clock::time_point> now{std::chrono::steady_clock::time_point()};
  std::mutex mutex;
  std::condition_variable deadlineGiven;
  std::map<std::string, int> deadlinesGiven;
  test::TestServer server;
};

/// What a slow peer has sent when its deadline comes, and how long it had from the connection's start, with the
/// clock standing still meanwhile.
struct SlowPart {
  const char* what;
  std::string sent;
  std::string rest;
  int seconds;
  /// Those given to the slow peer by then: the head's, and the body's or the reply's.
  int deadlines;
  /// Whether the reply is more than the peer takes in without reading.
  bool isReplyLarge = false;
};

/// Far more than the connection's buffers hold, so that a peer that does not read holds up the reply.
constexpr std::size_t LargeReplyBytes = 64 << 20;

std::vector<SlowPart> SlowParts(const server::Settings& settings) {
  const std::string login = PostText("LoginWithAndroidDeviceID", LoginBody("slow device"));
  const std::size_t headLength = login.find("\r\n\r\n") + 4;
  return {
      {"the head", login.substr(0, 40), login.substr(40), settings.headSeconds, /*deadlines=*/1},
      {"the body", login.substr(0, headLength + 5), login.substr(headLength + 5), settings.bodySeconds, 2},
      // A second more for each 32 KiB of it, as long as the game waits for a download of its size.
      {"the reply", "GET /content/remote/large.bin HTTP/1.1\r\nHost: here\r\n\r\n", "",
       settings.replySeconds + static_cast<int>(LargeReplyBytes / (32 << 10)), 2, /*isReplyLarge=*/true},
  };
}

/// Of two slow peers, one ends its part a millisecond before its deadline and is answered; the other is still at it
/// when the deadline comes, and is cut off.
TEST_F(HeldClockServer, ASlowPeerIsCutOffByTheDeadlineOfWhatItIsSlowAt) {
  engine::ReplaceFile(server.settings.contentFolder / "remote/large.bin", std::string(LargeReplyBytes, 'x'));
  // Both peers' replies are held at once.
  server.Stop();
  server.settings.heldBytes = 3 * LargeReplyBytes;
  server.Start();
  for (const SlowPart& part : SlowParts(server.settings)) {
    ForgetDeadlines();
    const RawConnection honest("127.0.0.5", server.settings.port);
    const RawConnection slow("127.0.0.6", server.settings.port);
    ASSERT_TRUE(honest.isConnected && slow.isConnected) << part.what;
    honest.Send(part.sent);
    slow.Send(part.sent);
    ASSERT_TRUE(AwaitDeadlines("127.0.0.6", part.deadlines)) << part.what;
    // The sweeps that end connections come every 50 ms: this sees several of them.
    EXPECT_FALSE(slow.IsCutWithin(300ms)) << part.what;

    Advance(std::chrono::seconds(part.seconds) - 1ms);
    EXPECT_FALSE(slow.IsCutWithin(300ms)) << part.what;
    honest.Send(part.rest);
    const std::string reply = honest.ReadToEnd();
    if (part.isReplyLarge) {
      EXPECT_GT(reply.size(), LargeReplyBytes) << part.what;
    } else {
      EXPECT_TRUE(reply.starts_with(Answered)) << part.what << ": " << reply;
    }

    Advance(1ms);
    EXPECT_TRUE(slow.IsCutWithin(10s)) << part.what;
    Advance(-std::chrono::milliseconds(std::chrono::seconds(part.seconds)));
  }
}

/// Games that start at once behind one address are all answered, while slow peers at forty others hold their heads
/// open; with the clock held, those never reach their deadlines. A server that gave each connection a thread of its
/// own would have none left for them.
TEST_F(HeldClockServer, ACrowdBehindOneAddressIsServedBesideMany) {
  constexpr int GameCount = 64;
  constexpr int SlowPerAddress = 8;
  constexpr int SlowAddresses = 40;
  std::vector<RawConnection> slow;
  for (int i = 0; i < SlowPerAddress * SlowAddresses; ++i) {
    const std::string address = fmt::format("127.0.0.{}", 10 + i % SlowAddresses);
    slow.emplace_back(address.c_str(), server.settings.port).Send("POST /Client/LoginWithAndroidDeviceID HTTP/1.1\r\n");
  }

  std::vector<RawConnection> games;
  for (int i = 0; i < GameCount; ++i) {
    games.emplace_back("127.0.0.2", server.settings.port)
        .Send(PostText("LoginWithAndroidDeviceID", LoginBody(fmt::format("game {}", i))));
  }
  int answered = 0;
  for (const RawConnection& game : games) answered += game.ReadToEnd().starts_with(Answered);
  EXPECT_EQ(answered, GameCount);
  EXPECT_FALSE(test::Client(server.Address()).login.SessionTicket.empty());
  for (const RawConnection& peer : slow) EXPECT_FALSE(peer.IsCutWithin(0ms)) << "none was refused";
}

/// A call that needs a ticket is refused from its head, before any of its body has come; the login, which needs none,
/// takes only a small body. With the clock held, a server that waited for the body would never answer.
TEST_F(HeldClockServer, ACallIsLookedAtFromItsHeadBeforeItsBodyIsRead) {
  const test::Client player(server.Address());
  const auto headOf = [](std::string_view operation, std::size_t length, std::string_view ticket) {
    return fmt::format(
        "POST /Client/{} HTTP/1.1\r\nHost: here\r\nContent-Type: application/json\r\nX-Authorization: {}\r\n"
        "Content-Length: {}\r\n\r\n",
        operation, ticket, length);
  };
  for (const std::string& ticket : {std::string(), std::string(64, 'a')}) {
    const RawConnection stranger("127.0.0.7", server.settings.port);
    stranger.Send(headOf("GetTitleData", 4 << 20, ticket));
    EXPECT_THAT(stranger.ReadReply(), testing::StartsWith("HTTP/1.1 401")) << ticket;
  }
  const RawConnection unknown("127.0.0.7", server.settings.port);
  unknown.Send(headOf("GrantEverything", 4 << 20, player.login.SessionTicket));
  EXPECT_THAT(unknown.ReadReply(), testing::StartsWith("HTTP/1.1 404"));

  // A login padded with spaces to the limit, and one past it.
  constexpr std::size_t LoginLimit = 16 << 10;
  for (const std::size_t length : {LoginLimit - 1, LoginLimit, LoginLimit + 1}) {
    std::string body = LoginBody(fmt::format("device of {}", length));
    body.resize(length, ' ');
    const RawConnection device("127.0.0.8", server.settings.port);
    device.Send(headOf("LoginWithAndroidDeviceID", length, ""));
    if (length > LoginLimit) {
      EXPECT_THAT(device.ReadReply(), testing::StartsWith("HTTP/1.1 413")) << "answered from its head";
    } else {
      device.Send(body);
      EXPECT_THAT(device.ReadReply(), testing::StartsWith(Answered)) << length;
    }
  }
}

/// Strings of an array take many times their bytes once parsed: a request is refused as it is parsed, at its bounds.
TEST(WebServer, ARequestIsRefusedAtTheBoundsOfItsParse) {
  const test::TestServer server;
  const test::Client player(server.Address());
  const auto keys = [](std::size_t count) {
    std::string list = R"({"Keys":[)";
    for (std::size_t i = 0; i < count; ++i) list += i == 0 ? R"("")" : R"(,"")";
    return list + "]}";
  };
  // The object, its key and the array are three values.
  constexpr std::size_t MostKeys = 8192 - 3;
  EXPECT_EQ(player.Post("GetTitleData", keys(MostKeys - 1)).status, 200);
  EXPECT_EQ(player.Post("GetTitleData", keys(MostKeys)).status, 200);
  EXPECT_EQ(player.Post("GetTitleData", keys(MostKeys + 1)).Code(), backend::PlayFabErrorCode::InvalidParams);
  constexpr std::size_t LongestText = 64 << 10;
  for (const std::size_t length : {LongestText - 1, LongestText, LongestText + 1}) {
    const std::string key = fmt::format(R"({{"Keys":["{}"]}})", std::string(length, 'k'));
    EXPECT_EQ(player.Post("GetTitleData", key).status == 200, length <= LongestText) << length;
  }
}

/// A request that the budget of held bytes has no room for is answered 503 with Retry-After: from its head when its
/// body would not fit, and before its parse when that would not. Refusals are logged and counted.
TEST(WebServer, ARequestBeyondTheBudgetOfHeldBytesIsAnsweredWithRetryAfter) {
  const std::string save = R"({"Data":{"SaveBinary_LocalPlayer":")" + std::string(100'000, 'x') + R"("}})";
  const std::size_t most = Service::MostHeldToHandle("UpdateUserData", save.size());
  std::vector<std::string> lines;
  std::mutex linesMutex;
  test::TestServer server;
  server.Stop();
  server.settings.logSink = [&](std::string_view line) {
    const std::lock_guard lock(linesMutex);
    lines.emplace_back(line);
  };
  for (const std::size_t capacity : {most - 1, most, most + 1}) {
    server.settings.heldBytes = capacity;
    server.Start();
    const test::Client player(server.Address());
    const test::RawReply reply = player.Post("UpdateUserData", save);
    EXPECT_EQ(reply.status, capacity >= most ? 200 : 503) << capacity;

    const RawConnection peer("127.0.0.9", server.settings.port);
    peer.Send(
        fmt::format("POST /Client/UpdateUserData HTTP/1.1\r\nHost: here\r\nContent-Type: application/json\r\n"
                    "X-Authorization: {}\r\nContent-Length: {}\r\n\r\n",
                    player.login.SessionTicket, capacity + 1));
    const std::string refusal = peer.ReadReply();
    EXPECT_THAT(refusal, testing::StartsWith("HTTP/1.1 503")) << "answered from its head";
    EXPECT_THAT(refusal, testing::HasSubstr("Retry-After: 2"));

    const auto status = test::HttpGet(server.Address(), "/status");
    EXPECT_THAT(status.body, testing::HasSubstr(fmt::format(R"("overBudget":{})", capacity >= most ? 1 : 2)));
    EXPECT_THAT(status.body, testing::HasSubstr(R"("heldBytes":0)"));
    server.Stop();
  }
  EXPECT_THAT(lines, testing::Contains(testing::MatchesRegex(
                         "[0-9-]+T[0-9:.]+Z warning 127\\.0\\.0\\.9 POST /Client/UpdateUserData: refused before "
                         "its body: the budget of held bytes is spent\n")));
}

/// A reply holds its bytes on the budget until it is written, so that strangers who fetch files and never read them
/// cannot make the server hold a file for each of them.
TEST(WebServer, AFileThatTheBudgetHasNoRoomForIsAnsweredWithRetryAfter) {
  constexpr std::size_t FileBytes = 100'000;
  test::TestServer server;
  server.Stop();
  engine::ReplaceFile(server.settings.contentFolder / "remote/file.bin", std::string(FileBytes, 'x'));
  for (const std::size_t capacity : {FileBytes - 1, FileBytes, FileBytes + 1}) {
    server.settings.heldBytes = capacity;
    server.Start();
    const RawConnection peer("127.0.0.13", server.settings.port);
    peer.Send("GET /content/remote/file.bin HTTP/1.1\r\nHost: here\r\n\r\n");
    const std::string reply = peer.ReadReply();
    if (capacity >= FileBytes) {
      EXPECT_TRUE(reply.starts_with(Answered)) << capacity;
      EXPECT_GT(reply.size(), FileBytes);
    } else {
      EXPECT_THAT(reply, testing::StartsWith("HTTP/1.1 503")) << capacity;
      EXPECT_THAT(reply, testing::HasSubstr("Retry-After: 2"));
    }
    server.Stop();
  }
}

/// When the server is full, a newcomer displaces the oldest connection that has not sent its head, of the address
/// that holds the most; one that has sent its head stays.
TEST(WebServer, AFullServerMakesRoomForANewcomer) {
  test::TestServer server;
  server.Stop();
  server.settings.maxConnections = 5;
  server.settings.connectionsPerAddress = 3;
  server.Start();
  std::vector<RawConnection> idle;
  for (const char* address : {"127.0.0.10", "127.0.0.10", "127.0.0.10", "127.0.0.11"}) {
    idle.emplace_back(address, server.settings.port).Send("POST /Client/Login");
  }
  // The fifth place is taken by one that has sent its head and waits for its body.
  const RawConnection waiting("127.0.0.11", server.settings.port);
  waiting.Send(
      "POST /Client/LoginWithAndroidDeviceID HTTP/1.1\r\nHost: here\r\nContent-Type: application/json\r\n"
      "Content-Length: 10\r\n\r\n");
  EXPECT_TRUE(LoginFrom("127.0.0.12", server.settings.port, "newcomer").starts_with(Answered));
  EXPECT_TRUE(idle[0].IsCutWithin(10s)) << "the oldest of the address that holds the most";
  for (const RawConnection* staying :
       std::initializer_list<const RawConnection*>{&idle[1], &idle[2], &idle[3], &waiting}) {
    EXPECT_FALSE(staying->IsCutWithin(0ms));
  }
}

/// The cap on one address's open connections still holds, though it is far above what a household needs.
TEST(WebServer, ConnectionsBeyondTheCapOfOneAddressAreClosedUnread) {
  test::TestServer server;
  server.Stop();
  server.settings.connectionsPerAddress = 2;
  server.Start();
  const RawConnection first("127.0.0.3", server.settings.port);
  const RawConnection second("127.0.0.3", server.settings.port);
  first.Send("GET /content/");
  second.Send("GET /content/");
  const RawConnection beyond("127.0.0.3", server.settings.port);
  EXPECT_TRUE(beyond.IsEndedWithin(10s));
  EXPECT_FALSE(second.IsEndedWithin(100ms));
  EXPECT_TRUE(LoginFrom("127.0.0.4", server.settings.port, "elsewhere").starts_with(Answered));
}

/// An IPv6 peer holds a whole /64, so the cap counts its connections by that. The test runs in a network of its own,
/// whose loopback has addresses in two /64s.
TEST(WebServer, TheCapOfOneAddressHoldsForAWholeIpv6Network) {
  constexpr int Skipped = 77;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (unshare(CLONE_NEWNET) != 0 || std::system("ip link set lo up && for a in 1:2::a 1:2::b 1:2:ffff::c 1:3::a; do "
                                                  "ip -6 addr add 2001:db8:$a/128 dev lo nodad || exit 1; done") != 0) {
      _exit(Skipped);
    }
    {
      test::TestServer server;
      server.Stop();
      server.settings.host = "::";
      server.settings.connectionsPerAddress = 2;
      server.Start();
      const int port = server.settings.port;
      const RawConnection first("2001:db8:1:2::a", "2001:db8:1:2::a", port);
      const RawConnection second("2001:db8:1:2::b", "2001:db8:1:2::a", port);
      EXPECT_TRUE(first.isConnected && second.isConnected);
      first.Send("GET /content/");
      second.Send("GET /content/");
      const RawConnection beyond("2001:db8:1:2:ffff::c", "2001:db8:1:2::a", port);
      EXPECT_TRUE(beyond.IsEndedWithin(10s)) << "a third address of the same /64 was let in";
      EXPECT_FALSE(second.IsEndedWithin(100ms));
      const RawConnection elsewhere("2001:db8:1:3::a", "2001:db8:1:2::a", port);
      elsewhere.Send(PostText("LoginWithAndroidDeviceID", LoginBody("elsewhere")));
      EXPECT_TRUE(elsewhere.ReadToEnd().starts_with(Answered)) << "the next /64 was refused";
    }
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == Skipped) GTEST_SKIP() << "no network of its own can be made here";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

/// A body over the limit is answered from its head, and what follows is dropped only up to a body's worth, so that a
/// peer that sends on and on cannot keep the server reading.
TEST(WebServer, WhatFollowsABodyThatIsTooLargeIsDroppedOnlyForAWhile) {
  const test::TestServer server;
  const RawConnection peer("127.0.0.1", server.settings.port);
  const timeval patience{.tv_sec = 10, .tv_usec = 0};
  setsockopt(peer.fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  constexpr std::size_t Endless = 1 << 30, Enough = 64 << 20;
  peer.Send(
      fmt::format("POST /Client/UpdateUserData HTTP/1.1\r\nHost: here\r\nContent-Type: application/json\r\n"
                  "Content-Length: {}\r\n\r\n",
                  Endless));
  const std::string chunk(1 << 20, 'x');
  std::size_t sent = 0;
  for (ssize_t count = 0; sent < Endless && count >= 0; sent += static_cast<std::size_t>(std::max<ssize_t>(count, 0)))
    count = ::send(peer.fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
  EXPECT_LT(sent, Enough);
  EXPECT_TRUE(peer.IsCutWithin(10s));
}

/// New accounts are counted by the address that the connection comes from.
TEST(WebServer, NewAccountsAreCountedByTheCallersAddress) {
  test::TestServer server;
  server.Stop();
  server.settings.newAccountsAtOnce = 1;
  server.Start();
  EXPECT_TRUE(LoginFrom("127.0.0.5", server.settings.port, "first").starts_with(Answered));
  EXPECT_THAT(
      LoginFrom("127.0.0.5", server.settings.port, "second"),
      testing::HasSubstr(fmt::format(R"("Error":{})", backend::PlayFabErrorCode::APIClientRequestRateLimitExceeded)));
  EXPECT_TRUE(LoginFrom("127.0.0.6", server.settings.port, "second").starts_with(Answered));
}

/// A key and a certificate for 127.0.0.1 that signs itself, written as PEM files into the folder.
void WriteCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> pair(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> signed_(X509_new(), X509_free);
  ASN1_INTEGER_set(X509_get_serialNumber(signed_.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(signed_.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(signed_.get()), 60L * 60 * 24);
  X509_set_pubkey(signed_.get(), pair.get());
  X509_NAME* const name = X509_get_subject_name(signed_.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(signed_.get(), name);
  ASSERT_GT(X509_sign(signed_.get(), pair.get(), EVP_sha256()), 0);
  const auto write = [](const std::filesystem::path& path, auto writeTo) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "w"), std::fclose);
    ASSERT_TRUE(file && writeTo(file.get()) == 1) << path;
  };
  write(certificate, [&](FILE* file) { return PEM_write_X509(file, signed_.get()); });
  write(key, [&](FILE* file) { return PEM_write_PrivateKey(file, pair.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

/// The same deadlines hold when the server speaks TLS: calls are answered, and a handshake that trickles is ended by
/// the request's deadline.
TEST(WebServer, WithTlsCallsAreAnsweredAndATricklingHandshakeEndsByTheDeadline) {
  std::atomic<std::chrono::steady_clock::time_point> now{std::chrono::steady_clock::time_point()};
  test::TestServer server;
  const test::TempFolder keys;
  server.Stop();
  server.settings.certificateFile = keys.Path() / "certificate.pem";
  server.settings.keyFile = keys.Path() / "key.pem";
  WriteCertificate(server.settings.certificateFile, server.settings.keyFile);
  server.settings.deadlineClock = [&now] { return now.load(); };
  server.Start();

  httplib::SSLClient secure("127.0.0.1", server.settings.port);
  secure.enable_server_certificate_verification(false);
  const auto login =
      secure.Post("/Client/LoginWithAndroidDeviceID",
                  fmt::format(R"({{"TitleId": "{}", "AndroidDeviceId": "tls device", "CreateAccount": true}})",
                              protocol::ProductionTitleId),
                  "application/json");
  ASSERT_TRUE(login) << httplib::to_string(login.error());
  EXPECT_EQ(login->status, 200) << login->body;
  EXPECT_NE(login->body.find("SessionTicket"), std::string::npos) << login->body;

  const RawConnection slow("127.0.0.1", server.settings.port);
  ASSERT_TRUE(slow.isConnected);
  // A handshake record that promises 512 bytes, which then come one at a time.
  slow.Send(std::string_view("\x16\x03\x01\x02\x00", 5));
  for (int byte = 0; byte < 5; ++byte) {
    slow.Send(std::string_view("\x01", 1));
    EXPECT_FALSE(slow.IsEndedWithin(50ms)) << byte;
  }
  now = now.load() + std::chrono::seconds(server.settings.headSeconds);
  slow.Send(std::string_view("\x01", 1));
  EXPECT_TRUE(slow.IsEndedWithin(5s));
}

/// A TLS client's first flight, made once and sent as it is by connections that go no further.
std::string ClientHello() {
  const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  const std::unique_ptr<SSL, void (*)(SSL*)> client(SSL_new(context.get()), SSL_free);
  BIO* const written = BIO_new(BIO_s_mem());
  SSL_set_bio(client.get(), BIO_new(BIO_s_mem()), written);
  SSL_connect(client.get());
  char* bytes = nullptr;
  const long length = BIO_get_mem_data(written, &bytes);
  return {bytes, static_cast<std::size_t>(length)};
}

/// Each address has its handshakes under way bounded, and its other connections wait for a turn; other addresses'
/// go on meanwhile.
TEST(WebServer, AnAddressHasItsOwnFewHandshakesUnderWay) {
  test::TestServer server;
  const test::TempFolder keys;
  server.Stop();
  server.settings.certificateFile = keys.Path() / "certificate.pem";
  server.settings.keyFile = keys.Path() / "key.pem";
  server.settings.handshakesPerAddress = 1;
  WriteCertificate(server.settings.certificateFile, server.settings.keyFile);
  server.Start();
  const std::string hello = ClientHello();
  const auto hasAnswered = [](const RawConnection& connection, std::chrono::milliseconds wait) {
    pollfd watched{.fd = connection.fd, .events = POLLIN, .revents = 0};
    char first = 0;
    return ::poll(&watched, 1, static_cast<int>(wait.count())) > 0 && ::recv(connection.fd, &first, 1, 0) == 1 &&
           first == '\x16';
  };

  auto underWay = std::make_optional<RawConnection>("127.0.0.20", server.settings.port);
  underWay->Send(hello.substr(0, 5));
  const RawConnection waiting("127.0.0.20", server.settings.port);
  waiting.Send(hello);
  const RawConnection elsewhere("127.0.0.21", server.settings.port);
  elsewhere.Send(hello);
  EXPECT_TRUE(hasAnswered(elsewhere, 10s));

  httplib::SSLClient status("127.0.0.1", server.settings.port);
  status.enable_server_certificate_verification(false);
  const auto counts = status.Get("/status");
  ASSERT_TRUE(counts);
  EXPECT_THAT(counts->body, testing::HasSubstr(R"("handshakes":2)")) << "the first of .20 and the one of .21";
  EXPECT_FALSE(hasAnswered(waiting, 0ms));

  underWay.reset();
  EXPECT_TRUE(hasAnswered(waiting, 10s)) << "its turn, once the first has gone";
}

}  // namespace
}  // namespace server
