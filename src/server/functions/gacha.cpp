/*
 * Draws gacha prizes for one charge and answers a repeated request with its first reply. `Execute`
 * looks up the request's hash first; `Draw` then prices, debits and picks the prizes by weight,
 * and `Win` grants each one and records it as an item. The debit comes before the prizes, so a
 * refusal midway counts on the savepoint that the caller puts around `Execute`.
 */
#include "backend/contract/common.h"

#include "engine/core/field_values.h"
#include "server/functions/functions.h"
#include "server/functions/grants.h"

namespace server {
namespace {

using namespace data;

struct Price {
  const char* currency = "";
  int amount = 0;
};

// The type is cast from the request's number, so it can lie outside the enum. It then drops out of
// the switch to an amount of 0, which `Draw` refuses.
Price PriceOf(const MasterGacha& gacha, MasterGachaConsumeType type) {
  switch (type) {
    using enum MasterGachaConsumeType;
    case Jem: return {ContentsData::VIRTUAL_CURRENCY_PRIMARY, gacha.paidConsumeCost};
    case Ticket: return {ContentsData::VIRTUAL_CURRENCY_TICKET, gacha.ticketConsumeCost};
    case Point: return {ContentsData::VIRTUAL_CURRENCY_GACHA_POINT, gacha.moneyConsumeCost};
  }
  return {};
}

std::vector<LotteryItem> LotsOf(const TitleMasterData& tables, int gachaId) {
  std::vector<LotteryItem> lots;
  for (const auto& prize : tables.Rows<MasterGachaTable>()) {
    // The lot carries the prize row's own id, not its `prizeId`, because `Draw` looks up the
    // winning row by it.
    if (prize->gachaId == gachaId) lots.push_back({prize->GetMasterId(), prize->weight});
  }
  return lots;
}

GachaResultUpdated WinHero(FunctionCall& call, int heroId) {
  const HeroGrant grant = GrantHero(call.content, call.player, heroId);
  // With an exchange of 10 points, a hero already at the top keeps its rarity and pays 10; any
  // other gains one rarity and pays 0.
  const int points = grant.wasAtMaxRarity ? call.content.GameParameter()->exchangeGachaPoint : 0;
  call.player.Credit(ContentsData::VIRTUAL_CURRENCY_GACHA_POINT, points);
  return {.afterRrarity = grant.rarity, .exchangePoint = points};
}

/// The item that it leaves lets a device that missed the reply find its prize later.
GachaResult Win(FunctionCall& call, const MasterGachaTable& prize) {
  const GachaResultHitItem hit{prize.gachaId, prize.GetMasterId(), prize.prizeId, static_cast<int>(prize.prizeType),
                               /*amount=*/1};
  const auto updated =
      prize.prizeType == MasterGachaTablePrizeType::Chara ? WinHero(call, prize.prizeId) : GachaResultUpdated();
  const TextMap customData = {
      {CustomData::CUSTOM_DATA_LOTTY_UUID_KEY, Common::GenerateUuid()},
      {CustomData::CUSTOM_DATA_LOTTY_ITEM_KEY, ToJsonText(hit)},
      {CustomData::CUSTOM_DATA_LOTTY_UPDATED_KEY, ToJsonText(updated)},
  };
  const ItemInstance item = call.player.AddItem(ContentsData::ITEM_ID_GACHA_RESULT,
                                                ContentsData::ITEM_CLASS_GACHA_RESULT, customData, call.now);
  return {item.ItemInstanceId, hit, updated};
}

/// Charges once and draws.
ExecuteGachaReturn Draw(FunctionCall& call, const ExecuteGachaParam& param) {
  const std::string report = "gacha " + std::to_string(param.gachaId);
  const auto gacha = call.content.Tables().Get<MasterGacha>(param.gachaId);
  if (!gacha || gacha->exeCount <= 0) throw ErrorInvalidMasterDataId(report);

  const Price price = PriceOf(*gacha, static_cast<MasterGachaConsumeType>(param.consumeType));
  if (price.amount <= 0) throw ErrorExecuteGachaInvalidConsumeType(report);
  if (!call.player.Debit(price.currency, price.amount)) throw ErrorExecuteGachaNotEnoughMoney(report);

  const auto lots = LotsOf(call.content.Tables(), param.gachaId);
  std::vector<GachaResult> results;
  // The one debit covers the whole run: an `exeCount` of 10 gives ten results for one price.
  // Prizes are granted in turn, so a hero won twice counts as a repeat the second time.
  while (std::ssize(results) < gacha->exeCount) {
    const int prizeId = Common::lottely(lots);
    if (prizeId == Common::NoLotteryItem) throw ErrorExecuteGachaInvalidLottery(report);
    results.push_back(Win(call, *call.content.Require<MasterGachaTable>(prizeId)));
  }
  return call.Success<ExecuteGachaReturn>(std::move(results), HeroesOf(call.player));
}

}  // namespace

ExecuteGachaReturn Execute(FunctionCall& call, const ExecuteGachaParam& param) {
  if (param.hash.empty()) return Draw(call, param);
  // The kept reply comes back with the heroes as they stood then, and nothing is charged. A
  // refused draw notes no answer, so its hash can be tried again.
  if (const auto first = call.player.FirstAnswer(param.hash)) return FromJsonText<ExecuteGachaReturn>(*first);
  ExecuteGachaReturn reply = Draw(call, param);
  // Every reply is stamped with the call's time on its way out; the kept one too, so that it holds nothing else.
  reply.meta->serverTime = call.now.time_since_epoch() / std::chrono::milliseconds(1);
  call.player.NoteAnswer(param.hash, ToJsonText(reply));
  return reply;
}

}  // namespace server
