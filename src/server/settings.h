#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/time.h"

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
  int threadCount = 4;
  /// Connections that one address may have open at once; those beyond are closed unread.
  int connectionsPerAddress = 8;
  /// Whole seconds that reading a request may take, and as many for writing its reply, however the bytes trickle.
  int requestSeconds = 10;

  /// Without one, every receipt is refused.
  std::string storeKey;
  /// Sells the test gifts.
  bool isDevelopment = false;
  /// Called from the server's threads.
  engine::WallClock clock = std::chrono::system_clock::now;
  /// What the deadlines of requests are measured on; called from the server's threads.
  std::function<std::chrono::steady_clock::time_point()> deadlineClock = std::chrono::steady_clock::now;
};

}  // namespace server
