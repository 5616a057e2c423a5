#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/time.h"
#include "server/server_log.h"

namespace server {

struct Settings {
  /// Holds the database and the operator's title data. It is made if need be.
  std::filesystem::path dataFolder;
  std::filesystem::path contentFolder;

  std::string host = "127.0.0.1";
  /// 0 takes any free one.
  int port = 0;
  /// With these two, the server speaks TLS.
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  /// Workers that answer requests; waiting on connections takes none of them.
  int threadCount = 4;
  /// Connections that one address (for IPv6, one /64) may have open at once, and all addresses together; those beyond
  /// are closed unread.
  /// An open connection costs the server no thread, so these only keep one peer from taking every socket.
  int connectionsPerAddress = 512;
  int maxConnections = 4096;
  /// Whole seconds, however the bytes trickle: from a connection's start to the end of its request's head (a TLS
  /// handshake included), from there to the end of the body, and for writing the reply from its first byte, with a
  /// second more for each 32 KiB of it, the slowest that the game takes a download at. The body
  /// has as long as the game waits for a call, so an upload that the game still waits for is never cut.
  int headSeconds = 10;
  int bodySeconds = 30;
  int replySeconds = 10;
  /// TLS handshakes that one address may have under way at once; the rest of its connections wait their turn.
  int handshakesPerAddress = 2;
  /// What bodies, the requests parsed from them and replies may hold at once, across every caller; a request beyond it
  /// is answered 503 with Retry-After rather than read.
  std::size_t heldBytes = 96 << 20;
  /// New anonymous accounts that one address may make at once, and how many more it may make in each hour after; for
  /// IPv6, one /64 network, which is one household. A class behind a school's address starts its games together.
  int newAccountsAtOnce = 32;
  int newAccountsPerHour = 12;

  /// The least level of the lines logged; counters count every event.
  ServerLog::Level logLevel = ServerLog::Level::Info;
  /// Where the log's lines go; by default, the standard error.
  ServerLog::Sink logSink;
  /// Opens the status page to callers that are not on the loopback, given in the `X-Admin-Key` header; empty for none.
  std::string adminKey;

  /// Without one, every receipt is refused.
  std::string storeKey;
  /// Sells the test gifts.
  bool isDevelopment = false;
  /// Called from the server's threads.
  engine::WallClock clock = std::chrono::system_clock::now;
  /// What the deadlines of requests are measured on; called from the server's threads.
  std::function<std::chrono::steady_clock::time_point()> deadlineClock = std::chrono::steady_clock::now;
  /// Told each time a connection is given a deadline, with the peer's address, on the server's loop: a test that
  /// holds the deadline clock waits for it before it moves the clock.
  std::function<void(const std::string& peer)> onDeadline;
};

}  // namespace server
