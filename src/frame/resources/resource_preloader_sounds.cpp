// The preloader's routines that go by table rows.

#include "data/master/master_loader.h"
#include "data/master/rows/effects.h"
#include "engine/core/pending.h"
#include "frame/resources/resource_preloader.h"
#include "frame/sound/sound_manager.h"

namespace frame {

Routine ResourcePreloader::PreloadEffectAndSound(int masterEffectId) {
  // Each of these serves as the callback of one preload. Both preloads are requested before the
  // first wait, so they can overlap, and their results are not looked at.
  const Pending<bool> effect, sound;
  PreloadEffectAndSound(masterEffectId, effect, sound);
  co_await effect;
  co_await sound;
}

void ResourcePreloader::PreloadEffectAndSound(int masterEffectId, Action<bool> onEffectPreloadFinished,
                                              Action<bool> onSoundPreloadFinished) {
  const auto effect = data::MasterLoader::LoadEffect(masterEffectId);
  if (const auto address = effect ? effect->GetAssetAddress() : std::nullopt) {
    Preload<Node>(*address, std::move(onEffectPreloadFinished), ResourceManagedLevel::InBattle);
  } else {
    // A missing row or address fails the effect only; the sound is still reported separately
    // below.
    onEffectPreloadFinished(false);
  }
  // No row, or a sound id of 0 or less, leaves nothing to load, which counts as success. A missing
  // row thus reports false for the effect and true for the sound.
  if (!effect || effect->masterSoundId <= 0) return onSoundPreloadFinished(true);
  SoundManager::Instance()->Preload(effect->masterSoundId, std::move(onSoundPreloadFinished));
}

void ResourcePreloader::UnloadPreloadedEffectAndSound(int masterEffectId) {
  const auto effect = data::MasterLoader::LoadEffect(masterEffectId);
  if (const auto address = effect ? effect->GetAssetAddress() : std::nullopt) Unload(*address);
}

Routine ResourcePreloader::PreloadSounds(data::MasterSoundCategory category, data::MasterSoundUseCase useCase,
                                         Action<int> onProgress) {
  const std::vector<int> ids = data::MasterLoader::GetSoundIdListLByCategoryUseCase(category, useCase);
  // Shared with the callbacks, so the counter outlives this routine if it is dropped early. Failed
  // sounds count as well.
  const auto reported = std::make_shared<int>(0);
  for (const int id : ids) SoundManager::Instance()->Preload(id, [reported](bool) { ++*reported; });
  while (*reported < std::ssize(ids)) {
    // With 2 of 8 sounds reported this passes 200 / 8 = 25. An empty list never enters the loop,
    // so there is no division by zero.
    onProgress(*reported * 100 / static_cast<int>(ids.size()));
    co_await NextFrame();
  }
}

}  // namespace frame
