#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/settings.h"

namespace server {

/// A request whose head has come, with its body once that has been read.
struct WebRequest {
  std::string method;
  /// Percent-decoded, without the query.
  std::string path;
  /// By lower-case name.
  std::map<std::string, std::string, std::less<>> headers;
  std::string body;
  /// Set when the body was longer than the server takes; `body` is then empty.
  bool isBodyTooLarge = false;
  /// As in "127.0.0.1" or "::1".
  std::string peer;

  /// Empty when the request has no such header.
  std::string Header(std::string_view name) const;
};

struct WebReply {
  int status = 200;
  std::string contentType;
  std::string body;
};

/// What the server does with a request. Both run on the server's worker threads, several at once.
struct WebHandlers {
  /// Answers from the head alone, or gives none to have the body read and the whole request handed to `answer`.
  std::function<std::optional<WebReply>(const WebRequest&)> route;
  std::function<WebReply(const WebRequest&)> answer;
};

/// The HTTP server under the back end, plain or with TLS as the settings say. One thread waits on every connection
/// at once, so a peer that sends slowly holds no thread; the handlers run on a pool of workers. Each connection must
/// send its request's head by one deadline and its body by another, and take the reply by a third, or it is closed.
/// Each connection serves one request. It listens from its construction to its destruction.
class WebServer {
 public:
  /// Throws when the port or the certificate cannot be had.
  WebServer(const Settings& settings, WebHandlers handlers, std::size_t maxBodyBytes);
  /// Stops accepting, closes the connections that are still sending, and finishes the requests being answered.
  ~WebServer();

  int Port() const;

 private:
  class Loop;

  std::unique_ptr<Loop> loop;
};

}  // namespace server
