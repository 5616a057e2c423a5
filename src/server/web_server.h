#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/held_bytes.h"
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
  /// What the body's hold on the budget of held bytes took while it was read, and keeps until the reply.
  std::size_t heldBytes = 0;

  /// Empty when the request has no such header.
  std::string Header(std::string_view name) const;
};

struct WebReply {
  int status = 200;
  std::string contentType;
  std::string body;
  /// Sent as `Retry-After` when more than 0.
  int retryAfterSeconds = 0;
};

/// What a request's head leads to: a reply from the head alone, or the reading of a body of at most so many bytes.
struct Routing {
  std::optional<WebReply> reply;
  std::size_t maxBodyBytes = 0;
};

/// What the server does with a request. Both run on the server's worker threads, several at once.
struct WebHandlers {
  std::function<Routing(const WebRequest&)> route;
  /// Given the whole request, once its body has been read.
  std::function<WebReply(const WebRequest&)> answer;
  /// The reply to a request that the budget of held bytes leaves no room for, or whose handler failed.
  WebReply busy;
};

/// What the server holds at the moment, for its operator.
struct WebLoad {
  int connections = 0;
  int handshakes = 0;
};

/// The HTTP server under the back end, plain or with TLS as the settings say. One thread waits on every connection
/// at once, so a peer that sends slowly holds no thread; the handlers run on a pool of workers, and TLS handshakes on
/// a pool of their own, a few at a time from each address. Each connection must send its request's head by one
/// deadline and its body by another, and take the reply by a third, or it is cut. A body is read only when the
/// budget of held bytes has room for it. When the server is full, a newcomer displaces an idle connection (see
/// `ConnectionTable`). Each connection serves one request. It listens from its construction to its destruction.
class WebServer {
 public:
  /// Throws when the port or the certificate cannot be had. The budget and the log outlive it.
  WebServer(const Settings& settings, WebHandlers handlers, HeldBytes& budget, ServerLog& log);
  /// Stops accepting, closes the connections that are still sending, and finishes the requests being answered.
  ~WebServer();

  int Port() const;
  WebLoad Load() const;

 private:
  class Loop;

  std::unique_ptr<Loop> loop;
};

}  // namespace server
