/*
 * Shifts the current and previous piece at each floor change, and unloads the one before them.
 */
#include "field/run/flow/field_floor_music.h"

#include "frame/sound/sound_manager.h"

namespace field {

void FieldFloorMusic::Advance(int masterSoundId) {
  const int prevPrevBgmId = std::exchange(prevBgmId, std::exchange(currentBgmId, masterSoundId));
  const auto sounds = SoundManager::Instance();
  preload = sounds->Preload(currentBgmId);
  preload.Step();
  // Pieces 1, 2, 3 unload 1 at the third floor; 1, 2, 1 keep it, as it plays again. Zero means no
  // piece yet.
  if (prevPrevBgmId != 0 && prevPrevBgmId != prevBgmId && prevPrevBgmId != currentBgmId) sounds->Unload(prevPrevBgmId);
}

Routine FieldFloorMusic::PreloadNext(int masterSoundId) const {
  return masterSoundId == currentBgmId ? Routine() : SoundManager::Instance()->Preload(masterSoundId);
}

void FieldFloorMusic::Play() const { SoundManager::Instance()->Play(currentBgmId, /*fadeout=*/true); }

}  // namespace field
