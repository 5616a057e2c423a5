#include "server/functions/functions.h"
#include "server/storage/transfers.h"

namespace server {
namespace {

constexpr std::size_t MaxShownHashLength = 64;

std::pair<std::string, int> PriceOf(const data::MasterGameParameter& parameter, ConsumeCurrencyType type) {
  switch (type) {
    using enum ConsumeCurrencyType;
    case BattleContinueJem: return {ContentsData::VIRTUAL_CURRENCY_PRIMARY, parameter.amountOfGemForContinue};
    case BattleContinueTicket:
      return {ContentsData::VIRTUAL_CURRENCY_CONTINUE_TICKET, parameter.amountOfTicketForContinue};
    default: return {};
  }
}

std::string KeyOf(ReleasePlayerState state) {
  switch (state) {
    case ReleasePlayerState::BattleContinue: return PlayerData::BATTLE_CONTINUE_STATE;
    case ReleasePlayerState::MigrateRetryPass: return PlayerData::MIGRATE_RETRY_PASS_CODE;
    default: return {};
  }
}

}  // namespace

ExecuteConsumeCurrencyReturn Execute(FunctionCall& call, const ExecuteConsumeCurrencyParam& param) {
  // The id tells a retried payment from a new one; without one, every later payment would pass for a retry.
  if (param.hash.empty()) throw ErrorFunctionArgumentValidate("hash IsDefined Error");
  const auto [currency, amount] = PriceOf(*call.content.GameParameter(), param.consumeCurrencyType);
  if (amount <= 0) throw ErrorExecuteConsumeTriedToAddCurrency(currency);

  if (const auto first = call.player.FirstPaymentAnswer(param.hash))
    return FromJsonText<ExecuteConsumeCurrencyReturn>(*first);
  // Noted by an earlier version, which kept no answer: it is settled, and grants nothing more.
  if (!call.player.NotePayment(param.hash))
    return call.Success<ExecuteConsumeCurrencyReturn>(PlayerData::BATTLE_CONTINUE_STATE, currency, amount, false);

  if (!call.player.Debit(currency, amount)) throw ErrorExecuteConsumeCurrencyEnough(currency);
  const BattleContinueState state{
      .consumeType = static_cast<int>(param.consumeCurrencyType),
      .consumeAmount = amount,
      .updatedHave = call.player.Balance(currency),
      .hash = param.hash.size() <= MaxShownHashLength ? param.hash : "",
  };
  call.player.Write(PlayerData::BATTLE_CONTINUE_STATE, state);
  auto reply = call.Success<ExecuteConsumeCurrencyReturn>(PlayerData::BATTLE_CONTINUE_STATE, currency, amount, true);
  // Every reply is stamped with the call's time on its way out; the kept one too, so that it holds nothing else.
  reply.meta->serverTime = call.now.time_since_epoch() / std::chrono::milliseconds(1);
  call.player.NotePaymentAnswer(param.hash, ToJsonText(reply));
  return reply;
}

ExecuteReleasePlayerStateReturn Execute(FunctionCall& call, const ExecuteReleasePlayerStateParam& param) {
  const std::string key = KeyOf(param.releaseState);
  if (!call.player.DeleteRecord(key)) throw ExecuteReleaseStateDataKeyNotFound(key);
  if (param.releaseState == ReleasePlayerState::MigrateRetryPass) Transfers(call.database).DropClaim(call.player);
  return call.Success<ExecuteReleasePlayerStateReturn>(key, /*isUpdateData=*/true);
}

ExecuteWakeUpReturn Execute(FunctionCall& call, const ExecuteWakeUpParam&) {
  return call.Success<ExecuteWakeUpReturn>();
}

}  // namespace server
