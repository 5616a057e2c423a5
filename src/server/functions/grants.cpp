/*
 * Adds rewards to an account: currencies are credited, and heroes are merged into the stored hero
 * list. `GrantHero` reads the whole list, changes one entry and writes it back, so that grants in
 * a row build on each other.
 */
#include "server/functions/grants.h"

#include "backend/contract/common.h"

namespace server {
namespace {

void GrantReward(const ServerContent& content, Account& player, const data::MasterReward& reward) {
  switch (reward.rewardType) {
    using enum data::MasterRewardType;
    case Jem: return player.Credit(ContentsData::VIRTUAL_CURRENCY_PRIMARY, reward.rewardNum);
    case GachaTicket: return player.Credit(ContentsData::VIRTUAL_CURRENCY_TICKET, reward.rewardNum);
    case GachaPoint: return player.Credit(ContentsData::VIRTUAL_CURRENCY_GACHA_POINT, reward.rewardNum);
    case ContinueTicket: return player.Credit(ContentsData::VIRTUAL_CURRENCY_CONTINUE_TICKET, reward.rewardNum);
    // Once, whatever the count, as on the device.
    case Chara: GrantHero(content, player, reward.rewardId); return;
    case Money:
    case Equip:
    case Item: return;
  }
}

}  // namespace

std::vector<HaveCharacter> HeroesOf(const Account& player) {
  return player.Read<HaveCharacterInfo>(PlayerData::HAVE_CHARACTERS_INFO).haveList;
}

HeroGrant GrantHero(const ServerContent& content, Account& player, int heroId) {
  // Called for its check alone, ahead of any write to the account.
  content.Require<data::MasterHero>(heroId);
  auto info = player.Read<HaveCharacterInfo>(PlayerData::HAVE_CHARACTERS_INFO);
  auto heroes = info.ConvertDictionary();
  HaveCharacter& hero = heroes.try_emplace(heroId, HaveCharacter{heroId}).first->second;

  // With a limit of 5, a hero at 4 rises to 5 and reports false; the next copy stays at 5 and
  // reports true. The floor of 1 lets a new hero reach rarity 1 even under a limit of 0.
  const bool wasAtMaxRarity = hero.rarity >= std::max(content.GameParameter()->heroMaxRarity, 1);
  if (!wasAtMaxRarity) ++hero.rarity;
  hero.totalHave = Common::SaturatingAdd(hero.totalHave, 1);

  // `hero` refers into this map, so its changes reach the record only through this call.
  info.SetHaveList(heroes);
  player.Write(PlayerData::HAVE_CHARACTERS_INFO, info);
  return {hero.rarity, wasAtMaxRarity};
}

void GrantRewards(const ServerContent& content, Account& player, std::span<const int> rewardIds) {
  for (const int id : rewardIds) GrantReward(content, player, *content.Require<data::MasterReward>(id));
}

}  // namespace server
