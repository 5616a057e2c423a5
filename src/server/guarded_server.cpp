/*
 * Builds an HTTP or HTTPS server whose connections are bounded in number per address and in time.
 * `Guarded` takes each accepted socket, wraps it in a `Connection`, counts it in `AddressCounts`,
 * does the TLS handshake if there is one, and hands the stream to the library for a single
 * request. The socket is non-blocking, so all waiting goes through `Connection::Wait`, which
 * applies the deadlines. The counts are shared between connections and locked; a `Connection`
 * belongs to the one call that serves it.
 */
#include "server/guarded_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>

namespace server {
namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

/// The connections being served, by address.
class AddressCounts {
 public:
  explicit AddressCounts(int limit) : limit(limit) {}

  /// False when the address already has its fill.
  bool Admit(const std::string& address) {
    const std::scoped_lock lock(mutex);
    // With a limit of 2, an address with two open connections is refused a third, and its count
    // stays at 2.
    if (open[address] >= limit) return false;
    ++open[address];
    return true;
  }

  /// Releases an admitted connection's place when it goes.
  struct Leaving {
    // Holds references, so it must go before the connection that owns the address string.
    AddressCounts& counts;
    const std::string& address;
    ~Leaving() { counts.Release(address); }
  };

  void Release(const std::string& address) {
    const std::scoped_lock lock(mutex);
    // The entry goes with its last connection, so the map does not keep every address that ever
    // called.
    if (--open[address] <= 0) open.erase(address);
  }

 private:
  const int limit;
  std::mutex mutex;
  std::map<std::string, int> open;
};

struct Endpoint {
  std::string ip;
  int port = 0;
};

// Empty on failure or for another address family. Peers that cannot be named therefore share one
// count, under the empty address.
Endpoint EndpointOf(int socket, bool isPeer) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* const named = reinterpret_cast<sockaddr*>(&address);
  if ((isPeer ? getpeername(socket, named, &length) : getsockname(socket, named, &length)) != 0) return {};
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET) {
    const auto& ipv4 = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size());
    return {text.data(), ntohs(ipv4.sin_port)};
  }
  if (address.ss_family == AF_INET6) {
    const auto& ipv6 = reinterpret_cast<const sockaddr_in6&>(address);
    inet_ntop(AF_INET6, &ipv6.sin6_addr, text.data(), text.size());
    return {text.data(), ntohs(ipv6.sin6_port)};
  }
  return {};
}

/// One accepted connection, which it closes. Reading the request must end by one deadline and writing the reply by
/// another, counted from its first byte; a silence longer than the idle time ends it too.
class Connection final : public httplib::Stream {
 public:
  Connection(int socket, const Settings& settings, std::chrono::seconds idleTime)
      : fd(socket),
        clock(settings.deadlineClock),
        requestTime(settings.requestSeconds),
        idleTime(idleTime),
        readDeadline(clock() + requestTime),
        peer(EndpointOf(socket, /*isPeer=*/true)) {
    // Without this, a recv, send or TLS call could block past its deadline; now it returns and
    // `Wait` decides how long to stay.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  }

  Connection(const Connection&) = delete;

  ~Connection() override {
    // TLS says goodbye while the socket is still open. `tls` is null on a plain connection, or
    // when the handshake was never begun.
    if (tls) {
      SSL_shutdown(tls);
      SSL_free(tls);
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
  }

  const std::string& PeerIp() const { return peer.ip; }

  /// False when the handshake fails or does not end by the request's deadline.
  bool StartTls(SSL_CTX* context) {
    // Stored before the checks, so that the destructor frees it when the handshake fails.
    tls = SSL_new(context);
    if (!tls || SSL_set_fd(tls, fd) != 1) return false;
    while (true) {
      const int result = SSL_accept(tls);
      if (result == 1) return true;
      if (!WaitFor(SSL_get_error(tls, result), readDeadline)) return false;
    }
  }

  bool is_readable() const override {
    // Bytes already taken off the socket, whether in this buffer or decrypted inside the TLS
    // library, do not show up in a poll, so they are looked for first.
    return unread < received || (tls && SSL_pending(tls) > 0) || Wait(POLLIN, readDeadline);
  }

  // Asking does not start the reply's clock; until the first write, a full request time is
  // assumed.
  bool is_writable() const override { return Wait(POLLOUT, writeDeadline.value_or(clock() + requestTime)); }

  ssize_t read(char* bytes, std::size_t count) override {
    // The buffer is refilled only once it is used up. After 100 bytes arrive, a read of 30 returns
    // 30, and a following read of 80 returns the remaining 70.
    if (unread == received) {
      const ssize_t got = Receive();
      if (got <= 0) return got;
      unread = 0;
      received = static_cast<std::size_t>(got);
    }
    const std::size_t taken = std::min(count, received - unread);
    std::memcpy(bytes, buffer.data() + unread, taken);
    unread += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* bytes, std::size_t count) override {
    // Set once, so that a reply sent in many pieces still has a single deadline.
    if (!writeDeadline) writeDeadline = clock() + requestTime;
    while (clock() < *writeDeadline) {
      if (tls) {
        // `SSL_write` takes an int length, so a larger count is cut; the caller learns from the
        // result how much went out.
        const int sent = SSL_write(tls, bytes, static_cast<int>(std::min<std::size_t>(count, INT32_MAX)));
        if (sent > 0) return sent;
        if (!WaitFor(SSL_get_error(tls, sent), *writeDeadline)) return -1;
      } else {
        // `MSG_NOSIGNAL` turns a write to a closed peer into an error here; otherwise SIGPIPE
        // could end the process.
        const ssize_t sent = ::send(fd, bytes, count, MSG_NOSIGNAL);
        if (sent >= 0) return sent;
        if (errno != EINTR && (!IsWouldBlock() || !Wait(POLLOUT, *writeDeadline))) return -1;
      }
    }
    return -1;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = peer.ip;
    port = peer.port;
  }

  void get_local_ip_and_port(std::string& ip, int& port) const override {
    const Endpoint local = EndpointOf(fd, /*isPeer=*/false);
    ip = local.ip;
    port = local.port;
  }

  socket_t socket() const override { return fd; }

 private:
  static bool IsWouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK; }

  /// Fills the buffer; 0 at the end of the stream, -1 on a failure or past the deadline.
  ssize_t Receive() {
    while (clock() < readDeadline) {
      if (tls) {
        const int got = SSL_read(tls, buffer.data(), static_cast<int>(buffer.size()));
        if (got > 0) return got;
        const int error = SSL_get_error(tls, got);
        // The peer closed the TLS stream in good order, which is an end of stream and not a
        // failure.
        if (error == SSL_ERROR_ZERO_RETURN) return 0;
        if (!WaitFor(error, readDeadline)) return -1;
      } else {
        const ssize_t got = ::recv(fd, buffer.data(), buffer.size(), 0);
        if (got >= 0) return got;
        if (errno != EINTR && (!IsWouldBlock() || !Wait(POLLIN, readDeadline))) return -1;
      }
    }
    return -1;
  }

  /// Waits as the TLS library asks; false for any other error.
  bool WaitFor(int tlsError, SteadyTime deadline) const {
    // TLS may need to write in order to read, and the other way round, so the library's answer
    // picks the event, not the caller's direction.
    if (tlsError == SSL_ERROR_WANT_READ) return Wait(POLLIN, deadline);
    if (tlsError == SSL_ERROR_WANT_WRITE) return Wait(POLLOUT, deadline);
    return false;
  }

  /// False when the socket is not ready within the idle time or by the deadline.
  bool Wait(short events, SteadyTime deadline) const {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock());
    if (left.count() <= 0) return false;
    pollfd watched{.fd = fd, .events = events, .revents = 0};
    // With 30 seconds left and an idle time of 5, the poll waits 5000 ms; with 2 seconds left, it
    // waits 2000.
    const auto wait = std::min<std::chrono::milliseconds>(left, idleTime);
    int ready = 0;
    do {
      ready = ::poll(&watched, 1, static_cast<int>(wait.count()));
    } while (ready < 0 && errno == EINTR);
    // A hang-up or socket error also counts as ready; the read or write that follows reports it.
    return ready > 0;
  }

