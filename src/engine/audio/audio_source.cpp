/*
 * Tracks where a clip stands by a mark: a position in samples and the time at which it held. While
 * playing, the position is reckoned from the mark by the clock, or asked of the voice if there is
 * one. A change of pitch or loop calls Mark first, so that what has already played counts under
 * the old settings. StartAt sets state and mark before it looks for a device, so without one
 * playing goes on in silence.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(AudioSource)

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
  Stop();
  clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
  volume = Clamp01(value);
  ApplySettings();
}

void AudioSource::SetPitch(float value) {
  Mark();
  pitch = std::max(value, 0.0f);
  ApplySettings();
}

void AudioSource::SetLoop(bool value) {
  Mark();
  loop = value;
  ApplySettings();
}

void AudioSource::SetMute(bool value) {
  mute = value;
  ApplySettings();
}

void AudioSource::Play() {
  // A clip that has run out still has the state `Playing`, so it starts again from 0.
  if (clip && IsActiveAndEnabled()) StartAt(state == State::Playing ? 0 : markPosition);
}

void AudioSource::Stop() {
  state = State::Stopped;
  markPosition = 0;
  voice.reset();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  Mark();
  state = State::Paused;
  voice.reset();
}

void AudioSource::Resume() {
  if (state == State::Paused) Play();
}

bool AudioSource::IsPlaying() const {
  if (state != State::Playing) return false;
  return voice ? voice->IsPlaying() : loop || ClockPosition() < clip->Samples();
}

int AudioSource::TimeSamples() const {
  if (state != State::Playing) return markPosition;
  if (!IsPlaying()) return 0;
  // A looping clip of 1000 samples with the clock at 2500 stands at 500.
  return voice ? voice->Position() : static_cast<int>(std::fmod(ClockPosition(), clip->Samples()));
}

void AudioSource::SetTimeSamples(int position) {
  if (!clip) return;
  // Stops a clip that has run out, so the seek then only sets where the next `Play` begins.
  Mark();
  markPosition = std::clamp(position, 0, clip->Samples() - 1);
  if (state == State::Playing) StartAt(markPosition);
}

float AudioSource::TimeSeconds() const { return clip ? static_cast<float>(TimeSamples()) / clip->Frequency() : 0; }

void AudioSource::SetTimeSeconds(float seconds) {
  if (clip) SetTimeSamples(static_cast<int>(std::clamp(seconds, 0.0f, clip->Length()) * clip->Frequency()));
}

void AudioSource::WhenEnabled() {
  if (playOnStart) Play();
}

double AudioSource::ClockPosition() const {
  // With the mark at 1000, half a second at pitch 2 and 44100 samples a second gives 45100.
  return markPosition + (Time::PreciseNow() - markTime) * pitch * clip->Frequency();
}

void AudioSource::Mark() {
  if (state != State::Playing) return;
  if (!IsPlaying()) return Stop();
  markPosition = TimeSamples();
  // Must follow the line above, which still reckons from the old time.
  markTime = Time::PreciseNow();
}

void AudioSource::StartAt(int position) {
  state = State::Playing;
  markPosition = position;
  markTime = Time::PreciseNow();

  const auto device = CurrentAudioDevice();
  if (!device) return;
  if (!clip->buffer) clip->buffer = std::make_shared<AudioBuffer>(device, *clip);
  voice = std::make_unique<AudioVoice>(clip->buffer);
  ApplySettings();
  voice->PlayFrom(position);
}

void AudioSource::ApplySettings() const {
  if (voice) voice->Configure(mute ? 0 : volume, pitch, loop);
}

}  // namespace engine
