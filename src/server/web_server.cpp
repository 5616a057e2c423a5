#include "server/web_server.h"

#include <fmt/format.h>

#include <poll.h>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "server/connection_table.h"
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
/// What follows a body that was not read is dropped up to this, the largest body that any request may have.
constexpr std::size_t MostDroppedBytes = 4 << 20;
/// After an error in accepting, such as a full table of files, before trying again.
constexpr std::chrono::milliseconds AcceptPause{100};
constexpr std::uint32_t MaxHeadBytes = 16 << 10;
/// A reply has a second more for each of these bytes, the slowest that the game takes a download at: a bundle is
/// many times what a slow link carries in the reply's seconds alone.
constexpr std::size_t ReplyBytesPerSecond = 32 << 10;
/// How long a TLS peer has to answer the end of the session.
constexpr std::chrono::seconds LingerTime{2};
/// Threads that run TLS handshakes, so that a flood of them takes no more of the machine than these, and never the
/// thread that waits on the connections.
constexpr int HandshakeThreads = 4;
using Level = ServerLog::Level;
using Counter = ServerLog::Counter;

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

}  // namespace

std::string WebRequest::Header(std::string_view name) const {
  const auto found = headers.find(Lowered(name));
  return found == headers.end() ? std::string() : found->second;
}

/// One thread runs every connection's reading and writing; the workers run the handlers.
class WebServer::Loop {
 public:
  Loop(const Settings& settings, WebHandlers handlers, HeldBytes& budget, ServerLog& log)
      : settings(settings),
        handlers(std::move(handlers)),
        budget(budget),
        log(log),
        workers(static_cast<std::size_t>(std::max(1, settings.threadCount))),
        handshakers(HandshakeThreads),
        acceptor(io),
        sweeper(io),
        table(settings.connectionsPerAddress, settings.maxConnections) {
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
    handshakers.join();
  }

  int Port() const { return port; }

  WebLoad Load() {
    const std::scoped_lock lock(tableMutex);
    return {.connections = table.Open(), .handshakes = handshakesUnderWay};
  }

 private:
  void Run() {
    while (true) {
      try {
        io.run();
        return;
      } catch (const std::exception& error) {
        log.Note(Counter::HandlerFailed, Level::Error, "", "", "",
                 fmt::format("failed in a connection: {}", error.what()));
      }
    }
  }

  /// What the loop knows of a connection, for its deadlines. Touched only on the loop's thread.
  class Connection {
   public:
    Connection(ConnectionTable::Id id, std::string peer) : id(id), peer(std::move(peer)) {}
    virtual ~Connection() = default;
    /// Starts its handshake, or the reading of its head.
    virtual void Begin() = 0;
    /// Ends it at once with a reset, which frees its buffers at both ends, however much the peer left unread.
    virtual void Cut() = 0;
    /// The method and the path, once its head has come.
    virtual std::pair<std::string_view, std::string_view> Request() const = 0;
    /// Whether the peer has closed its end or reset the connection, which a waiting handshake need not be started for.
    virtual bool HasPeerLeft() = 0;

    const ConnectionTable::Id id;
    const std::string peer;
    /// None while its request is being answered.
    std::optional<SteadyTime> deadline;
    /// What the deadline is for, as "the head"; none for lingering after the reply, whose end is no fault.
    const char* awaited = "the head";
    /// Whether it is still sending its request, or lingering after the reply, rather than being answered.
    bool isWaitingOnPeer = true;
    bool isCut = false;
  };

  /// TLS connections of one network: a few in their handshakes, the rest waiting for a turn, the newest first.
  struct Handshakes {
    int underWay = 0;
    std::deque<std::shared_ptr<Connection>> waiting;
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

  /// Opens a session for the connection if there is a place for it, making one if need be.
  void Admit(tcp::socket socket);

  void Start(const std::shared_ptr<Connection>& session) {
    open[session->id] = session;
    if (!isSweeping) AwaitSweep();
    if (!tls) return session->Begin();
    Handshakes& mine = handshakes[NetworkOf(session->peer)];
    if (mine.underWay < settings.handshakesPerAddress) {
      StartHandshake(mine, session);
    } else {
      mine.waiting.push_back(session);
    }
  }

