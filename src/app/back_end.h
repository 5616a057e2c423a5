#pragma once

#include <optional>

#include "app/options.h"
#include "server/http_server.h"

namespace app {

/// The game's back end: the one that the options name, or else one that runs here on a loopback port, with its files in
/// the data folder. It outlives the engine, whose open connections it would otherwise wait for.
class BackEnd {
 public:
  /// An empty clock is the system's.
  BackEnd(const Options& options, const engine::WallClock& wallClock);

  /// Points the running engine's service client at it.
  void Connect() const;

 private:
  std::string address;
  std::string storeKey;
  std::optional<server::HttpServer> embedded;
};

}  // namespace app
