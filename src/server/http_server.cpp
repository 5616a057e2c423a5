/*
 * Turns HTTP requests into operations of the service, content files, pages and a status report.
 * The web server first hands a request to `Route`, which either answers it at once or names the
 * size of body to read; an admitted operation then comes to `Operate` with its body. Refusals
 * thrown by the service are caught in both places and become JSON errors with a matching HTTP
 * status. All requests share one budget of held bytes and one log, which the web server uses too.
 * `HttpServer` itself only owns the `Listener` that does this work.
 */
#include "server/http_server.h"

#include <fmt/format.h>
#include <openssl/crypto.h>

#include "protocol/wire_text.h"
#include "server/operations/operations.h"
#include "server/service.h"
#include "server/web_server.h"

namespace server {
namespace {

constexpr std::string_view PagePath = "/pages/";
/// The counters and the load, for the operator; see docs/server.md.
constexpr std::string_view StatusPath = "/status";
constexpr const char* AdminKeyHeader = "X-Admin-Key";
/// How long a caller refused for want of room is asked to wait.
constexpr int RetryAfterSeconds = 2;
// Counts the whole path, prefix included. A longer one is answered as not found before any
// operation name is taken from it.
constexpr std::size_t MaxOperationPathLength = 64;
constexpr const char* JsonType = "application/json";
constexpr const char* BytesType = "application/octet-stream";

// Goes by the ending of the path, in lower case only. An ending that is not in the table is sent
// as plain bytes.
const char* TypeOfPage(std::string_view path) {
  constexpr std::pair<std::string_view, const char*> Types[] = {
      {".html", "text/html; charset=utf-8"},
      {".css", "text/css"},
      {".js", "text/javascript"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
  };
  for (const auto& [extension, type] : Types) {
    if (path.ends_with(extension)) return type;
  }
  return BytesType;
}

// Codes without a status of their own become 400; the body still carries the exact code.
int StatusOf(int code) {
  switch (code) {
    case PlayFabErrorCode::NotAuthenticated: return 401;
    case PlayFabErrorCode::InvalidAPIEndpoint: return 404;
    case PlayFabErrorCode::BodyTooLarge: return 413;
    case PlayFabErrorCode::ServiceUnavailable: return 503;
    default: return 400;
  }
}

// Status and body come from the same code, so they cannot disagree. Only a 503 asks the caller to
// wait; the other refusals leave the wait at 0.
WebReply Refused(int code, std::string reason) {
  return {.status = StatusOf(code),
          .contentType = JsonType,
          .body = ToWireText(PlayFabError{code, std::move(reason)}),
          .retryAfterSeconds = code == PlayFabErrorCode::ServiceUnavailable ? RetryAfterSeconds : 0};
}

bool IsLoopback(std::string_view peer) { return peer.starts_with("127.") || peer == "::1"; }

/// Compares in a time that does not tell how much of the key was right.
bool IsKey(std::string_view given, std::string_view key) {
  // An unset key matches nothing, not even an empty header. The sizes must be equal before the
  // comparison, which reads `key.size()` bytes from both texts.
  return !key.empty() && given.size() == key.size() && CRYPTO_memcmp(given.data(), key.data(), key.size()) == 0;
}

}  // namespace

// Holds everything that a running server needs. The callbacks given to `web` capture `this`, so a
// listener must stay where it was built.
class HttpServer::Listener {
 public:
  explicit Listener(const Settings& settings)
      : scheme(settings.certificateFile.empty() ? "http" : "https"),
        host(settings.host),
        adminKey(settings.adminKey),
        budget(settings.heldBytes),
        log(settings.logLevel, settings.logSink, settings.clock),
        service(settings),
        web(settings,
            {.route = [this](const WebRequest& request) { return Route(request); },
             .answer = [this](const WebRequest& request) { return Operate(request); },
             .busy = Refused(PlayFabErrorCode::ServiceUnavailable, "the server is busy")},
            budget, log) {}

  // Used for the printed address and also for the origin of download links.
  const std::string scheme;
  const std::string host;

  int Port() const { return web.Port(); }

 private:
  /// Lets only operations go on to have their bodies read, and of those only the ones that the service admits from
  /// their heads, with the bodies that they take.
  Routing Route(const WebRequest& request) {
    // Compares only the start, so that "application/json; charset=utf-8" passes as well.
    const bool isJson = request.Header("Content-Type").starts_with(JsonType);
    const bool isOperation = request.path.starts_with(OperationPath) && request.path.size() <= MaxOperationPathLength;
    if (request.method == "POST" && isJson && isOperation) {
      try {
        // The service sets the limit for this operation and this caller. If it refuses, the answer
        // goes out without the body being read.
        return {.maxBodyBytes = service.AdmitHead(OperationOf(request), CallerOf(request))};
      } catch (const Refusal& refusal) {
        return {Refused(refusal.Code(), refusal.what())};
      }
    }
    if (request.method == "GET") {
      // A caller from elsewhere without the right key falls through to the 404 below, the same
      // answer as for a path that does not exist.
      if (request.path == StatusPath && (IsLoopback(request.peer) || IsKey(request.Header(AdminKeyHeader), adminKey)))
        return {Status()};
      if (auto file = ServeFile(request)) return {std::move(file)};
    }
    return {Refused(PlayFabErrorCode::InvalidAPIEndpoint, "nothing is there")};
  }

