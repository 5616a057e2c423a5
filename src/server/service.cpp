#include "server/service.h"

#include "engine/core/field_values.h"
#include "protocol/wire_text.h"
#include "server/functions/functions.h"
#include "server/http_server.h"
#include "server/operations/operations.h"
#include "server/storage/schema.h"

namespace server {
namespace {

namespace fs = std::filesystem;

enum class Access {
  Anyone,
  /// Any logged-in player.
  Ticket,
  /// Not during maintenance, and not for an account that has moved away.
  ActivePlayer,
};

/// How much of a request is read, and how much of it parsed: a stranger's text grows many times over in its parse.
struct Bounds {
  std::size_t maxBodyBytes;
  JsonLimits json;
};

/// The login, the one call that needs no ticket, is small. Members of an object also take time by their square.
constexpr Bounds Anonymous{.maxBodyBytes = 16 << 10, .json = {.maxValues = 256, .maxTextBytes = 4 << 10}};
constexpr Bounds Ordinary{.maxBodyBytes = 1 << 20, .json = {.maxValues = 8192, .maxTextBytes = 64 << 10}};
/// Saves, of 2 MiB at most each and 4 MiB together, which the operation checks itself.
constexpr Bounds Saves{.maxBodyBytes = HttpServer::MaxBodyBytes,
                       .json = {.maxValues = 1024, .maxTextBytes = HttpServer::MaxBodyBytes}};
/// What a parsed value takes at most besides its text: a member of an ordered object, its key, and their share of
/// the vectors that grow by doubling.
constexpr std::size_t ParsedBytesPerValue = 256;

struct Operation {
  std::string_view name;
  Access access;
  Writes writes;
  Work (*prepare)(std::string_view body, const JsonLimits& limits);
  const Bounds& bounds;
};

template <class Request>
Work Prepare(std::string_view body, const JsonLimits& limits) {
  auto request = FromJsonText<Request>(body, limits);
  if constexpr (std::same_as<Request, ExecuteFunctionRequest>) {
    return PrepareFunction(request);
  } else {
    return [request = std::move(request)](const Call& call) { return ToWireText(Answer(call, request)); };
  }
}

template <class Request>
constexpr Operation OperationOf(Access access, Writes writes = Writes::Few, const Bounds& bounds = Ordinary) {
  return {Request::Operation, access, writes, Prepare<Request>, access == Access::Anyone ? Anonymous : bounds};
}

constexpr Operation Operations[] = {
    OperationOf<LoginWithAndroidDeviceIDRequest>(Access::Anyone),
    OperationOf<AddGenericIDRequest>(Access::Ticket),
    OperationOf<GetTitleDataRequest>(Access::Ticket, Writes::None),
    OperationOf<GetUserReadOnlyDataRequest>(Access::Ticket, Writes::None),
    OperationOf<GetUserDataRequest>(Access::Ticket, Writes::None),
    OperationOf<GetUserInventoryRequest>(Access::Ticket, Writes::None),
    OperationOf<GetCatalogItemsRequest>(Access::Ticket, Writes::None),
    OperationOf<GetContentDownloadUrlRequest>(Access::Ticket, Writes::None),
    OperationOf<UpdateUserDataRequest>(Access::ActivePlayer, Writes::Bulk, Saves),
    OperationOf<ConsumeItemRequest>(Access::ActivePlayer),
    OperationOf<UnlockContainerInstanceRequest>(Access::ActivePlayer),
    OperationOf<PurchaseItemRequest>(Access::ActivePlayer),
    OperationOf<ValidateGooglePlayPurchaseRequest>(Access::ActivePlayer),
    OperationOf<ValidateIOSReceiptRequest>(Access::ActivePlayer),
    // The functions make those checks themselves, and answer in their own way.
    OperationOf<ExecuteFunctionRequest>(Access::Ticket),
};

const Operation& Find(std::string_view name) {
  const auto operation = std::ranges::find(Operations, name, &Operation::name);
  if (operation == std::end(Operations)) throw Refusal(PlayFabErrorCode::InvalidAPIEndpoint, "no such operation");
  return *operation;
}

Work Read(const Operation& operation, std::string_view body) {
  if (body.size() > operation.bounds.maxBodyBytes)
    throw Refusal(PlayFabErrorCode::BodyTooLarge, "the body is too large");
  try {
    return operation.prepare(body, operation.bounds.json);
  } catch (const JsonError&) {
    // The parser's own message quotes the body, which need not be valid text.
    throw Refusal(PlayFabErrorCode::InvalidParams, "the request is malformed");
  }
}

void Admit(Call& call, Access access) {
  if (access == Access::Anyone) return;
  call.login = FindTicket(call.database, call.caller.ticket, call.now);
  if (!call.login) throw Refusal(PlayFabErrorCode::NotAuthenticated, "the ticket is not valid");
  if (access == Access::Ticket) return;

  if (call.Meta().IsMaintenanceFor(call.login->playerId))
    throw Refusal(PlayFabErrorCode::NotAuthorizedByTitle, "maintenance");
  if (call.Player().IsMovedAway()) {
    throw Refusal(static_cast<int>(ServerErrorCode::MigrationDisabledAccount), "the account has moved");
  }
}

fs::path DatabaseFile(const fs::path& folder) {
  // It holds open transfer codes, which are as good as the accounts.
  fs::create_directories(folder);
  // A folder of an older version may still be open to others.
  std::error_code notOwned;
  fs::permissions(folder, fs::perms::owner_all, notOwned);
  return folder / Service::DatabaseName;
}

}  // namespace

Service::Service(Settings given)
    : settings(std::move(given)),
      content(settings.contentFolder),
      connections(DatabaseFile(settings.dataFolder), Schema, Additions),
      titles(content.BuiltInTitleData(), settings.dataFolder),
      newAccounts(settings.newAccountsPerHour, settings.newAccountsAtOnce) {}

std::size_t Service::AdmitHead(std::string_view name, const Caller& caller) {
  const Operation& operation = Find(name);
  if (operation.access != Access::Anyone) {
    const bool isKnown = connections.Transaction(Writes::None, [&](Database& database) {
      return FindTicket(database, caller.ticket, settings.clock()).has_value();
    });
    if (!isKnown) throw Refusal(PlayFabErrorCode::NotAuthenticated, "the ticket is not valid");
  }
  return operation.bounds.maxBodyBytes;
}

std::size_t Service::MostHeldToHandle(std::string_view name, std::size_t bodyBytes) {
  const auto operation = std::ranges::find(Operations, name, &Operation::name);
  const Bounds& bounds = operation == std::end(Operations) ? Anonymous : operation->bounds;
  // The body, its parse, and the request read from that.
  return 2 * std::min(bodyBytes, bounds.maxBodyBytes) + bounds.json.maxValues * ParsedBytesPerValue;
}

std::string Service::Handle(std::string_view name, std::string_view body, const Caller& caller) {
  const Operation& operation = Find(name);
  const Work work = Read(operation, body);

  return connections.Transaction(operation.writes, [&](Database& database) {
    Call call{settings, content, database, titles, guesses, newAccounts, caller, settings.clock()};
    Admit(call, operation.access);
    return work(call);
  });
}

ItemInstance Service::GiveGift(const std::string& playerId, std::string_view itemId) {
  const CatalogEntry* const gift = content.GetCatalog().Find(itemId);
  if (!gift || gift->itemClass != ContentsData::ITEM_CLASS_GIFT)
    throw Refusal(PlayFabErrorCode::ItemNotFound, "no such gift");

  return connections.Transaction(Writes::Few, [&](Database& database) {
    auto player = Account::Find(database, playerId);
    if (!player || player->IsMovedAway()) throw Refusal(PlayFabErrorCode::AccountNotFound, "no such player");
    return player->AddItem(gift->itemId, gift->itemClass, {}, settings.clock());
  });
}

}  // namespace server
