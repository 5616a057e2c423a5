#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/core/singleton_behaviour.h"
#include "frame/sound/sound.h"
#include "frame/sound/sound_cache.h"

namespace frame {

/// Plays all music and sounds by the id of their row, on eight channels. A sound must be preloaded. `Play` only queues
/// it: once a frame the requests get channels by category and priority, if need be those of lesser sounds.
class SoundManager : public SingletonBehaviour<SoundManager> {
 public:
  using SoundList = std::vector<std::shared_ptr<Sound>>;

  static constexpr int MaxSoundChannel = 8;
  static constexpr float DefaultFadeoutDuration = 0.5f;
  static constexpr int Refused = -1;

  void Init() { isInitialized = true; }
  void Reset();

  /// Reports inside the call when it is preloaded already, or cannot be.
  void Preload(int masterSoundId, Action<bool> onPreloadFinished);
  Routine Preload(int masterSoundId);
  bool IsPreloaded(int masterSoundId) const;
  void Unload(int masterSoundId);
  void ClearCache(data::MasterSoundUseCase useCase);
  void ClearCacheAll();

  /// Gives an id for stopping it, or `Refused`. The fade is that of the music which new music replaces.
  int Play(int masterSoundId, bool fadeout = false, float fadeoutDuration = DefaultFadeoutDuration);
  /// Plays it as soon as it is preloaded.
  void PreloadAndPlay(int masterSoundId, bool fadeout = false, float fadeoutDuration = DefaultFadeoutDuration);

  /// Also withdraws a request that is still queued.
  void Stop(int soundId, bool fadeout = false, float fadeoutDuration = DefaultFadeoutDuration);
  bool StopSE(int soundId, bool fadeout, float duration) { return StopIn(soundsSE, soundId, fadeout, duration); }
  bool StopME(int soundId, bool fadeout, float duration) { return StopIn(soundsME, soundId, fadeout, duration); }
  bool StopBGM(int soundId, bool fadeout, float duration) { return StopIn(soundsBGM, soundId, fadeout, duration); }
  bool StopBGMFading(int soundId) { return StopIn(soundsBGMFading, soundId, false, 0); }
  bool StopOtherFading(int soundId) { return StopIn(soundsOtherFading, soundId, false, 0); }
  void StopAll(data::MasterSoundCategory category, bool fadeout);
  void StopAllBGM(bool fadeout, float duration) { StopAllIn(soundsBGM, fadeout, duration); }
  void StopAllME(bool fadeout, float duration) { StopAllIn(soundsME, fadeout, duration); }
  void StopAllSE(bool fadeout, float duration) { StopAllIn(soundsSE, fadeout, duration); }
  void StopAllBGMFading() { StopAllIn(soundsBGMFading, false, 0); }
  void StopAllOtherFading() { StopAllIn(soundsOtherFading, false, 0); }

  void ChangeVolumePercent(data::MasterSoundCategory category, float percent);
  float VolumePercentConfigBGM() const { return volumePercentBGM; }
  float VolumePercentConfigSE() const { return volumePercentSE; }
  float VolumePercentConfigVoice() const { return volumePercentVoice; }

  // The switches refuse new requests; what already plays goes on.
  bool AllowedBGMMode() const { return allowedBGM; }
  bool AllowedSEMode() const { return allowedSE; }
  bool AllowedVoiceMode() const { return allowedVoice; }
  void SetAllowedBGMMode(bool allowed) { allowedBGM = allowed; }
  void SetAllowedSEMode(bool allowed) { allowedSE = allowed; }
  void SetAllowedVoiceMode(bool allowed) { allowedVoice = allowed; }
  bool IsSoundOffMode() const { return isSoundOffMode; }
  void SetSoundOffMode(bool off) { isSoundOffMode = off; }

  // These give addresses.
  std::optional<std::string> CurrentBGM() const { return FirstAddress(soundsBGM); }
  std::optional<std::string> CurrentFadingBGM() const { return FirstAddress(soundsBGMFading); }
  std::vector<std::string> GetPlayingSounds() const;

  int GetAllPlayChannelCount() const { return MaxSoundChannel - static_cast<int>(availableAudioSources.size()); }
  SoundList AllSounds() const;

 private:
  static constexpr std::size_t CacheCountCommon = 20, CacheCountBattle = 30, CacheCountHome = 30;

  /// What the copies of a sound that are already playing mean for a new request of it.
  struct SameSoundVerdict {
    bool can = false;
    std::shared_ptr<Sound> replaced;
    /// Whether it may take another sound's channel when all are busy.
    bool retry = false;
  };

  void OnCreateSingleton() override;
  void EachFrame() override;

  void RemoveFinishedSounds();
  void PlaceRequests();
  void PlaceMusic(const std::shared_ptr<Sound>& request);
  void PlaceEffect(const std::shared_ptr<Sound>& request, SoundList& list);
  static SameSoundVerdict CanAddedSoundList(const SoundList& list, const Sound& request);
  bool StealChannel(const Sound& request);
  bool StopLowestPrioritySound(SoundList& list, int minimunPriority);
  void GiveChannel(const std::shared_ptr<Sound>& request, SoundList& list);
  void UpdateFades(SoundList& list);
  void PlaySound(Sound& sound);

  void StopSound(std::shared_ptr<Sound> sound, SoundList& list, bool fadeout = false, float duration = 0);
  bool StopIn(SoundList& list, int soundId, bool fadeout, float duration);
  void StopAllIn(SoundList& list, bool fadeout, float duration);

  bool IsAllowed(data::MasterSoundCategory category) const;
  float VolumePercentOf(const Sound& sound) const;
  SoundCache& CacheOf(data::MasterSoundUseCase useCase);
  static std::optional<std::string> FirstAddress(const SoundList& list);

  int uniqueSoundId = 0;
  float volumePercentBGM = 1, volumePercentSE = 1, volumePercentVoice = 1;
  bool isSoundOffMode = false;
  bool allowedBGM = true, allowedSE = true, allowedVoice = true;
  SoundCache commonCache{CacheCountCommon, ResourceManagedLevel::Always};
  SoundCache battleCache{CacheCountBattle, ResourceManagedLevel::InBattle};
  SoundCache homeCache{CacheCountHome, ResourceManagedLevel::InHome};

  /// Every channel is either here or held by one sound of the five lists.
  std::vector<Ref<AudioSource>> availableAudioSources;
  SoundList soundsBGM, soundsME, soundsSE, soundsBGMFading, soundsOtherFading;
  SoundList soundQueues;
  bool isApplicationPaused = false;
  bool isInitialized = false;
};

}  // namespace frame
