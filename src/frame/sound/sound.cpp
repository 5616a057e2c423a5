/*
 * Holds the state of one sound from request to end: its master row, its channel and its fade
 * times. The manager first assigns a channel, then copies a template's clip and settings to it,
 * and only then calls Play. Category, priority, delay and loop points are read from the row, which
 * the constructor requires to exist. Fades are only recorded here; the manager lowers the volume.
 */
#include "frame/sound/sound.h"

#include "data/master/master_loader.h"
#include "data/master/rows/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"

namespace frame {

using data::MasterSoundCategory;

namespace {

// With a loop from 200 to 1000, position 1050 becomes 250, so the 50 overshot are kept. A result
// outside the clip falls back to the loop's start. It serves both sample counts and seconds.
template <class Position>
Position LoopBack(Position position, Position loopStart, Position loopEnd, Position length) {
  const Position looped = loopStart + (position - loopEnd);
  return looped < 0 || looped >= length ? loopStart : looped;
}

}  // namespace

std::string Sound::GetAddressPath(std::string_view assetName) {
  return std::string(AssetPath).append("/").append(assetName);
}

bool Sound::Comparer(const std::shared_ptr<Sound>& a, const std::shared_ptr<Sound>& b) {
  // Sounds equal in both compare as equivalent, so a stable sort keeps them in request order.
  return std::pair(a->Category(), a->Priority()) < std::pair(b->Category(), b->Priority());
}

Sound::Sound(int uniqueSoundId, int masterSoundId, std::string assetAddressPath)
    : uniqueSoundId(uniqueSoundId),
      masterSoundId(masterSoundId),
      assetAddressPath(std::move(assetAddressPath)),
      row(data::MasterLoader::RequireSound(masterSoundId)) {}

MasterSoundCategory Sound::Category() const { return row->category; }
data::MasterSoundUseCase Sound::UseCase() const { return row->useCase; }
int Sound::Priority() const { return row->priority; }
int Sound::ExistsNumberOfSameSound() const { return row->maxNumber; }
bool Sound::IsExclusive() const { return row->sameSoundMode == data::MasterSoundSameSoundMode::Purge; }
bool Sound::IsBGM() const { return Category() == MasterSoundCategory::BGM; }
bool Sound::IsME() const { return Category() == MasterSoundCategory::ME; }
bool Sound::IsSE() const { return Category() == MasterSoundCategory::SE; }
bool Sound::IsVoice() const { return Category() == MasterSoundCategory::Voice; }
bool Sound::IsCommonAsset() const { return UseCase() == data::MasterSoundUseCase::Common; }
bool Sound::IsBattleAsset() const { return UseCase() == data::MasterSoundUseCase::Battle; }
bool Sound::IsHomeAsset() const { return UseCase() == data::MasterSoundUseCase::Home; }
// With a delay of 0.5 and a request at 10.0, this turns true once the time is past 10.5.
bool Sound::IsPlayingTime() const { return row->delay < Time::PreciseNow() - requestTime; }

void Sound::AssignAudioSource(Ref<AudioSource> channel) {
  source = channel;
  source->SetPlayOnStart(false);
  // Tells the manager's next pass over its sounds to fill the channel and start it.
  isWaitingForAudioSourceSetup = true;
}

void Sound::SetupAudioSourceParameter(const AudioSource& origin, float volumePercent) {
  source->SetLoop(origin.IsLoop());
  // Must be set before ChangeVolumePercent, which multiplies it: an origin of 0.8 at 0.5 percent
  // volume scale gives 0.4. Later changes start from this value again, so they do not compound.
  originVolume = origin.Volume();
  ChangeVolumePercent(volumePercent);
  source->SetPitch(row->isRandomPitch ? Lerp(row->minPitch, row->maxPitch, CosmeticRandom::Value()) : origin.Pitch());
  source->SetClip(origin.Clip());
  isWaitingForAudioSourceSetup = false;
}

void Sound::StartFadeout(float currentTime, float duration) {
  fadeoutStartTime = currentTime;
  fadeoutDuration = duration;
}

void Sound::UpdateLoopPoint() {
  if (!source || !source->Clip()) return;
  const AudioClip& clip = *source->Clip();
  // Loop points in samples win over those in seconds. With both pairs at zero, nothing is moved
  // here and only the channel's own loop setting applies.
  if (row->loopStartTimeSamples != 0 || row->loopEndTimeSamples != 0) {
    const int position = source->TimeSamples();
    if (position < row->loopEndTimeSamples) return;
    source->SetTimeSamples(LoopBack(position, row->loopStartTimeSamples, row->loopEndTimeSamples, clip.Samples()));
  } else if (!Approximately(row->loopStartTime, 0) || !Approximately(row->loopEndTime, 0)) {
    const float time = source->TimeSeconds();
    if (time < row->loopEndTime) return;
    source->SetTimeSeconds(LoopBack(time, row->loopStartTime, row->loopEndTime, clip.Length()));
  }
}

void Sound::ClearAudioClip() {
  if (source) source->SetClip(nullptr);
}

void Sound::ChangeVolume(float volume) {
  if (source) source->SetVolume(volume);
}

void Sound::Play() {
  if (!source || !source->Clip()) return;
  // The channel may have played another sound before, so it is rewound first.
  source->SetTimeSamples(0);
  source->Play();
}

void Sound::Stop() {
  if (source) source->Stop();
}

void Sound::Pause() {
  if (source) source->Pause();
}

void Sound::Resume() {
  if (source) source->Resume();
}

void Sound::Mute(bool flag) {
  if (source) source->SetMute(flag);
}

bool Sound::IsPlaying() const { return source && source->IsPlaying(); }

}  // namespace frame
