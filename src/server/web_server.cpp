#include "server/web_server.h"

#include <fmt/format.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <future>
#include <list>
#include <mutex>
#include <thread>

#include "server/networks.h"

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using SteadyTime = std::chrono::steady_clock::time_point;

namespace {

/// How often the deadlines are looked at; a connection outlives its deadline by no more than this.
constexpr std::chrono::milliseconds SweepInterval{50};
/// After an error in accepting, such as a full table of files, before trying again.
constexpr std::chrono::milliseconds AcceptPause{100};
constexpr std::uint32_t MaxHeadBytes = 16 << 10;
/// A reply has a second more for each of these bytes, the slowest that the game takes a download at: a bundle is
/// many times what a slow link carries in the reply's seconds alone.
constexpr std::size_t ReplyBytesPerSecond = 32 << 10;
/// How long a TLS peer has to answer the end of the session.
constexpr std::chrono::seconds LingerTime{2};

std::string Text(beast::string_view text) { return {text.data(), text.size()}; }

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

std::string PercentDecoded(std::string_view text) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && digit(text[i + 1]) >= 0 && digit(text[i + 2]) >= 0) {
      decoded += static_cast<char>(digit(text[i + 1]) * 16 + digit(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

/// "1.2.3.4" for an IPv4 address, also when it comes mapped into IPv6.
std::string AddressText(const tcp::socket& socket) {
  ErrorCode error;
  auto address = socket.remote_endpoint(error).address();
  if (error) return {};
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  }
  return address.to_string();
}

WebReply Failed() { return {.status = 503, .contentType = "text/plain", .body = "the server failed"}; }

}  // namespace

std::string WebRequest::Header(std::string_view name) const {
  const auto found = headers.find(Lowered(name));
  return found == headers.end() ? std::string() : found->second;
}

/// One thread runs every connection's reading and writing; the workers run the handlers.
class WebServer::Loop {
 public:
  Loop(const Settings& settings, WebHandlers handlers, std::size_t maxBodyBytes)
      : settings(settings),
        handlers(std::move(handlers)),
        maxBodyBytes(maxBodyBytes),
        workers(static_cast<std::size_t>(std::max(1, settings.threadCount))),
        acceptor(io),
        sweeper(io) {
    if (!settings.certificateFile.empty()) MakeTls();
    Listen();
    Accept();
    thread = std::thread([this] { Run(); });
  }

  Loop(const Loop&) = delete;

  ~Loop() {
    // The sweeps end the rest, and the loop runs out when the last connection has gone.
    asio::post(io, [this] {
      isStopping = true;
      ErrorCode ignored;
      acceptor.close(ignored);
    });
    thread.join();
    workers.join();
  }

  int Port() const { return port; }

 private:
  void Run() {
    while (true) {
      try {
        io.run();
        return;
      } catch (const std::exception& error) {
        fmt::print(stderr, "the server failed in a connection: {}\n", error.what());
      }
    }
  }

  /// What the loop knows of a connection, for its deadlines.
  class Connection {
   public:
    virtual ~Connection() = default;
    /// Ends it at once with a reset, which frees its buffers at both ends, however much the peer left unread; on the
    /// loop's thread.
    virtual void Cut() = 0;
    /// None while its request is being answered.
    std::optional<SteadyTime> deadline;
    /// Whether it is still sending its request, or lingering after the reply, rather than being answered.
    bool isWaitingOnPeer = true;
  };

  template <class Stream>
  class Session;

  void MakeTls() {
    tls.emplace(asio::ssl::context::tls_server);
    tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                     asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    ErrorCode error;
    tls->use_certificate_chain_file(settings.certificateFile.string(), error);
    if (!error) tls->use_private_key_file(settings.keyFile.string(), asio::ssl::context::pem, error);
    if (error) throw std::runtime_error("cannot use the certificate and its key");
  }

  void Listen() {
    ErrorCode error;
    const auto found = tcp::resolver(io).resolve(settings.host, std::to_string(settings.port),
                                                 tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (!error && !found.empty()) {
      const tcp::endpoint endpoint = found.begin()->endpoint();
      acceptor.open(endpoint.protocol(), error);
      if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
      if (!error) acceptor.bind(endpoint, error);
      if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    }
    if (error || found.empty())
      throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.host, settings.port));
    port = acceptor.local_endpoint().port();
  }

  void Accept() {
    acceptor.async_accept([this](const ErrorCode& error, tcp::socket socket) {
      if (!acceptor.is_open()) return;
      if (error) {
        auto pause = std::make_shared<asio::steady_timer>(io, AcceptPause);
        pause->async_wait([this, pause](const ErrorCode&) { Accept(); });
        return;
      }
      Admit(std::move(socket));
      Accept();
    });
  }

  void Admit(tcp::socket socket) {
    std::string peer = AddressText(socket);
    if (!TakePlace(peer)) return;
    ErrorCode ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    const SteadyTime headDeadline = settings.deadlineClock() + std::chrono::seconds(settings.headSeconds);
    if (tls) {
      Start(std::make_shared<Session<beast::ssl_stream<tcp::socket>>>(
          *this, beast::ssl_stream<tcp::socket>(std::move(socket), *tls), std::move(peer), headDeadline));
    } else {
      Start(std::make_shared<Session<tcp::socket>>(*this, std::move(socket), std::move(peer), headDeadline));
    }
  }

  template <class Started>
  void Start(const std::shared_ptr<Started>& session) {
    open.push_back(session);
    if (!isSweeping) AwaitSweep();
    session->Begin();
  }

  /// False when the address, or the server, has its fill of connections. An IPv6 peer counts by its /64, whose
  /// addresses are all its own.
  bool TakePlace(const std::string& peer) {
    const std::scoped_lock lock(countMutex);
    const std::string network = NetworkOf(peer);
    int& mine = perAddress[network];
    if (isStopping || total >= settings.maxConnections || mine >= settings.connectionsPerAddress) {
      if (mine == 0) perAddress.erase(network);
      return false;
    }
    ++mine;
    ++total;
    return true;
  }

  void GivePlace(const std::string& peer) {
    const std::scoped_lock lock(countMutex);
    --total;
    const std::string network = NetworkOf(peer);
    if (--perAddress[network] <= 0) perAddress.erase(network);
  }

  /// Ends the connections past their deadlines, and once stopping, those that wait on their peers. The sweeps stop
  /// while no connection is open, so an idle server never wakes; once stopping, the loop then runs out.
  void Sweep() {
    const SteadyTime now = settings.deadlineClock();
    std::erase_if(open, [](const std::weak_ptr<Connection>& connection) { return connection.expired(); });
    for (const auto& held : open) {
      const auto connection = held.lock();
      if (!connection) continue;
      if ((connection->deadline && now >= *connection->deadline) || (isStopping && connection->isWaitingOnPeer)) {
        connection->deadline.reset();
        connection->Cut();
      }
    }
    isSweeping = false;
    if (!open.empty()) AwaitSweep();
  }

  void AwaitSweep() {
    isSweeping = true;
    sweeper.expires_after(SweepInterval);
    sweeper.async_wait([this](const ErrorCode& error) {
      if (!error) Sweep();
    });
  }

  const Settings settings;
  const WebHandlers handlers;
  const std::size_t maxBodyBytes;

  asio::io_context io{1};
  asio::thread_pool workers;
  std::optional<asio::ssl::context> tls;
  tcp::acceptor acceptor;
  asio::steady_timer sweeper;
  int port = 0;
  bool isStopping = false;
  bool isSweeping = false;
  /// Touched only on the loop's thread.
  std::list<std::weak_ptr<Connection>> open;

  std::mutex countMutex;
  /// By `NetworkOf`.
  std::map<std::string, int, std::less<>> perAddress;
  int total = 0;

  std::thread thread;
};

