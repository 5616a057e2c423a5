#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content_compiler/build.h"

namespace content {

/// Sound being worked on.
struct Waveform {
  int frequency;
  int channels;
  /// Interleaved, from -1 to 1.
  std::vector<float> samples;

  /// The samples in a raw file of floats.
  static std::vector<float> ReadRaw(std::string_view bytes);

  /// Adds other samples from the start on, growing as needed.
  void Mix(std::span<const float> other);
  /// Cuts it to that length, laying what rings on after the end over the start, so that the loop has no seam.
  void WrapInto(double seconds);
  void TrimSilentEnd();
  /// Scales it to that mean level (root mean square), or as near as the peaks allow. Throws for silence.
  void Level(float loudness);
  /// A file of that extension: "ogg" or "flac".
  std::string Encode(std::string_view format) const;
};

/// Adds a clip, and the template through which the sound manager plays it, for the tables' asset name.
void AddSound(Build& build, const std::string& assetName, std::string clip, float volume, bool loop,
              const fs::path& source);

}  // namespace content
