#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioBuffer;

/// A sound or a piece of music. It stays compressed until it is first played through a device.
class AudioClip {
 public:
  static constexpr std::string_view AssetKind = "audio";
  /// Takes a WAV, FLAC or Ogg file, mono or stereo.
  static std::shared_ptr<AudioClip> Decode(std::string_view address, std::string_view bytes);

  /// Per channel.
  int Samples() const { return samples; }
  int Frequency() const { return frequency; }
  int Channels() const { return channels; }
  /// In seconds.
  float Length() const { return static_cast<float>(samples) / static_cast<float>(frequency); }

  /// The channels interleaved.
  std::vector<std::int16_t> ReadSamples() const;

 private:
  friend class AudioSource;

  std::string file;
  int samples = 0;
  int frequency = 1;
  int channels = 1;
  mutable std::shared_ptr<AudioBuffer> buffer;
};

}  // namespace engine
