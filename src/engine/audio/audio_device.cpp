/*
 * Plays clips through OpenAL, on a real device or on a loopback that renders into memory. Both
 * ways of opening pass through Adopt, which makes the context current and stores the device in
 * output. This has to come before any buffer or voice, since their calls act on the current
 * context. A voice holds its buffer and a buffer its device, so they are released in that order.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <array>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/core/per_boot.h"
#include "engine/scene/engine.h"

namespace engine {

class AudioDevice {
 public:
  // Takes over the opened device, which the destructor closes even when no context could be
  // created.
  AudioDevice(ALCdevice* device, const ALCint* attributes)
      : device(device), context(alcCreateContext(device, attributes)) {}
  AudioDevice(const AudioDevice&) = delete;

  ~AudioDevice() {
    // Only its own context is let go, not one made current since. The order matters: OpenAL does
    // not close a device that still has contexts.
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  bool MakeCurrent() const { return context && alcMakeContextCurrent(context); }
  void SetPaused(bool isPaused) const { isPaused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); }
  // The length is a count of frames, which equals the number of floats only because the loopback
  // is mono.
  void Render(std::vector<float>& mix) const { alcRenderSamplesSOFT(device, mix.data(), std::ssize(mix)); }

 private:
  ALCdevice* device;
  ALCcontext* context;
};

namespace {

PerBoot<std::shared_ptr<AudioDevice>> output;

bool Adopt(ALCdevice* opened, const ALCint* attributes) {
  if (!opened) return false;
  auto device = std::make_shared<AudioDevice>(opened, attributes);
  // If this fails, the local pointer is the only owner and closes the device on return.
  if (device->MakeCurrent()) *output = std::move(device);
  return *output != nullptr;
}

int SourceValue(unsigned source, ALenum which) {
  // Stays 0 if the query fails.
  ALint value = 0;
  alGetSourcei(source, which, &value);
  return value;
}

}  // namespace

std::shared_ptr<AudioDevice> CurrentAudioDevice() { return *output; }

bool AudioOutput::OpenDevice() {
  if (!Adopt(alcOpenDevice(nullptr), nullptr)) return false;
  // Added only after a device was adopted, as the handler uses output without a null check.
  Engine::OnPause().Add([](bool isPaused) { (*output)->SetPaused(isPaused); });
  return true;
}

bool AudioOutput::OpenLoopback() {
  // Pairs of a key and its value, ended by the 0.
  constexpr std::array<ALCint, 7> Format = {ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_MONO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            LoopbackFrequency,
                                            0};
  return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), Format.data());
}

std::vector<float> AudioOutput::Render(float seconds) {
  // Starts as zeros, so without a device the result is silence of the right length. Half a second
  // gives LoopbackFrequency / 2 samples.
  std::vector<float> mix(static_cast<std::size_t>(seconds * LoopbackFrequency));
  if (*output) (*output)->Render(mix);
  return mix;
}

AudioBuffer::AudioBuffer(std::shared_ptr<AudioDevice> device, const AudioClip& clip) : device(std::move(device)) {
  const std::vector<std::int16_t> samples = clip.ReadSamples();
  alGenBuffers(1, &name);
  // The size is in bytes: 1000 stereo frames are 2000 samples, or 4000 bytes. OpenAL copies them,
  // so the vector may go afterwards.
  alBufferData(name, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip.Frequency());
}

// Runs before the device member is released, so the device is still open here.
AudioBuffer::~AudioBuffer() { alDeleteBuffers(1, &name); }

AudioVoice::AudioVoice(std::shared_ptr<AudioBuffer> played) : buffer(std::move(played)) {
  alGenSources(1, &name);
  alSourcei(name, AL_BUFFER, static_cast<ALint>(buffer->Name()));
  // Keeps headphone filters off the music.
  alSourcei(name, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

// The source goes before the hold on the buffer, since OpenAL refuses to delete a buffer that a
// source still uses.
AudioVoice::~AudioVoice() { alDeleteSources(1, &name); }

void AudioVoice::Configure(float gain, float pitch, bool loop) const {
  alSourcef(name, AL_GAIN, gain);
  alSourcef(name, AL_PITCH, pitch);
  alSourcei(name, AL_LOOPING, loop);
}

void AudioVoice::PlayFrom(int sample) const {
  // Set before playing, as a source that is not playing takes its offset up at the next start. It
  // counts samples per channel, like AudioClip::Samples.
  alSourcei(name, AL_SAMPLE_OFFSET, sample);
  alSourcePlay(name);
}

// A paused source counts as not playing, just like a stopped one.
bool AudioVoice::IsPlaying() const { return SourceValue(name, AL_SOURCE_STATE) == AL_PLAYING; }
int AudioVoice::Position() const { return SourceValue(name, AL_SAMPLE_OFFSET); }

}  // namespace engine
