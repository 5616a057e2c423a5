/*
 * Reads sound files from memory through libsndfile's virtual I/O. Decode opens the file only to
 * check it and note its length, rate and channels, and keeps the compressed bytes; ReadSamples
 * opens them again and decodes everything on each call.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// A sound file that is read from memory.
class SoundFile {
 public:
  // Opening already calls back into this object, so handle must stay declared after bytes,
  // position, io and info.
  explicit SoundFile(std::string_view bytes) : bytes(bytes), handle(sf_open_virtual(&io, SFM_READ, &info, this)) {}
  // libsndfile keeps the address of this object, so it must not be copied or moved.
  SoundFile(const SoundFile&) = delete;
  ~SoundFile() {
    if (handle) sf_close(handle);
  }

  // The upper limit lets Decode store the frame count in an int.
  bool IsPlayable() const { return handle && info.channels <= 2 && info.frames > 0 && info.frames <= INT32_MAX; }
  const SF_INFO& Info() const { return info; }

  std::vector<std::int16_t> ReadAll() {
    std::vector<std::int16_t> samples(info.frames * info.channels);
    // Counts frames, not single values: 1000 stereo frames fill 2000 elements.
    sf_readf_short(handle, samples.data(), info.frames);
    return samples;
  }

 private:
  static SoundFile& Self(void* user) { return *static_cast<SoundFile*>(user); }
  static sf_count_t Length(void* user) { return std::ssize(Self(user).bytes); }
  static sf_count_t Tell(void* user) { return Self(user).position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(user) : Length(user);
    // On 100 bytes, an offset of -10 from the end gives 90 and one of 5 gives 100. Read relies on
    // this, as copy throws for a position past the end.
    return Self(user).position = std::clamp<sf_count_t>(base + offset, 0, Length(user));
  }

  static sf_count_t Read(void* target, sf_count_t count, void* user) {
    // Copies no more than what is left, and returns 0 at the end.
    const auto copied = static_cast<sf_count_t>(Self(user).bytes.copy(static_cast<char*>(target), count, Tell(user)));
    Self(user).position += copied;
    return copied;
  }

  std::string_view bytes;
  sf_count_t position = 0;
  // The null entry is the write callback, which reading does not need.
  SF_VIRTUAL_IO io{Length, Seek, Read, nullptr, Tell};
  SF_INFO info{};
  SNDFILE* handle;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(std::string_view address, std::string_view bytes) {
  const SoundFile sound(bytes);
  if (!sound.IsPlayable()) throw std::runtime_error(fmt::format("{} is not a mono or stereo sound", address));
  auto clip = std::make_shared<AudioClip>();
  clip->file = bytes;
  clip->samples = static_cast<int>(sound.Info().frames);
  clip->frequency = sound.Info().samplerate;
  clip->channels = sound.Info().channels;
  return clip;
}

std::vector<std::int16_t> AudioClip::ReadSamples() const { return SoundFile(file).ReadAll(); }

}  // namespace engine
