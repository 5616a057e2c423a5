// An account transfer has three steps. Send opens a code. Receive claims it, which lets the receiver read the saves.
// Done moves what the server holds. Each step can be repeated after a lost reply without moving anything twice.

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"
#include "server/functions/functions.h"
#include "server/storage/transfers.h"

namespace server {
namespace {

/// The record by which a repeated cancellation is told from a wrong code.
constexpr const char* CancelledCodeKey = "CancelledMigrationCode";

constexpr const char* MovedRecords[] = {PlayerData::LOGIN_INFO_KEY, PlayerData::CLEARED_MISSION_KEY,
                                        PlayerData::HAVE_CHARACTERS_INFO, PlayerData::BATTLE_CONTINUE_STATE};

/// The ticket has already proved who the receiver is, so a device that has yet to learn its pass may leave it out.
bool IsPassAccepted(const std::string& given, const std::optional<std::string>& pass) {
  return given.empty() || given == pass;
}

void MoveAccount(Account& source, Account& receiver, WallTime now) {
  const CurrencyMap balances = source.Balances();
  for (const auto& [currency, amount] : balances) {
    if (source.Debit(currency, amount)) receiver.Credit(currency, amount);
  }
  for (const char* const key : MovedRecords) {
    receiver.DeleteRecord(key);
    if (const auto value = source.Record(key)) receiver.SetRecord(key, *value);
    source.DeleteRecord(key);
  }
  source.GiveItemsTo(receiver);

  source.SetRecord(PlayerData::DISABLED_MIGRATE_ACCOUNT_KEY, receiver.Id());
  source.Write(PlayerData::DISABLED_MIGRATE_LOG_KEY, MigratedLog{receiver.Id(), balances});
  auto origins = receiver.Read<TextMap>(PlayerData::FORM_MIGRATE_ACCOUNT);
  origins[source.Id()] = std::to_string(UnixSeconds(now));
  receiver.Write(PlayerData::FORM_MIGRATE_ACCOUNT, origins);
}

}  // namespace

ExecuteSendMigrationReturn Execute(FunctionCall& call, const ExecuteSendMigrationParam&) {
  TextMap saves = call.player.Saves();
  for (const auto type : AllValuesOf<PlayerData::SaveBinaryKeyType>()) {
    const std::string key = EnumExtend::GetSaveKey(type);
    if (saves[key].empty()) throw ErrorExecuteSendMigrationInvalidBinary(key);
  }
  return call.Success<ExecuteSendMigrationReturn>(Transfers(call.database).Open(call.player));
}

ExecuteReceiveMigrationReturn Execute(FunctionCall& call, const ExecuteReceiveMigrationParam& param) {
  const std::string& playerId = call.player.Id();
  if (call.guesses.IsBlocked(playerId, call.now)) {
    throw Refusal(PlayFabErrorCode::APIClientRequestRateLimitExceeded, "too many wrong codes");
  }

  Transfers transfers(call.database);
  const auto transfer = transfers.Find(param.migrationCode);
  if (!transfer || (!transfer->movedTo.empty() && transfer->movedTo != playerId)) {
    call.guesses.CountWrongGuess(playerId, call.now);
    throw ErrorExecuteReceiveMigrationInvalidCode("");
  }
  if (transfer->source == playerId) throw ErrorExecuteReceiveMigrationSelfAccount("");

  const auto pass = transfers.PassOf(*transfer, call.player);
  if (!pass && !transfer->movedTo.empty()) throw ErrorExecuteReceiveMigrationAlreadyFromAccount(transfer->source);
  if (!IsPassAccepted(param.retryPassCode, pass)) throw ErrorExecuteReceiveMigrationInvalidRetry("");
  return call.Success<ExecuteReceiveMigrationReturn>(transfer->source,
                                                     pass ? *pass : transfers.Claim(*transfer, call.player));
}

ExecuteDoneMigrationReturn Execute(FunctionCall& call, const ExecuteDoneMigrationParam& param) {
  Transfers transfers(call.database);
  const auto transfer = transfers.Find(param.migrationCode);
  if (transfer && transfer->source == call.player.Id()) throw ErrorExecuteDoneMigrationSelfAccount("");

  // Without a claim a right code is answered like a wrong one, or this would be a way to guess without limit.
  const auto pass = transfer ? transfers.PassOf(*transfer, call.player) : std::nullopt;
  if (!pass) throw ErrorExecuteDoneMigrationInvalidCode("");
  if (!IsPassAccepted(param.retryPassCode, pass)) throw ErrorExecuteDoneMigrationInvalidRetry("");

  const bool isOpen = transfer->movedTo.empty();
  if (isOpen) {
    Account source(call.database, transfer->source);
    MoveAccount(source, call.player, call.now);
    transfers.Complete(*transfer, call.player);
  }
  return call.Success<ExecuteDoneMigrationReturn>(isOpen);
}

ExecuteCancelMigrationReturn Execute(FunctionCall& call, const ExecuteCancelMigrationParam& param) {
  // Codes are read in either case, as the lookup reads them.
  if (const auto cancelled = call.player.Record(CancelledCodeKey);
      cancelled && ToLower(*cancelled) == ToLower(param.migrationCode)) {
    return call.Success<ExecuteCancelMigrationReturn>(/*isUpdateData=*/false);
  }
  Transfers transfers(call.database);
  const auto transfer = transfers.Find(param.migrationCode);
  if (!transfer || transfer->source != call.player.Id()) throw ErrorExecuteCancelMigrationInvalidCode("");
  transfers.Cancel(*transfer);
  call.player.SetRecord(CancelledCodeKey, transfer->code);
  return call.Success<ExecuteCancelMigrationReturn>(/*isUpdateData=*/true);
}

}  // namespace server