  const int fd;
  // Members are initialised in this order, and `readDeadline` is computed from `clock` and
  // `requestTime`, so both must stay above it.
  const std::function<SteadyTime()> clock;
  const std::chrono::seconds requestTime;
  const std::chrono::milliseconds idleTime;
  const SteadyTime readDeadline;
  std::optional<SteadyTime> writeDeadline;
  const Endpoint peer;
  SSL* tls = nullptr;
  std::array<char, 4096> buffer{};
  // The bytes from `unread` up to `received` are waiting in the buffer; equal values mean that it
  // is empty.
  std::size_t unread = 0;
  std::size_t received = 0;
};

/// The library's server, serving each connection through `Connection`.
template <class Base>
class Guarded final : public Base {
 public:
  template <class... Arguments>
  explicit Guarded(const Settings& settings, const Arguments&... arguments)
      : Base(arguments...), settings(settings), counts(settings.connectionsPerAddress) {}

 private:
  bool process_and_close_socket(socket_t socket) override {
    // Made before any check, so that each early return below closes the socket through the
    // destructor.
    Connection connection(socket, settings, std::chrono::seconds(this->read_timeout_sec_));
    if (!counts.Admit(connection.PeerIp())) return false;
    // Declared after `connection`, so it is destroyed first and can still read the address. A
    // refused connection never gets here and gives back no place.
    const AddressCounts::Leaving leaving{counts, connection.PeerIp()};
    // Comes after admission, so a refused address costs no handshake. The plain server has no
    // `ssl_context`, hence the compile-time test.
    if constexpr (std::is_same_v<Base, httplib::SSLServer>) {
      if (!connection.StartTls(this->ssl_context())) return false;
    }
    bool isClosed = false;
    return this->process_request(connection, /*close_connection=*/true, isClosed, {});
  }

  const Settings settings;
  AddressCounts counts;
};

}  // namespace

// An empty certificate path selects plain HTTP. With one given, a certificate or key that cannot
// be used throws here, before the server is handed out.
std::unique_ptr<httplib::Server> MakeGuardedServer(const Settings& settings) {
  if (settings.certificateFile.empty()) return std::make_unique<Guarded<httplib::Server>>(settings);
  auto secure = std::make_unique<Guarded<httplib::SSLServer>>(settings, settings.certificateFile.c_str(),
                                                              settings.keyFile.c_str());
  if (!secure->is_valid()) throw std::runtime_error("cannot use the certificate and its key");
  return secure;
}

}  // namespace server
