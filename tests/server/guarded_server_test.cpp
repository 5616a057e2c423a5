#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "protocol/operations.h"
#include "support/temp_folder.h"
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

/// The same guard holds when the server speaks TLS: calls are answered, and a handshake that trickles is ended by the
/// request's deadline.
TEST(GuardedServer, WithTlsCallsAreAnsweredAndATricklingHandshakeEndsByTheDeadline) {
  test::TestServer server;
  const test::TempFolder keys;
  std::atomic<std::chrono::steady_clock::time_point> now{std::chrono::steady_clock::time_point()};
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
  now = now.load() + std::chrono::seconds(server.settings.requestSeconds);
  slow.Send(std::string_view("\x01", 1));
  EXPECT_TRUE(slow.IsEndedWithin(5s));
}

}  // namespace
}  // namespace server
