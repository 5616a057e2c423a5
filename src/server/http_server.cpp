#include "server/http_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <future>

#include "server/guarded_server.h"
#include "server/operations/operations.h"
#include "server/service.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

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

void Refuse(Response& response, int code, std::string reason) {
  response.status = StatusOf(code);
  response.set_content(ToWireText(PlayFabError{code, std::move(reason)}), JsonType);
}

/// Counts for itself, because a chunked or compressed body does not tell its size beforehand.
std::string ReadBody(const httplib::ContentReader& reader) {
  std::string body;
  const bool isWhole = reader([&body](const char* bytes, std::size_t count) {
    return body.append(bytes, count).size() <= HttpServer::MaxBodyBytes;
  });
  if (!isWhole) throw Refusal(PlayFabErrorCode::BodyTooLarge, "the body is too large or was cut short");
  return body;
}

}  // namespace

class HttpServer::Listener {
 public:
  explicit Listener(const Settings& settings)
      : scheme(settings.certificateFile.empty() ? "http" : "https"),
        host(settings.host),
        service(settings),
        http(MakeGuardedServer(settings)) {
    http->set_pre_routing_handler(
        [this](const Request& request, Response& response) { return Route(request, response); });
    http->Post(R"([\s\S]*)", [this](const Request& request, Response& response, const httplib::ContentReader& reader) {
      Operate(request, response, reader);
    });
    http->set_payload_max_length(MaxBodyBytes);
    // An idle connection would hold a thread, and hold up the shutdown.
    http->set_keep_alive_max_count(1);
    http->set_tcp_nodelay(true);
    BindPort(settings.port);
    Start(settings.threadCount);
  }

  ~Listener() {
    http->stop();
    thread.join();
  }

  const std::string scheme;
  const std::string host;
  int port = 0;

 private:
  void BindPort(int wanted) {
    http->set_socket_options([this](int made) {
      const int yes = 1;
      setsockopt(made, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      socket = made;
    });
    port = wanted == 0 ? http->bind_to_any_port(host) : http->bind_to_port(host, wanted) ? wanted : -1;
    if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, wanted));
    // The library's own backlog of five makes a crowd wait whole seconds to connect.
    ::listen(socket, SOMAXCONN);
  }

  /// Returns once the server runs, since stopping it any earlier would be ignored.
  void Start(int threadCount) {
    auto isRunning = started.get_future();
    http->new_task_queue = [this, threadCount] {
      started.set_value();
      return new httplib::ThreadPool(threadCount);
    };
    thread = std::thread([this] { http->listen_after_bind(); });
    isRunning.wait();
  }

  /// Lets only operations go on to have their bodies read.
  Routing Route(const Request& request, Response& response) const {
    // Everything is sent whole: a long list of ranges would multiply the reply.
    const_cast<Request&>(request).ranges.clear();

    const bool isJson = request.get_header_value("Content-Type").starts_with(JsonType);
    const bool isOperation = request.path.starts_with(OperationPath) && request.path.size() <= MaxOperationPathLength;
    if (request.method == "POST" && isJson && isOperation) return Routing::Unhandled;
    if (request.method != "GET" || !ServeFile(request, response)) {
      Refuse(response, PlayFabErrorCode::InvalidAPIEndpoint, "nothing is there");
    }
    return Routing::Handled;
  }

  /// In the reader's first language, such as "ja" of "ja-JP,en;q=0.8", and otherwise in English.
  std::optional<std::string_view> FindPage(std::string_view name, std::string_view languages) const {
    for (const char* const ends : {",;", ",;-"}) {
      const auto language = languages.substr(0, languages.find_first_of(ends));
      if (const auto page = service.Content().Page(fmt::format("{}/{}", language, name))) return page;
    }
    return service.Content().Page(name);
  }

  bool ServeFile(const Request& request, Response& response) const {
    const std::string_view path = request.path;
    if (path.starts_with(PagePath)) {
      const auto page = FindPage(path.substr(PagePath.size()), request.get_header_value(LanguageHeader));
      if (page) response.set_content(page->data(), page->size(), TypeOfPage(path));
      return page.has_value();
    }
    const auto file =
        path.starts_with(ContentPath) ? service.Content().ReadContent(path.substr(ContentPath.size())) : std::nullopt;
    if (file) response.set_content(*file, BytesType);
    return file.has_value();
  }

  void Operate(const Request& request, Response& response, const httplib::ContentReader& reader) {
    const Caller caller{
        .ticket = request.get_header_value(TicketHeader),
        .language = request.get_header_value(LanguageHeader),
        .origin = fmt::format("{}://{}", scheme, request.get_header_value("Host")),
    };
    const std::string operation = request.path.substr(std::string_view(OperationPath).size());
    try {
      response.set_content(service.Handle(operation, ReadBody(reader), caller), JsonType);
    } catch (const Refusal& refusal) {
      Refuse(response, refusal.Code(), refusal.what());
    } catch (const std::exception& error) {
      fmt::print(stderr, "the server failed in an operation: {}\n", error.what());
      Refuse(response, PlayFabErrorCode::ServiceUnavailable, "the server failed");
    }
  }

  Service service;
  std::unique_ptr<httplib::Server> http;
  int socket = -1;
  std::promise<void> started;
  std::thread thread;
};

HttpServer::HttpServer(const Settings& settings) : listener(std::make_unique<Listener>(settings)) {}
HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return listener->port; }
std::string HttpServer::Address() const { return fmt::format("{}://{}:{}", listener->scheme, listener->host, Port()); }

}  // namespace server
