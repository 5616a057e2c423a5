/*
 * Looks up effect asset paths and lists the ids of sounds, story groups and conversations from the
 * cached tables.
 */
#include "data/master/queries/table_search.h"
#include "data/master/rows/effects.h"
#include "data/master/rows/sounds.h"

namespace data {

std::optional<std::string> MasterLoader::TryGetEffectAssetPath(int masterEffectId) {
  const auto effect = LoadEffect(masterEffectId);
  // Empty for an id of 0 or below, or when the row gives no address; a positive id without a row
  // throws in LoadEffect.
  return effect ? effect->GetAssetAddress() : std::nullopt;
}

std::vector<int> MasterLoader::GetSoundIdListLByCategoryUseCase(MasterSoundCategory category,
                                                                MasterSoundUseCase useCase) {
  return IdsWhere<MasterSound>(
      [=](const MasterSound& sound) { return sound.category == category && sound.useCase == useCase; });
}

std::vector<int> MasterLoader::GetStoryGroupIdList() { return AllIds<MasterStoryGroup>(); }

std::vector<int> MasterLoader::GetConversationIdList() { return AllIds<MasterConversation>(); }

}  // namespace data