  WebReply Status() const {
    std::string counts;
    for (std::size_t i = 0; i < ServerLog::CounterNames.size(); ++i) {
      // Each counter ends with a comma, since the fixed members follow it in the object. The index
      // is cast to a counter, so `CounterNames` must keep the order of the enumerators.
      counts += fmt::format(R"("{}":{},)", ServerLog::CounterNames[i], log.CountOf(static_cast<ServerLog::Counter>(i)));
    }
    const WebLoad load = web.Load();
    return {.contentType = JsonType,
            .body = fmt::format(R"({{{}"connections":{},"handshakes":{},"heldBytes":{},"heldBytesCapacity":{}}})",
                                counts, load.connections, load.handshakes, budget.Held(), budget.Capacity())};
  }

  // Needs a path that begins with `OperationPath`, which `Route` has checked before a request gets
  // as far as `Operate`.
  static std::string OperationOf(const WebRequest& request) {
    return request.path.substr(std::string_view(OperationPath).size());
  }

  // The origin repeats the caller's own Host header, so that download links lead back to the name
  // by which the caller reached the server.
  Caller CallerOf(const WebRequest& request) const {
    return {
        .ticket = request.Header(TicketHeader),
        .language = request.Header(LanguageHeader),
        .origin = fmt::format("{}://{}", scheme, request.Header("Host")),
        .address = request.peer,
    };
  }

  /// In the reader's first language, such as "ja" of "ja-JP,en;q=0.8", and otherwise in English.
  std::optional<std::string_view> FindPage(std::string_view name, std::string_view languages) const {
    // The first round keeps the region and the second drops it: "ja-JP,en;q=0.8" tries the page
    // under "ja-JP", then under "ja". Later languages in the list are not tried.
    for (const char* const ends : {",;", ",;-"}) {
      const auto language = languages.substr(0, languages.find_first_of(ends));
      if (const auto page = service.Content().Page(fmt::format("{}/{}", language, name))) return page;
    }
    return service.Content().Page(name);
  }

  /// Every file is sent whole.
  std::optional<WebReply> ServeFile(const WebRequest& request) const {
    // None means that there is no such file, which `Route` turns into a 404.
    const std::string_view path = request.path;
    if (path.starts_with(PagePath)) {
      const auto page = FindPage(path.substr(PagePath.size()), request.Header(LanguageHeader));
      if (!page) return std::nullopt;
      return WebReply{.contentType = TypeOfPage(path), .body = std::string(*page)};
    }
    auto file =
        path.starts_with(ContentPath) ? service.Content().ReadContent(path.substr(ContentPath.size())) : std::nullopt;
    if (!file) return std::nullopt;
    return WebReply{.contentType = BytesType, .body = std::move(*file)};
  }

  /// The body came with a hold on the budget; the rest of what handling it could hold is taken before its parse.
  WebReply Operate(const WebRequest& request) {
    if (request.isBodyTooLarge) return Refused(PlayFabErrorCode::BodyTooLarge, "the body is too large");
    const std::string operation = OperationOf(request);
    const std::size_t most = Service::MostHeldToHandle(operation, request.body.size());
    // Takes only what the request does not hold yet: if handling could need 5 MB and the body
    // holds 1 MB, 4 MB more. The minimum keeps the unsigned subtraction from wrapping when the
    // request holds more than `most`. The hold lasts until this method returns, by whichever way.
    const auto hold = budget.TryTake(most - std::min(most, request.heldBytes));
    if (!hold) {
      log.Note(ServerLog::Counter::OverBudget, ServerLog::Level::Warning, request.peer, request.method, request.path,
               "refused before its parse: the budget of held bytes is spent");
      return Refused(PlayFabErrorCode::ServiceUnavailable, "the server is busy");
    }
    try {
      return {.contentType = JsonType, .body = service.Handle(operation, request.body, CallerOf(request))};
    } catch (const Refusal& refusal) {
      return Refused(refusal.Code(), refusal.what());
    } catch (const std::exception& error) {
      // The details go to the log alone; the caller learns only that the server failed and when to
      // try again.
      log.Note(ServerLog::Counter::HandlerFailed, ServerLog::Level::Error, request.peer, request.method, request.path,
               fmt::format("failed: {}", error.what()));
      return Refused(PlayFabErrorCode::ServiceUnavailable, "the server failed");
    }
  }

  const std::string adminKey;
  HeldBytes budget;
  ServerLog log;
  Service service;
  // Declared last, so that it is built after the budget, the log and the service that its
  // callbacks use, and is destroyed before them.
  WebServer web;
};

HttpServer::HttpServer(const Settings& settings) : listener(std::make_unique<Listener>(settings)) {}
// Defined here because `Listener` is incomplete in the header, and the pointer needs the whole
// type to delete it.
HttpServer::~HttpServer() = default;

// Asks the web server and not the settings, where port 0 stands for any free port.
int HttpServer::Port() const { return listener->Port(); }
std::string HttpServer::Address() const { return fmt::format("{}://{}:{}", listener->scheme, listener->host, Port()); }

}  // namespace server