  void StartHandshake(Handshakes& network, const std::shared_ptr<Connection>& session) {
    // A peer that sent its greeting and left at once would still cost the handshake's arithmetic.
    if (session->HasPeerLeft()) return session->Cut();
    ++network.underWay;
    {
      const std::scoped_lock lock(tableMutex);
      ++handshakesUnderWay;
    }
    session->Begin();
  }

  /// On the loop's thread, when a handshake has ended in any way: the next connection of its network has its turn.
  void EndHandshake(const std::string& peer) {
    {
      const std::scoped_lock lock(tableMutex);
      --handshakesUnderWay;
    }
    const auto found = handshakes.find(NetworkOf(peer));
    if (found == handshakes.end()) return;
    Handshakes& network = found->second;
    --network.underWay;
    // The newest first: a flood's oldest are those that its sender is about to drop, and a handshake for each would
    // cost the arithmetic and free the turn at once. A crowd's connections are each served within the head's deadline.
    while (!network.waiting.empty() && network.underWay < settings.handshakesPerAddress) {
      const std::shared_ptr<Connection> next = std::move(network.waiting.back());
      network.waiting.pop_back();
      if (!next->isCut) StartHandshake(network, next);
    }
    if (network.underWay == 0 && network.waiting.empty()) handshakes.erase(found);
  }

  /// A place in the table, and the connection to end to make room for it, if any. An IPv6 peer counts by its /64,
  /// whose addresses are all its own.
  ConnectionTable::Admission TakePlace(ConnectionTable::Id id, const std::string& peer) {
    const std::scoped_lock lock(tableMutex);
    if (isStopping) return {};
    return table.Admit(id, NetworkOf(peer));
  }

  void HeadDone(ConnectionTable::Id id) {
    const std::scoped_lock lock(tableMutex);
    table.HeadDone(id);
  }

  void GivePlace(ConnectionTable::Id id) {
    const std::scoped_lock lock(tableMutex);
    table.Leave(id);
  }

