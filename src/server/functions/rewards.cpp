/*
 * Serves the login bonus, mission clears and gift messages, which all pay out through
 * `GrantRewards`. Each handler first reads a mark of what was already paid: the last login time,
 * the list of cleared missions or the gift's remaining uses. A repeat therefore succeeds without
 * granting again, and the reply's last flag tells whether anything changed.
 */
#include <fmt/chrono.h>

#include "server/functions/functions.h"
#include "server/functions/grants.h"

namespace server {
namespace {

using namespace data;

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;

// Several rows may share a day, and their rewards are joined in table order. A day without rows
// gives an empty list, which grants nothing.
std::vector<int> LoginRewardIds(const ServerContent& content, int totalLogin) {
  const int day = content.GameParameter()->LoginBonusDay(totalLogin);
  std::vector<int> ids;
  for (const auto& bonus : content.Tables().Rows<MasterLoginBonus>()) {
    if (bonus->day != day) continue;
    for (const Id<MasterReward> id : bonus->rewardMasterIds) ids.push_back(id.Value());
  }
  return ids;
}

/// Only the device knows how the runs went, so the other conditions are taken on its word.
bool IsMet(const MasterMission& mission, const Account& player) {
  switch (mission.conditionsType) {
    case MasterMissionConditionsType::LoginDay:
      return player.Read<LoginInfo>(PlayerData::LOGIN_INFO_KEY).totalLogin >= mission.conditionsNum;
    case MasterMissionConditionsType::CharaGet:
      // One and the same hero must match both the id and the rank; a different hero of high rarity
      // does not help.
      return std::ranges::any_of(HeroesOf(player), [&mission](const HaveCharacter& hero) {
        return hero.charaId == mission.conditionsTargetId && hero.rarity >= mission.conditionsTargetRank;
      });
    default: return true;
  }
}

void GrantGift(FunctionCall& call, const ItemInstance& item) {
  const CatalogEntry* const entry = call.content.GetCatalog().Find(item.ItemId);
  // The format is checked before `GiftMessageItem` parses the same text, so a malformed gift is
  // refused before anything is credited.
  if (!entry || !GiftMessageItem::ValidateFormat(entry->CustomDataText())) {
    throw ErrorExecuteReceiveGiftInvalidCustomData(item.ItemId);
  }
  const GiftMessageItem gift(entry->CustomDataText());
  call.player.Credit(ContentsData::VIRTUAL_CURRENCY_PRIMARY, gift.paidJem);
  call.player.Credit(ContentsData::VIRTUAL_CURRENCY_TICKET, gift.gachaTicket);
  call.player.Credit(ContentsData::VIRTUAL_CURRENCY_GACHA_POINT, gift.gachaPoint);
  call.player.Credit(ContentsData::VIRTUAL_CURRENCY_CONTINUE_TICKET, gift.continueTicket);
  GrantRewards(call.content, call.player, gift.GetGrantMasterRewardIds());
  // The remaining uses are what tells an opened gift from a new one, so the item is used up in the
  // same call as its grants.
  call.player.UseUpItem(item);
}

}  // namespace

ExecuteLoginReturn Execute(FunctionCall& call, const ExecuteLoginParam&) {
  auto info = call.player.Read<LoginInfo>(PlayerData::LOGIN_INFO_KEY);
  const std::int64_t now = UnixSeconds(call.now);
  // Days are counted whole from the epoch, in UTC. A login at second 86399 and one at 86400 fall
  // on days 0 and 1, so the second pays; 86400 and 172799 are both day 1. A clock that went back
  // starts no new day.
  const bool isNewDay = info.totalLogin == 0 || now / SecondsPerDay > info.lastloginTime / SecondsPerDay;

  std::vector<int> rewardIds;
  if (isNewDay) {
    info = {info.totalLogin + 1, now, fmt::format("{:%F}", fmt::gmtime(call.now))};
    call.player.Write(PlayerData::LOGIN_INFO_KEY, info);
    // Uses the total already raised above, so a first login asks for the bonus of total 1.
    rewardIds = LoginRewardIds(call.content, info.totalLogin);
    GrantRewards(call.content, call.player, rewardIds);
  }
  return call.Success<ExecuteLoginReturn>(info.totalLogin, info.lastloginTime, rewardIds, HeroesOf(call.player),
                                          isNewDay);
}

ExecuteClearMissionReturn Execute(FunctionCall& call, const ExecuteClearMissionParam& param) {
  auto cleared = call.player.Read<std::vector<int>>(PlayerData::CLEARED_MISSION_KEY);
  const std::size_t countBefore = cleared.size();
  for (const int id : param.clearMissionIds) {
    // The list grows inside the loop, so an id sent twice in one request is paid once.
    if (std::ranges::count(cleared, id) > 0) continue;
    const auto mission = call.content.Tables().Get<MasterMission>(id);
    if (!mission) throw ErrorExecuteMissionInvalidMasterId(fmt::format("no mission {}", id));
    // Judged after the earlier missions have paid: a hero granted by one can meet the condition of
    // the next. One unmet mission refuses the whole request, including those before it.
    if (!IsMet(*mission, call.player))
      throw ErrorExecuteMissionInvalidMasterId(fmt::format("mission {} is not met", id));
    GrantRewards(call.content, call.player, ValuesOf(mission->rewardMasterIds));
    cleared.push_back(id);
  }
  const bool isUpdateData = cleared.size() > countBefore;
  if (isUpdateData) call.player.Write(PlayerData::CLEARED_MISSION_KEY, cleared);
  return call.Success<ExecuteClearMissionReturn>(cleared, HeroesOf(call.player), isUpdateData);
}

ExecuteReceiveGiftMessageReturn Execute(FunctionCall& call, const ExecuteReceiveGiftMessageParam& param) {
  const auto item = call.player.FindItem(param.itemInstanceId);
  if (!item || item->ItemClass != ContentsData::ITEM_CLASS_GIFT)
    throw ErrorExecuteReceiveGiftNotFound(param.itemInstanceId);
  const bool isUnopened = item->RemainingUses > 0;
  if (isUnopened) GrantGift(call, *item);
  return call.Success<ExecuteReceiveGiftMessageReturn>(HeroesOf(call.player), item->ItemInstanceId, /*remainingUses=*/0,
                                                       isUnopened);
}

}  // namespace server
