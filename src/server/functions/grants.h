#pragma once

#include <span>

#include "server/content/server_content.h"
#include "server/storage/account.h"

namespace server {

struct HeroGrant {
  int rarity = 0;
  /// The hero could rise no further.
  bool wasAtMaxRarity = false;
};

std::vector<HaveCharacter> HeroesOf(const Account& player);

/// A new hero has rarity 1, and a repeat gains one.
HeroGrant GrantHero(const ServerContent& content, Account& player, int heroId);

/// Grants those of the rewards that the server holds; the device grants the others.
void GrantRewards(const ServerContent& content, Account& player, std::span<const int> rewardIds);

}  // namespace server
