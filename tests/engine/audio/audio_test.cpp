/*
 * Plays a generated tone and measures what comes out, then checks pause, pitch, loop and seek by
 * the source's own clock. Sound is drawn from a loopback output by Render; without a device,
 * running frames moves the source on instead. Two further tests look at the title music's loop and
 * at undecodable bytes.
 */
#include "content_compiler/waveform.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Audio : public test::EngineTest {
 protected:
  static constexpr int Frequency = 22050;

  /// Holds half a second of a 440 Hz tone.
  static Ref<AudioSource> ToneSource() {
    content::Waveform tone{Frequency, 1};
    for (int i = 0; i < Frequency / 2; ++i) tone.samples.push_back(0.5f * std::sin(2 * Pi * 440 * i / Frequency));
    const auto source = Node::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Decode("tone", tone.Encode("flac")));
    return source;
  }
};

TEST_F(Audio, SoundsWithTheRightLengthAndPitch) {
  ASSERT_TRUE(AudioOutput::OpenLoopback());
  const auto source = ToneSource();
  for (const float pitch : {1.0f, 2.0f}) {
    source->SetPitch(pitch);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // One second outlasts the half-second clip even at pitch 1, so the source has stopped by
    // itself.
    content::Waveform heard{AudioOutput::LoopbackFrequency, 1, AudioOutput::Render(1)};
    EXPECT_FALSE(source->IsPlaying());

    heard.TrimSilentEnd();
    const float seconds = static_cast<float>(heard.samples.size()) / heard.frequency;
    int cycles = 0;
    // Counts falls through zero, one per cycle: at pitch 2 the 220 cycles of the clip pass in 0.25
    // s, which gives 880 Hz.
    for (std::size_t i = 1; i < heard.samples.size(); ++i) cycles += heard.samples[i - 1] > 0 && heard.samples[i] <= 0;
    EXPECT_NEAR(seconds, 0.5f / pitch, 0.005f);
    EXPECT_NEAR(cycles / seconds, 440 * pitch, 10);
  }
}

TEST_F(Audio, KeepsTheSameTimeWithAndWithoutADevice) {
  for (const bool hasDevice : {false, true}) {
    SCOPED_TRACE(hasDevice ? "with a device" : "silent");
    ASSERT_TRUE(!hasDevice || AudioOutput::OpenLoopback());
    const auto pass = [&](float seconds) { hasDevice ? void(AudioOutput::Render(seconds)) : RunSeconds(seconds); };
    const auto source = ToneSource();

    source->Play();
    pass(0.2f);
    source->Pause();
    pass(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    source->SetPitch(2);
    pass(0.1f);
    // 0.2 s at pitch 1 and 0.1 s at pitch 2 make 0.4 s of clip; the paused second adds nothing.
    EXPECT_NEAR(source->TimeSeconds(), 0.4f, 0.01f);

    source->SetLoop(true);
    pass(0.1f);
    // 0.4 + 0.2 = 0.6 s runs past the end at 0.5 s and wraps to 0.1 s.
    EXPECT_NEAR(source->TimeSeconds(), 0.1f, 0.01f);

    source->SetLoop(false);
    // Seeks to about 0.25 s. At pitch 2 the next 0.1 s leads to 0.45 s, still inside the clip, and
    // 0.05 s more passes its end.
    source->SetTimeSamples(Frequency / 4);
    pass(0.1f);
    EXPECT_TRUE(source->IsPlaying());
    pass(0.05f);
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST_F(Audio, TheTitleMusicLoopsOverWholeBarsWithoutASeam) {
  const auto source = Assets::Get<Template>("Prefab/Sound/Bgm/Title")->Instantiate()->GetComponent<AudioSource>();
  EXPECT_TRUE(source->IsLoop());
  // 24 bars of 4 beats at 108 beats a minute last 53.33 s.
  EXPECT_NEAR(source->Clip()->Length(), 24 * 4 * 60.0f / 108, 0.001f);
  const auto samples = source->Clip()->ReadSamples();
  EXPECT_NEAR(samples.back(), samples[1], 1500);
}

TEST_F(Audio, RefusesAFileThatIsNoSound) { EXPECT_THROW(AudioClip::Decode("junk", "RIFF junk"), std::runtime_error); }

}  // namespace
}  // namespace engine
