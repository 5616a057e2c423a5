#pragma once

#include <memory>
#include <string>

#include "server/settings.h"

namespace server {

/// The back end on a port: operations, downloadable content and pages. It listens from its construction to its
/// destruction, on threads of its own.
class HttpServer {
 public:
  static constexpr std::size_t MaxBodyBytes = 4 << 20;

  /// Throws when the content, the database, the certificate or the port cannot be had.
  explicit HttpServer(const Settings& settings);
  /// Finishes the requests that it has accepted.
  ~HttpServer();

  int Port() const;
  /// As in "http://127.0.0.1:8080".
  std::string Address() const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener;
};

}  // namespace server
