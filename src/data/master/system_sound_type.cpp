/*
 * Maps a standard sound to its sound id and description through one constant table. Both public
 * functions search it with SoundOf, so id and description come from the same row.
 */
#include "data/master/system_sound_type.h"

#include "data/master/ids/sound_ids.h"

namespace data {
namespace {

struct SystemSound {
  SystemSoundType type;
  int soundId;
  std::string_view description;
};

constexpr SystemSound Silence = {SystemSoundType::Unused, 0, "No sound"};
// A new member of SystemSoundType needs a row here; without one it gets id 0 and "No sound".
constexpr SystemSound SystemSounds[] = {
    {SystemSoundType::ButtonSE, SoundId::ButtonSE, "A button is pressed"},
    {SystemSoundType::CancelSE, SoundId::CancelSE, "Something is cancelled"},
    {SystemSoundType::ApprovalSE, SoundId::ApprovalSE, "Something is confirmed"},
    {SystemSoundType::EpicSE, SoundId::EpicSE, "A great moment"},
    {SystemSoundType::JingleSE, SoundId::JingleSE, "A short jingle"},
    {SystemSoundType::PageslideSE, SoundId::PageslideSE, "A page slides"},
    {SystemSoundType::RewardSE, SoundId::RewardSE, "A reward is received"},
    {SystemSoundType::StoreSE, SoundId::StoreSE, "Something is bought or sold"},
    {SystemSoundType::WindowSE, SoundId::WindowSE, "A window opens"},
};

// The reference stays valid, since the table and Silence are constants of static duration.
const SystemSound& SoundOf(SystemSoundType type) {
  for (const SystemSound& sound : SystemSounds) {
    if (sound.type == type) return sound;
  }
  return Silence;
}

}  // namespace

int MasterLoaderEnumExt::GetMasterSoundId(SystemSoundType soundType) { return SoundOf(soundType).soundId; }

std::string_view MasterLoaderEnumExt::GetDescription(SystemSoundType soundType) {
  return SoundOf(soundType).description;
}

}  // namespace data
