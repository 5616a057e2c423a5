/*
 * Reads the command line into settings, then either puts one gift into a player's box and exits,
 * or serves until SIGINT or SIGTERM arrives. The two keys come from environment variables, and
 * only when serving. Whatever the work throws after parsing is printed to stderr and gives exit
 * code 1.
 */
#include <fmt/format.h>
#include <signal.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "protocol/store_receipt.h"
#include "server/http_server.h"
#include "server/service.h"

namespace {

constexpr int ThreadCount = 32;
/// Opens the status page to callers beyond the loopback.
constexpr const char* AdminKeyVariable = "THREEGATES_ADMIN_KEY";
constexpr int MaxPort = 65535;

// Splits at the last colon, so that an IPv6 host keeps its own: "::1:8330" gives host "::1" and
// port 8330. A missing colon, a port that is no number and one outside 0 to 65535 are all refused
// before the settings are touched.
void SetListenAddress(server::Settings& settings, std::string_view address) {
  const std::size_t colon = address.rfind(':');
  const auto port = colon == address.npos ? std::nullopt : engine::ParseInt(address.substr(colon + 1));
  if (!port || *port < 0 || *port > MaxPort) throw std::runtime_error("--listen takes HOST:PORT");
  settings.host = address.substr(0, colon);
  settings.port = *port;
}

// The order matters: signals are blocked, the file limit is raised, and only then does the server
// start its threads. Returning destroys the server, which finishes the requests that it has
// accepted.
void ServeUntilStopped(const server::Settings& settings) {
  // Blocked before any thread starts, so that they all leave these signals to this one.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Each open connection takes a file, and waiting on many costs nothing else.
  rlimit files{};
  // Raises the soft limit to the hard one, which needs no privilege. If that fails, the server
  // runs with the limit it has.
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  const server::HttpServer running(settings);
  fmt::print("Listening on {}\n", running.Address());
  // Output to a pipe or a file is buffered, so without this a program waiting for the line would
  // not see it while the server runs.
  std::fflush(stdout);
  int signal = 0;
  // A signal that came during the start is still pending, being blocked, and is taken here at
  // once.
  sigwait(&stopSignals, &signal);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): it catches what its work throws; the rest would be a fault of ours
int main(int argc, char** argv) {
  // Defaults are set before the options are declared, because parsing writes straight into these
  // fields and `capture_default_str` shows their present values in the help.
  server::Settings settings{.contentFolder = engine::DefaultContentFolder(), .threadCount = ThreadCount};
  std::string listen = "127.0.0.1:8330";
  std::string playerId, itemId;

  CLI::App options("The back end of Three Gates.");
  options.footer(
      fmt::format("Store receipts are checked with the key in {}; the status page opens beyond the "
                  "loopback to the key in {}.",
                  protocol::StoreKeyVariable, AdminKeyVariable));
  options.add_option("--data", settings.dataFolder, "Where the database and any title-data.json are kept")->required();
  options.add_option("--content", settings.contentFolder, "The compiled content, if not beside this program");
  options.add_option("--listen", listen, "HOST:PORT; port 0 takes any free one")->capture_default_str();
  options.add_flag("--dev", settings.isDevelopment, "Sell the test gifts");
  options.add_option("--per-address", settings.connectionsPerAddress, "Connections open at once from one address")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  options
      .add_option("--new-accounts", settings.newAccountsPerHour,
                  "New accounts that one address may make in an hour, once it has made its --new-accounts-at-once")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  options
      .add_option("--new-accounts-at-once", settings.newAccountsAtOnce,
                  "New accounts that one address may make at once")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  std::string logLevel = "info";
  options.add_option("--log", logLevel, "The least level logged: info, warning or error")
      ->check(CLI::IsMember({"info", "warning", "error"}))
      ->capture_default_str();
  options
      .add_option("--held-bytes", settings.heldBytes, "Bytes that bodies, parsed requests and replies may hold at once")
      ->check(CLI::PositiveNumber)
      ->capture_default_str();
  // The certificate and the key need each other, so giving just one of them is a parse error.
  auto* const certificate = options.add_option("--cert", settings.certificateFile, "Speak TLS with this certificate");
  certificate->needs(
      options.add_option("--key", settings.keyFile, "The certificate's private key")->needs(certificate));
  auto* const gift = options.add_subcommand("gift", "Put a gift of the catalog into a player's gift box");
  gift->add_option("PLAYER_ID", playerId)->required();
  gift->add_option("ITEM_ID", itemId)->required();
  // On a bad command line, and for `--help`, this macro prints its text and returns from `main`.
  CLI11_PARSE(options, argc, argv);

  try {
    // Works on the service directly and opens no port. `--data` is required here too.
    if (*gift) {
      fmt::print("Gave item {}\n", server::Service(settings).GiveGift(playerId, itemId).ItemInstanceId);
      return 0;
    }
    // `getenv` gives null for an unset variable, and the setting then keeps its default.
    if (const char* const key = std::getenv(protocol::StoreKeyVariable)) settings.storeKey = key;
    if (const char* const key = std::getenv(AdminKeyVariable)) settings.adminKey = key;
    // The parser has let through only the three names. An unknown one would make `value()` throw
    // and end in the catch below.
    settings.logLevel = server::ServerLog::LevelNamed(logLevel).value();
    SetListenAddress(settings, listen);
    ServeUntilStopped(settings);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