  /// Ends the connections past their deadlines, and once stopping, those that wait on their peers. The sweeps stop
  /// while no connection is open, so an idle server never wakes; once stopping, the loop then runs out.
  void Sweep() {
    const SteadyTime now = settings.deadlineClock();
    std::erase_if(open, [](const auto& entry) { return entry.second.expired(); });
    for (const auto& [id, held] : open) {
      const auto connection = held.lock();
      if (!connection || connection->isCut) continue;
      const bool isLate = connection->deadline && now >= *connection->deadline;
      if (isLate && connection->awaited) {
        const auto [method, path] = connection->Request();
        log.Note(Counter::DeadlineCut, Level::Info, connection->peer, method, path,
                 fmt::format("cut at the deadline of {}", connection->awaited));
      }
      if (isLate || (isStopping && connection->isWaitingOnPeer)) {
        connection->deadline.reset();
        connection->Cut();
      }
    }
    // Those cut while waiting for their turn at a handshake have no more to wait for.
    for (auto network = handshakes.begin(); network != handshakes.end();) {
      std::erase_if(network->second.waiting, [](const auto& connection) { return connection->isCut; });
      const bool isIdle = network->second.underWay == 0 && network->second.waiting.empty();
      network = isIdle ? handshakes.erase(network) : std::next(network);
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
  HeldBytes& budget;
  ServerLog& log;

  asio::io_context io{1};
  asio::thread_pool workers;
  asio::thread_pool handshakers;
  std::optional<asio::ssl::context> tls;
  tcp::acceptor acceptor;
  asio::steady_timer sweeper;
  int port = 0;
  bool isStopping = false;
  bool isSweeping = false;
  // Touched only on the loop's thread.
  std::map<ConnectionTable::Id, std::weak_ptr<Connection>> open;
  ConnectionTable::Id lastId = 0;
  /// By `NetworkOf`.
  std::map<std::string, Handshakes, std::less<>> handshakes;

  std::mutex tableMutex;
  ConnectionTable table;
  int handshakesUnderWay = 0;

  std::thread thread;
};

/// One connection, from its first byte to its close: the handshake, the head, the body if the route wants it, the
/// reply. It runs on the loop's thread, but for the steps of a TLS handshake, which run on the handshakers.
template <class Stream>
class WebServer::Loop::Session final : public Connection, public std::enable_shared_from_this<Session<Stream>> {
 public:
  static constexpr bool IsTls = !std::is_same_v<Stream, tcp::socket>;

  Session(Loop& loop, ConnectionTable::Id id, Stream stream, std::string peer, SteadyTime headDeadline)
      : Connection(id, std::move(peer)),
        loop(loop),
        stream(std::move(stream)),
        handshaker(loop.handshakers.get_executor()) {
    SetDeadline(headDeadline);
    parser.header_limit(MaxHeadBytes);
    // A length over the limit would fail the head; it is answered once the head is whole. (No limit at all would be
    // none, which this version of the parser takes for less than any length.)
    parser.body_limit(std::numeric_limits<std::uint64_t>::max());
  }

  Session(const Session&) = delete;

  ~Session() override { loop.GivePlace(id); }

  void Begin() override {
    if constexpr (IsTls) {
      // The handshake's steps, which do its arithmetic, run on the handshakers; the loop only waits for its bytes.
      isHandshaking = true;
      stream.async_handshake(asio::ssl::stream_base::server,
                             asio::bind_executor(handshaker, [self = this->shared_from_this()](const ErrorCode& error) {
                               asio::post(self->loop.io, [self, error] {
                                 self->isHandshaking = false;
                                 self->loop.EndHandshake(self->peer);
                                 if (!error && !self->isCut) self->ReadHead();
                               });
                             }));
    } else {
      ReadHead();
    }
  }

  void Cut() override {
    isCut = true;
    const auto reset = [self = this->shared_from_this()] {
      ErrorCode ignored;
      beast::get_lowest_layer(self->stream).set_option(asio::socket_base::linger(true, 0), ignored);
      self->Close();
    };
    // A handshake's step may be running on a handshaker, which alone touches the stream meanwhile.
    if (isHandshaking) return asio::post(handshaker, reset);
    reset();
  }

  std::pair<std::string_view, std::string_view> Request() const override { return {request.method, request.path}; }

  bool HasPeerLeft() override {
    pollfd watched{.fd = beast::get_lowest_layer(stream).native_handle(), .events = POLLRDHUP, .revents = 0};
    return ::poll(&watched, 1, 0) > 0;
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
    loop.HeadDone(id);
    const auto& head = parser.get();
    request.method = Text(head.method_string());
    const std::string target = Text(head.target());
    request.path = PercentDecoded(std::string_view(target).substr(0, target.find('?')));
    for (const auto& field : head) request.headers.try_emplace(Lowered(Text(field.name_string())), Text(field.value()));
    request.peer = peer;
    Handle([](Session& self) { return self.loop.handlers.route(self.request); }, /*isReplyDone=*/false);
  }

  /// Runs a handler on a worker, and goes on on the loop's thread: with its reply, or to read the body. A reply holds
  /// its bytes on the budget until it has been written; one that does not fit is refused in its place, unless the
  /// handler has done its work, as an operation has committed its transaction, whose reply must not be lost.
  template <class Handler>
  void Handle(Handler handler, bool isReplyDone) {
    deadline.reset();
    isWaitingOnPeer = false;
    asio::post(loop.workers, [self = this->shared_from_this(), handler, isReplyDone] {
      Routing routing;
      try {
        routing = handler(*self);
      } catch (const std::exception& error) {
        self->loop.log.Note(Counter::HandlerFailed, Level::Error, self->peer, self->request.method, self->request.path,
                            fmt::format("failed: {}", error.what()));
        routing.reply = self->loop.handlers.busy;
      }
      if (routing.reply) {
        const std::size_t bytes = routing.reply->body.size();
        auto hold = self->loop.budget.TryTake(bytes);
        if (!hold && isReplyDone) hold = self->loop.budget.Take(bytes);
        if (hold) {
          self->heldReply = std::move(*hold);
        } else {
          self->loop.log.Note(Counter::OverBudget, Level::Warning, self->peer, self->request.method, self->request.path,
                              "refused its reply: the budget of held bytes is spent");
          routing.reply = self->loop.handlers.busy;
        }
      }
      asio::post(self->loop.io, [self, routing = std::move(routing)]() mutable {
        if (routing.reply) {
          self->Write(std::move(*routing.reply));
        } else {
          self->ReadBody(routing.maxBodyBytes);
        }
      });
    });
  }

  /// Only once the budget has room for the whole body, which the parser reserves at once when its length is given.
  void ReadBody(std::size_t maxBodyBytes) {
    const auto length = parser.content_length();
    if (length && *length > maxBodyBytes) return Answer(/*isTooLarge=*/true);
    if (parser.is_done()) return Answer(/*isTooLarge=*/false);
    auto hold = loop.budget.TryTake(length.value_or(maxBodyBytes));
    if (!hold) {
      loop.log.Note(Counter::OverBudget, Level::Warning, peer, request.method, request.path,
                    "refused before its body: the budget of held bytes is spent");
      return Write(loop.handlers.busy);
    }
    heldBody = std::move(*hold);
    parser.body_limit(maxBodyBytes);
    awaited = "the body";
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
    request.heldBytes = heldBody.Bytes();
    Handle([](Session& self) { return Routing{.reply = self.loop.handlers.answer(self.request)}; },
           /*isReplyDone=*/true);
  }

  void Write(WebReply given) {
    request.body = {};
    heldBody.Release();
    reply.result(static_cast<unsigned>(given.status));
    reply.version(parser.get().version() == 10 ? 10 : 11);
    if (!given.contentType.empty()) reply.set(http::field::content_type, given.contentType);
    if (given.retryAfterSeconds > 0) reply.set(http::field::retry_after, std::to_string(given.retryAfterSeconds));
    reply.body() = std::move(given.body);
    reply.keep_alive(false);
    reply.prepare_payload();
    awaited = "the reply";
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
    heldReply.Release();
    isWaitingOnPeer = true;
    awaited = nullptr;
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
                             if (error || self->droppedBytes > MostDroppedBytes) return self->Close();
                             self->Drain();
                           });
  }