/// One connection, from its first byte to its close: the head, the body if the route wants it, the reply.
template <class Stream>
class WebServer::Loop::Session final : public Connection, public std::enable_shared_from_this<Session<Stream>> {
 public:
  static constexpr bool IsTls = !std::is_same_v<Stream, tcp::socket>;

  Session(Loop& loop, Stream stream, std::string peer, SteadyTime headDeadline)
      : loop(loop), stream(std::move(stream)), peer(std::move(peer)) {
    SetDeadline(headDeadline);
    parser.header_limit(MaxHeadBytes);
    // A length over the limit would fail the head; it is answered once the head is whole. (No limit at all would be
    // none, which this version of the parser takes for less than any length.)
    parser.body_limit(std::numeric_limits<std::uint64_t>::max());
  }

  Session(const Session&) = delete;

  ~Session() override { loop.GivePlace(peer); }

  void Begin() {
    if constexpr (IsTls) {
      stream.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](const ErrorCode& error) {
        if (!error) self->ReadHead();
      });
    } else {
      ReadHead();
    }
  }

  void Cut() override {
    ErrorCode ignored;
    beast::get_lowest_layer(stream).set_option(asio::socket_base::linger(true, 0), ignored);
    Close();
  }

 private:
  void Close() {
    ErrorCode ignored;
    beast::get_lowest_layer(stream).close(ignored);
  }

  SteadyTime Now() const { return loop.settings.deadlineClock(); }

  void SetDeadline(SteadyTime time) {
    deadline = time;
    if (loop.settings.onDeadline) loop.settings.onDeadline(peer);
  }

  void ReadHead() {
    http::async_read_header(stream, buffer, parser,
                            [self = this->shared_from_this()](const ErrorCode& error, std::size_t) {
                              if (!error) self->Route();
                            });
  }

  void Route() {
    const auto& head = parser.get();
    request.method = Text(head.method_string());
    const std::string target = Text(head.target());
    request.path = PercentDecoded(std::string_view(target).substr(0, target.find('?')));
    for (const auto& field : head) request.headers.try_emplace(Lowered(Text(field.name_string())), Text(field.value()));
    request.peer = peer;
    Handle([](Session& self) -> std::optional<WebReply> { return self.loop.handlers.route(self.request); });
  }

  /// Runs a handler on a worker, and goes on on the loop's thread: with its reply, or without one to read the body.
  template <class Handler>
  void Handle(Handler handler) {
    deadline.reset();
    isWaitingOnPeer = false;
    asio::post(loop.workers, [self = this->shared_from_this(), handler] {
      std::optional<WebReply> reply;
      try {
        reply = handler(*self);
      } catch (const std::exception& error) {
        fmt::print(stderr, "the server failed in a request: {}\n", error.what());
        reply = Failed();
      }
      asio::post(self->loop.io, [self, reply = std::move(reply)]() mutable {
        if (reply) {
          self->Write(std::move(*reply));
        } else {
          self->ReadBody();
        }
      });
    });
  }

  void ReadBody() {
    const auto length = parser.content_length();
    if (length && *length > loop.maxBodyBytes) return Answer(/*isTooLarge=*/true);
    if (parser.is_done()) return Answer(/*isTooLarge=*/false);
    parser.body_limit(loop.maxBodyBytes);
    SetDeadline(Now() + std::chrono::seconds(loop.settings.bodySeconds));
    isWaitingOnPeer = true;
    http::async_read(stream, buffer, parser, [self = this->shared_from_this()](const ErrorCode& error, std::size_t) {
      if (error == http::error::body_limit) return self->Answer(/*isTooLarge=*/true);
      if (!error) self->Answer(/*isTooLarge=*/false);
    });
  }

  void Answer(bool isTooLarge) {
    request.isBodyTooLarge = isTooLarge;
    if (!isTooLarge) request.body = std::move(parser.get().body());
    Handle([](Session& self) -> std::optional<WebReply> { return self.loop.handlers.answer(self.request); });
  }

  void Write(WebReply given) {
    reply.result(static_cast<unsigned>(given.status));
    reply.version(parser.get().version() == 10 ? 10 : 11);
    if (!given.contentType.empty()) reply.set(http::field::content_type, given.contentType);
    reply.body() = std::move(given.body);
    reply.keep_alive(false);
    reply.prepare_payload();
    SetDeadline(Now() + std::chrono::seconds(loop.settings.replySeconds) +
                std::chrono::seconds(reply.body().size() / ReplyBytesPerSecond));
    http::async_write(stream, reply, [self = this->shared_from_this()](const ErrorCode& error, std::size_t) {
      if (!error) self->Finish();
    });
  }

  /// Ends the connection once the peer has had the reply. When the body was not read, the rest of it is taken and
  /// dropped until the peer closes, or for as long as the body could have taken: closing with bytes unread would
  /// reset the connection, and the peer might lose the reply.
  void Finish() {
    isWaitingOnPeer = true;
    if constexpr (IsTls) {
      SetDeadline(Now() + LingerTime);
      stream.async_shutdown([self = this->shared_from_this()](const ErrorCode&) { self->Close(); });
    } else {
      if (parser.is_done()) return Close();
      SetDeadline(Now() + std::chrono::seconds(loop.settings.bodySeconds));
      Drain();
    }
  }

  /// Drops no more than a whole body's worth, so that a peer that sends without end cannot keep the loop reading.
  void Drain() {
    stream.async_read_some(asio::buffer(dropped),
                           [self = this->shared_from_this()](const ErrorCode& error, std::size_t count) {
                             self->droppedBytes += count;
                             if (error || self->droppedBytes > self->loop.maxBodyBytes) return self->Close();
                             self->Drain();
                           });
  }

  Loop& loop;
  Stream stream;
  const std::string peer;
  beast::flat_buffer buffer;
  http::request_parser<http::string_body> parser;
  WebRequest request;
  http::response<http::string_body> reply;
  std::array<char, 4096> dropped{};
  std::size_t droppedBytes = 0;
};

WebServer::WebServer(const Settings& settings, WebHandlers handlers, std::size_t maxBodyBytes)
    : loop(std::make_unique<Loop>(settings, std::move(handlers), maxBodyBytes)) {}

WebServer::~WebServer() = default;

int WebServer::Port() const { return loop->Port(); }

}  // namespace server
