#include "server/http_server.h"

#include <fmt/format.h>

#include "protocol/wire_text.h"
#include "server/operations/operations.h"
#include "server/service.h"
#include "server/web_server.h"

namespace server {
namespace {

constexpr std::string_view PagePath = "/pages/";
constexpr std::size_t MaxOperationPathLength = 64;
constexpr const char* JsonType = "application/json";
constexpr const char* BytesType = "application/octet-stream";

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

int StatusOf(int code) {
  switch (code) {
    case PlayFabErrorCode::NotAuthenticated: return 401;
    case PlayFabErrorCode::InvalidAPIEndpoint: return 404;
    case PlayFabErrorCode::BodyTooLarge: return 413;
    case PlayFabErrorCode::ServiceUnavailable: return 503;
    default: return 400;
  }
}

WebReply Refused(int code, std::string reason) {
  return {.status = StatusOf(code), .contentType = JsonType, .body = ToWireText(PlayFabError{code, std::move(reason)})};
}

}  // namespace

class HttpServer::Listener {
 public:
  explicit Listener(const Settings& settings)
      : scheme(settings.certificateFile.empty() ? "http" : "https"),
        host(settings.host),
        service(settings),
        web(settings,
            {.route = [this](const WebRequest& request) { return Route(request); },
             .answer = [this](const WebRequest& request) { return Operate(request); }},
            MaxBodyBytes) {}

  const std::string scheme;
  const std::string host;

  int Port() const { return web.Port(); }

 private:
  /// Lets only operations go on to have their bodies read.
  std::optional<WebReply> Route(const WebRequest& request) const {
    const bool isJson = request.Header("Content-Type").starts_with(JsonType);
    const bool isOperation = request.path.starts_with(OperationPath) && request.path.size() <= MaxOperationPathLength;
    if (request.method == "POST" && isJson && isOperation) return std::nullopt;
    if (request.method == "GET") {
      if (auto file = ServeFile(request)) return file;
    }
    return Refused(PlayFabErrorCode::InvalidAPIEndpoint, "nothing is there");
  }

  /// In the reader's first language, such as "ja" of "ja-JP,en;q=0.8", and otherwise in English.
  std::optional<std::string_view> FindPage(std::string_view name, std::string_view languages) const {
    for (const char* const ends : {",;", ",;-"}) {
      const auto language = languages.substr(0, languages.find_first_of(ends));
      if (const auto page = service.Content().Page(fmt::format("{}/{}", language, name))) return page;
    }
    return service.Content().Page(name);
  }

  /// Every file is sent whole.
  std::optional<WebReply> ServeFile(const WebRequest& request) const {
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

  WebReply Operate(const WebRequest& request) {
    if (request.isBodyTooLarge) return Refused(PlayFabErrorCode::BodyTooLarge, "the body is too large");
    const Caller caller{
        .ticket = request.Header(TicketHeader),
        .language = request.Header(LanguageHeader),
        .origin = fmt::format("{}://{}", scheme, request.Header("Host")),
        .address = request.peer,
    };
    const std::string operation = request.path.substr(std::string_view(OperationPath).size());
    try {
      return {.contentType = JsonType, .body = service.Handle(operation, request.body, caller)};
    } catch (const Refusal& refusal) {
      return Refused(refusal.Code(), refusal.what());
    } catch (const std::exception& error) {
      fmt::print(stderr, "the server failed in an operation: {}\n", error.what());
      return Refused(PlayFabErrorCode::ServiceUnavailable, "the server failed");
    }
  }

  Service service;
  WebServer web;
};

HttpServer::HttpServer(const Settings& settings) : listener(std::make_unique<Listener>(settings)) {}
HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return listener->Port(); }
std::string HttpServer::Address() const { return fmt::format("{}://{}:{}", listener->scheme, listener->host, Port()); }

}  // namespace server
