#include "data/save/collection/local_party.h"

namespace data {

void LocalParty::OnAfterDeserialize() {
  LocalModel::OnAfterDeserialize();
  if (!playerHero) playerHero = std::make_shared<LocalPartyHero>();
  if (!ally) ally = std::make_shared<LocalPartyAlly>();
}

void LocalParty::BootParty(int masterHeroId, int masterAllyId) {
  playerHero->Set(masterHeroId);
  ally->Set(masterAllyId);
}

}  // namespace data
