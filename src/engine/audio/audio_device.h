#pragma once

#include <memory>

namespace engine {

class AudioClip;
/// An open output. Buffers and voices share it, so that it is closed after the last of them.
class AudioDevice;

/// Null while the game is silent.
std::shared_ptr<AudioDevice> CurrentAudioDevice();

/// A clip's samples on the device.
class AudioBuffer {
 public:
  AudioBuffer(std::shared_ptr<AudioDevice> device, const AudioClip& clip);
  AudioBuffer(const AudioBuffer&) = delete;
  ~AudioBuffer();

  unsigned Name() const { return name; }

 private:
  std::shared_ptr<AudioDevice> device;
  unsigned name = 0;
};

/// One playing of a buffer, which ends with this object.
class AudioVoice {
 public:
  explicit AudioVoice(std::shared_ptr<AudioBuffer> buffer);
  AudioVoice(const AudioVoice&) = delete;
  ~AudioVoice();

  void Configure(float gain, float pitch, bool loop) const;
  void PlayFrom(int sample) const;
  bool IsPlaying() const;
  int Position() const;

 private:
  std::shared_ptr<AudioBuffer> buffer;
  unsigned name = 0;
};

}  // namespace engine
