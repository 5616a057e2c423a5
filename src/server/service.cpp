#include "server/service.h"

#include "engine/core/field_values.h"
#include "protocol/wire_text.h"
#include "server/functions/functions.h"
#include "server/operations/operations.h"
#include "server/storage/schema.h"

namespace server {
namespace {

namespace fs = std::filesystem;

/// Parsing an object takes time by the square of its members, and no real request has more than a few.
constexpr int MaxMembers = 1000;

enum class Access {
  Anyone,
  /// Any logged-in player.
  Ticket,
  /// Not during maintenance, and not for an account that has moved away.
  ActivePlayer,
};

struct Operation {
  std::string_view name;
  Access access;
  Writes writes;
  Work (*prepare)(std::string_view body);
};

template <class Request>
Work Prepare(std::string_view body) {
  auto request = FromJsonText<Request>(body);
  if constexpr (std::same_as<Request, ExecuteFunctionRequest>) {
    return PrepareFunction(request);
  } else {
    return [request = std::move(request)](const Call& call) { return ToWireText(Answer(call, request)); };
  }
}

template <class Request>
constexpr Operation OperationOf(Access access, Writes writes = Writes::Few) {
  return {Request::Operation, access, writes, Prepare<Request>};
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
    OperationOf<UpdateUserDataRequest>(Access::ActivePlayer, Writes::Bulk),
    OperationOf<ConsumeItemRequest>(Access::ActivePlayer),
    OperationOf<UnlockContainerInstanceRequest>(Access::ActivePlayer),
    OperationOf<PurchaseItemRequest>(Access::ActivePlayer),
    OperationOf<ValidateGooglePlayPurchaseRequest>(Access::ActivePlayer),
    OperationOf<ValidateIOSReceiptRequest>(Access::ActivePlayer),
    // The functions make those checks themselves, and answer in their own way.
    OperationOf<ExecuteFunctionRequest>(Access::Ticket),
};

Work Read(const Operation& operation, std::string_view body) {
  if (std::ranges::count(body, ':') > MaxMembers) throw Refusal(PlayFabErrorCode::InvalidParams, "too many members");
  try {
    return operation.prepare(body);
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

std::string Service::Handle(std::string_view name, std::string_view body, const Caller& caller) {
  const auto operation = std::ranges::find(Operations, name, &Operation::name);
  if (operation == std::end(Operations)) throw Refusal(PlayFabErrorCode::InvalidAPIEndpoint, "no such operation");
  const Work work = Read(*operation, body);

  return connections.Transaction(operation->writes, [&](Database& database) {
    Call call{settings, content, database, titles, guesses, newAccounts, caller, settings.clock()};
    Admit(call, operation->access);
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