  Loop& loop;
  Stream stream;
  /// Runs the handshake's steps one at a time.
  asio::strand<asio::thread_pool::executor_type> handshaker;
  bool isHandshaking = false;
  beast::flat_buffer buffer;
  http::request_parser<http::string_body> parser;
  WebRequest request;
  HeldBytes::Hold heldBody;
  /// Taken on a worker, before the loop's thread has the session again.
  HeldBytes::Hold heldReply;
  http::response<http::string_body> reply;
  std::array<char, 4096> dropped{};
  std::size_t droppedBytes = 0;
};

void WebServer::Loop::Admit(tcp::socket socket) {
  std::string peer = AddressText(socket);
  const ConnectionTable::Id id = ++lastId;
  const auto admission = TakePlace(id, peer);
  if (!admission.isAdmitted) {
    log.Note(Counter::Refused, Level::Info, peer, "", "",
             isStopping ? "refused: stopping" : "refused: its address, or the server, has its fill of connections");
    return;
  }
  if (admission.displaced) {
    if (const auto displaced = open[*admission.displaced].lock(); displaced && !displaced->isCut) {
      log.Note(Counter::Displaced, Level::Info, displaced->peer, "", "",
               "displaced before its head, to make room for a newcomer");
      displaced->deadline.reset();
      displaced->Cut();
    }
  }
  ErrorCode ignored;
  socket.set_option(tcp::no_delay(true), ignored);
  const SteadyTime headDeadline = settings.deadlineClock() + std::chrono::seconds(settings.headSeconds);
  if (tls) {
    Start(std::make_shared<Session<beast::ssl_stream<tcp::socket>>>(
        *this, id, beast::ssl_stream<tcp::socket>(std::move(socket), *tls), std::move(peer), headDeadline));
  } else {
    Start(std::make_shared<Session<tcp::socket>>(*this, id, std::move(socket), std::move(peer), headDeadline));
  }
}

WebServer::WebServer(const Settings& settings, WebHandlers handlers, HeldBytes& budget, ServerLog& log)
    : loop(std::make_unique<Loop>(settings, std::move(handlers), budget, log)) {}

WebServer::~WebServer() = default;

int WebServer::Port() const { return loop->Port(); }
WebLoad WebServer::Load() const { return loop->Load(); }

}  // namespace server
