// The body of each operation as the server's HTTP handler receives it, from a player who has logged in. The first
// byte picks the operation, and whether the request carries that player's ticket. A refusal is the answer to a bad
// request; any other exception would reach the player as a failed server.

#include <filesystem>
#include <optional>

#include "engine/core/crypto.h"
#include "engine/core/field_values.h"
#include "engine/core/files.h"
#include "fuzz_input.h"
#include "protocol/operations.h"
#include "protocol/wire_text.h"
#include "server/service.h"
#include "server/vocabulary.h"

namespace {

using namespace protocol;

constexpr const char* Operations[] = {
    LoginWithAndroidDeviceIDRequest::Operation,
    AddGenericIDRequest::Operation,
    GetTitleDataRequest::Operation,
    GetUserReadOnlyDataRequest::Operation,
    GetUserDataRequest::Operation,
    GetUserInventoryRequest::Operation,
    GetCatalogItemsRequest::Operation,
    GetContentDownloadUrlRequest::Operation,
    UpdateUserDataRequest::Operation,
    ConsumeItemRequest::Operation,
    UnlockContainerInstanceRequest::Operation,
    PurchaseItemRequest::Operation,
    ValidateGooglePlayPurchaseRequest::Operation,
    ValidateIOSReceiptRequest::Operation,
    ExecuteFunctionRequest::Operation,
};

std::optional<server::Service> service;
server::Caller player{.language = "en", .origin = "http://127.0.0.1:8330"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const auto folder = std::filesystem::temp_directory_path() / ("threegates-server-fuzzer-" + engine::NewGuid());
  service.emplace(server::Settings{.dataFolder = folder,
                                   .contentFolder = engine::DefaultContentFolder(),
                                   .storeKey = "the fuzzer's store key",
                                   .clock = [] { return engine::WallTime(std::chrono::hours(500'000)); }});
  const LoginWithAndroidDeviceIDRequest login{
      .TitleId = ProductionTitleId, .AndroidDeviceId = "the fuzzer's device", .CreateAccount = true};
  player.ticket =
      engine::FromJsonText<LoginResult>(service->Handle(login.Operation, ToWireText(login), player)).SessionTicket;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const std::size_t choice = input.Choose(2 * std::size(Operations));
  const server::Caller stranger{.language = player.language, .origin = player.origin};
  try {
    service->Handle(Operations[choice / 2], input.bytes, choice % 2 == 0 ? player : stranger);
  } catch (const server::Refusal&) {
  }
  return 0;
}
