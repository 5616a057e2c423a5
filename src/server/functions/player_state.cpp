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
  const auto [currency, amount] = PriceOf(*call.content.GameParameter(), param.consumeCurrencyType);
  if (amount <= 0) throw ErrorExecuteConsumeTriedToAddCurrency(currency);

  const bool isNewPayment = call.player.NotePayment(param.hash);
  if (isNewPayment) {
    if (!call.player.Debit(currency, amount)) throw ErrorExecuteConsumeCurrencyEnough(currency);
    const BattleContinueState state{
        .consumeType = static_cast<int>(param.consumeCurrencyType),
        .consumeAmount = amount,
        .updatedHave = call.player.Balance(currency),
        .hash = param.hash.size() <= MaxShownHashLength ? param.hash : "",
    };
    call.player.Write(PlayerData::BATTLE_CONTINUE_STATE, state);
  }
  return call.Success<ExecuteConsumeCurrencyReturn>(PlayerData::BATTLE_CONTINUE_STATE, currency, amount, isNewPayment);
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
