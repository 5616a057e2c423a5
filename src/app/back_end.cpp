/*
 * Settles where the game's service calls go and which store key goes with them. The constructor
 * either takes over the server named in the options or starts one inside the process, and Connect
 * then copies the result into the client's global settings.
 */
#include "app/back_end.h"

#include <cstdlib>

#include "app/start_problem.h"
#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "frame/localize/language.h"
#include "platform/service/playfab_client_api.h"
#include "protocol/store_receipt.h"

namespace app {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr std::size_t StoreKeyBytes = 32;

/// It is kept, because a purchase may wait for the next start to be credited.
std::string OwnStoreKey(const fs::path& serverFolder) {
  const fs::path file = serverFolder / "store.key";
  // An empty file counts as no key, so a new one is made.
  if (const auto kept = ReadFile(file); kept && !kept->empty()) return *kept;

  std::string key = ToHex(SecureRandomBytes(StoreKeyBytes));
  try {
    fs::create_directories(serverFolder);
    // Narrowed before the key is written, so that the key does not lie in a folder open to other
    // users.
    fs::permissions(serverFolder, fs::perms::owner_all);
    ReplaceFile(file, key);
  } catch (const std::system_error& error) {
    throw StartProblem::OfWrite(error);
  }
  return key;
}

}  // namespace

BackEnd::BackEnd(const Options& options, const WallClock& wallClock) {
  if (!options.serverUrl.empty()) {
    // Trailing slashes go: "host:80//" becomes "host:80".
    address = options.serverUrl.substr(0, options.serverUrl.find_last_not_of('/') + 1);
    if (const char* const key = std::getenv(protocol::StoreKeyVariable)) storeKey = key;
    return;
  }

  server::Settings settings{.dataFolder = options.dataFolder / "server",
                            .contentFolder = DefaultContentFolder(),
                            .isDevelopment = options.dev};
  // Server and client must hold the same key.
  settings.storeKey = storeKey = OwnStoreKey(settings.dataFolder);
  if (wallClock) settings.clock = wallClock;
  address = embedded.emplace(settings).Address();
}

void BackEnd::Connect() const {
  platform::ServiceSettings& client = platform::PlayFabClientAPI::Settings();
  client.address = address;
  client.storeKey = storeKey;
  // Asked at call time, so a later change of language needs no second Connect.
  client.language = [] { return std::string(frame::LanguageTag(frame::CurrentLanguage())); };
}

}  // namespace app
