#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/vocabulary.h"

namespace engine {
class AudioSource;
}

namespace data {
struct MasterSound;
enum class MasterSoundCategory;
enum class MasterSoundUseCase;
}  // namespace data

namespace frame {

/// One requested or playing sound of the `SoundManager`. While it has no channel, what needs one does nothing.
class Sound {
 public:
  static constexpr std::string_view AssetPath = "Prefab/Sound";
  static std::string GetAddressPath(std::string_view assetName);

  /// Orders by category, then by priority.
  static bool Comparer(const std::shared_ptr<Sound>& a, const std::shared_ptr<Sound>& b);

  Sound(int uniqueSoundId, int masterSoundId, std::string assetAddressPath);

  int UniqueSoundId() const { return uniqueSoundId; }
  int MasterSoundId() const { return masterSoundId; }
  const std::string& AssetAddressPath() const { return assetAddressPath; }
  const Ref<AudioSource>& Source() const { return source; }
  float OriginVolume() const { return originVolume; }
  double RequestTime() const { return requestTime; }
  float FadeoutStartTime() const { return fadeoutStartTime; }
  float FadeoutDuration() const { return fadeoutDuration; }
  bool IsWaitingForAudioSourceSetup() const { return isWaitingForAudioSourceSetup; }

  data::MasterSoundCategory Category() const;
  data::MasterSoundUseCase UseCase() const;
  /// A smaller number is more important.
  int Priority() const;
  int ExistsNumberOfSameSound() const;
  bool IsExclusive() const;
  bool IsBGM() const;
  bool IsME() const;
  bool IsSE() const;
  bool IsVoice() const;
  bool IsSEOrVoice() const { return IsSE() || IsVoice(); }
  bool IsCommonAsset() const;
  bool IsBattleAsset() const;
  bool IsHomeAsset() const;
  /// Whether its delay has passed, which is never so in the frame of its request.
  bool IsPlayingTime() const;

  void AssignAudioSource(Ref<AudioSource> channel);
  /// Copies the clip and its settings to the channel.
  void SetupAudioSourceParameter(const AudioSource& origin, float volumePercent);
  void StartFadeout(float currentTime, float duration);
  /// Jumps back to the loop's start once past its end, keeping the overshoot.
  void UpdateLoopPoint();
  void ClearAudioClip();
  void ChangeVolume(float volume);
  void ChangeVolumePercent(float percent) { ChangeVolume(originVolume * percent); }
  void Play();
  void Stop();
  void Pause();
  void Resume();
  void Mute(bool flag);
  bool IsPlaying() const;

 private:
  int uniqueSoundId;
  int masterSoundId;
  std::string assetAddressPath;
  std::shared_ptr<const data::MasterSound> row;
  Ref<AudioSource> source;
  float originVolume = 0;
  float fadeoutStartTime = 0;
  float fadeoutDuration = 0.5f;
  double requestTime = Time::PreciseNow();
  bool isWaitingForAudioSourceSetup = false;
};

}  // namespace frame
