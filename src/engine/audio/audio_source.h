#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace engine {

class AudioVoice;

/// Plays one clip at a time, without a place in the world. It stops when disabled.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& Clip() const { return clip; }
  /// Stops what was playing.
  void SetClip(std::shared_ptr<AudioClip> value);
  float Volume() const { return volume; }
  /// Clamps to 0 to 1.
  void SetVolume(float value);
  float Pitch() const { return pitch; }
  /// A factor on the speed.
  void SetPitch(float value);
  bool IsLoop() const { return loop; }
  void SetLoop(bool value);
  void SetMute(bool value);
  /// Whether it plays by itself when enabled; off unless set.
  void SetPlayOnStart(bool value) { playOnStart = value; }

  /// From the start, or from where `Pause` or a seek has left it. Does nothing without a clip or while disabled.
  void Play();
  /// Also rewinds.
  void Stop();
  void Pause();
  /// Does nothing unless paused.
  void Resume();
  /// True right after `Play`; false while paused and after the clip's end.
  bool IsPlaying() const;

  int TimeSamples() const;
  void SetTimeSamples(int position);
  float TimeSeconds() const;
  void SetTimeSeconds(float seconds);

 private:
  enum class State { Stopped, Playing, Paused };

  void WhenEnabled() override;
  void WhenDisabled() override { Stop(); }

  /// In samples, not wrapped.
  double ClockPosition() const;
  /// Moves the mark up to now, ahead of a change to how the position runs on from it.
  void Mark();
  void StartAt(int position);
  void ApplySettings() const;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnStart = false;
  FIELDS(clip, volume, pitch, loop, mute, playOnStart)

  State state = State::Stopped;
  /// Where it stood at `markTime`, or stands while it is not playing.
  int markPosition = 0;
  double markTime = 0;
  /// Only while it plays through a device.
  std::unique_ptr<AudioVoice> voice;
};

}  // namespace engine
