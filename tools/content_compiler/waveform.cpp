/*
 * Works on interleaved samples in place: mixing, folding into a loop, trimming and levelling.
 * Encode then has sox turn them into a file, and AddSound registers finished clip bytes with a
 * template that plays them. Level averages over all samples, so trimming a silent end beforehand
 * changes the gain it picks.
 */
#include "content_compiler/waveform.h"

#include <fmt/format.h>

#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "content_compiler/scratch_folder.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/template.h"

namespace content {
namespace {

/// Leaves room for the overshoot of compression, and for other sounds.
constexpr float MaxPeak = 0.8f;
/// As a share of the peak.
constexpr float Inaudible = 0.002f;

float PeakOf(std::span<const float> samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace

std::vector<float> Waveform::ReadRaw(std::string_view bytes) {
  // Bytes that do not fill a whole float are dropped: 10 bytes give 2 samples.
  std::vector<float> read(bytes.size() / sizeof(float));
  if (!read.empty()) std::memcpy(read.data(), bytes.data(), read.size() * sizeof(float));
  return read;
}

void Waveform::Mix(std::span<const float> other) {
  samples.resize(std::max(samples.size(), other.size()));
  for (std::size_t i = 0; i < other.size(); ++i) samples[i] += other[i];
}

void Waveform::WrapInto(double seconds) {
  // Rounding to whole frames before multiplying makes the length a multiple of `channels`, so the
  // remainder below keeps each sample in its channel. Half a second of stereo at 44100 is 22050
  // frames, or 44100 samples.
  const std::size_t length = std::lround(seconds * frequency) * channels;
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Waveform::TrimSilentEnd() {
  const float threshold = PeakOf(samples) * Inaudible;
  // Whole frames are removed, which keeps the channels aligned. A silent sound has a threshold of
  // 0 and ends up empty.
  while (!samples.empty() && PeakOf(std::span(samples).last(channels)) <= threshold) {
    samples.resize(samples.size() - channels);
  }
}

void Waveform::Level(float loudness) {
  double energy = 0;
  for (const float sample : samples) energy += sample * sample;
  // Empty sound ends here too, before the divisions by its size and peak.
  if (energy == 0) throw std::runtime_error("it is silent");
  // For a loudness of 0.2, a mean of 0.1 and a peak of 0.5, the gains are 2 and 1.6; the smaller
  // wins and puts the peak at 0.8.
  const float gain = std::min<float>(loudness / std::sqrt(energy / samples.size()), MaxPeak / PeakOf(samples));
  for (float& sample : samples) sample *= gain;
}

std::string Waveform::Encode(std::string_view format) const {
  const ScratchFolder folder;
  const std::string file = fmt::format("clip.{}", format);
  // The raw file has no header, so sox must be told the rate and the channels.
  folder.Write("clip.f32", {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  folder.Run(
      {"sox", "-R", "-r", std::to_string(frequency), "-c", std::to_string(channels), "clip.f32", "-b", "16", file});
  return folder.Read(file);
}

void AddSound(Build& build, const std::string& assetName, std::string clip, float volume, bool loop,
              const fs::path& source) {
  const std::string address = "Prefab/Sound/" + assetName;
  const engine::Json node = {{"name", fs::path(assetName).filename().string()},
                             {"AudioSource", {{"clip", address}, {"volume", volume}, {"loop", loop}}}};
  build.Add(engine::AudioClip::AssetKind, address, std::move(clip), source);
  build.Add(engine::Template::AssetKind, address, node.dump(), source);
}

}  // namespace content
