/*
 * Renders ABC scores to Ogg sound. Perform has abc2midi write a MIDI file and fluidsynth play it
 * within a scratch folder, then fits the length, levels the volume and encodes. For looping pieces
 * MidiTiming reads the whole MIDI file in its constructor and works out the loop's length from the
 * notes.
 */
#include <cmath>
#include <set>

#include "content_compiler/scratch_folder.h"
#include "content_compiler/waveform.h"
#include "engine/core/binary.h"

namespace content {
namespace {

constexpr int Frequency = 32000;
constexpr float Loudness = 0.09f;
constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr std::string_view LoopingFolder = "Bgm/";

/// Finds how long a MIDI file's whole bars last.
class MidiTiming {
 public:
  explicit MidiTiming(std::string_view file) : reader(file) {
    // The header's tag, length and format; the track count and the time division follow.
    Skip(10);
    const int trackCount = Number(2);
    ticksPerQuarter = Number(2);
    for (int i = 0; i < trackCount; ++i) ReadTrack();
  }

  double Seconds() const {
    // Both are sets, so tracks that repeat the same tempo or meter still count as one.
    if (tempos.size() != 1 || barLengths.size() != 1 || lastNoteEnd == 0) {
      throw std::runtime_error("looping music needs notes, one tempo and one meter");
    }
    const double quartersPerBar = *barLengths.begin();
    // Without the slack, a late last note would add an empty bar. At 480 ticks per quarter in 4/4,
    // an end at tick 15390 gives 15330 / 1920, rounded up to 8 bars; at 500000 microseconds per
    // quarter that is 16 seconds.
    const double bars = std::ceil((lastNoteEnd - TickSlack) / (quartersPerBar * ticksPerQuarter));
    return bars * quartersPerBar * *tempos.begin() / 1e6;
  }

 private:
  /// Notes are placed a little late, the more so in chords.
  static constexpr int TickSlack = 60;
  enum Status { NoteOff = 0x80, NoteOn = 0x90, Program = 0xC0, Pressure = 0xD0, System = 0xF0, Meta = 0xFF };
  enum MetaKind { TrackEnd = 0x2F, Tempo = 0x51, Meter = 0x58 };

  int Byte() { return reader.Value<std::uint8_t>(); }

  void Skip(int count) {
    for (; count > 0; --count) Byte();
  }

  int Number(int byteCount) {
    int value = 0;
    for (; byteCount > 0; --byteCount) value = value << 8 | Byte();
    return value;
  }

  int VariableNumber() {
    for (int value = 0;;) {
      const int byte = Byte();
      // Seven bits per byte, with the high bit set on all but the last: 0x81 0x48 gives 128 + 72 =
      // 200.
      value = value << 7 | (byte & 0x7F);
      if (byte < 0x80) return value;
    }
  }

  /// abc2midi writes every event's status out, so there is no running status to follow.
  void ReadTrack() {
    // Skips the track's tag and length, as the TrackEnd event marks the end.
    Skip(8);
    for (int tick = 0;;) {
      tick += VariableNumber();
      const int status = Byte(), kind = status & 0xF0;
      if (status == Meta) {
        if (ReadMeta() == TrackEnd) return;
      } else {
        // NoteOn counts as well, because one with velocity 0 ends a note. Ticks start at 0 in each
        // track, so the maximum is the end of the whole piece.
        if (kind == NoteOff || kind == NoteOn) lastNoteEnd = std::max(lastNoteEnd, tick);
        Skip(kind == System ? VariableNumber() : kind == Program || kind == Pressure ? 1 : 2);
      }
    }
  }

  int ReadMeta() {
    const int kind = Byte();
    const int length = VariableNumber();
    if (kind == Tempo) {
      tempos.insert(Number(length));
    } else if (kind == Meter) {
      const int beats = Byte();
      // The lower number is stored as a power of two: 6/8 arrives as 6 and 3, and gives 6 * 4 / 8
      // = 3 quarters.
      barLengths.insert(beats * 4.0 / (1 << Byte()));
      Skip(length - 2);
    } else {
      Skip(length);
    }
    return kind;
  }

  engine::BinaryReader reader;
  int ticksPerQuarter = 0;
  int lastNoteEnd = 0;
  /// Microseconds per quarter note.
  std::set<int> tempos;
  /// In quarter notes.
  std::set<double> barLengths;
};

std::string Perform(std::string_view score, bool loop) {
  const ScratchFolder folder;
  folder.Write("tune.abc", score);
  // It exits with success even when, say, a bar is too short, which would put the voices out of step.
  const std::string printed = folder.Run({"abc2midi", "tune.abc", "-o", "tune.mid"});
  if (printed.find("in line") != std::string::npos) throw std::runtime_error(printed);
  folder.Run({"fluidsynth", "-niq", "-r", std::to_string(Frequency), "-T", "raw", "-O", "float", "-F", "tune.f32",
              SoundFont, "tune.mid"});

  Waveform music{Frequency, 2, Waveform::ReadRaw(folder.Read("tune.f32"))};
  loop ? music.WrapInto(MidiTiming(folder.Read("tune.mid")).Seconds()) : music.TrimSilentEnd();
  music.Level(Loudness);
  return music.Encode("ogg");
}

void CompileMusic(Build& build) {
  build.ForEach(build.Sources("music", ".abc"), [&build](const Source& source) {
    const std::string score = source.Read();
    const bool loop = source.name.starts_with(LoopingFolder);
    // `loop` is part of the key because the same score is finished differently for each. The
    // sample rate, loudness and sound font are not, so change "music 1" along with them, or cached
    // clips stay as they were.
    std::string clip = build.Cached({"music 1", score, loop ? "loop" : "once"}, [&] { return Perform(score, loop); });
    AddSound(build, source.name, std::move(clip), 1, loop, source.file);
  });
}

CONTENT_STEP(Compile, CompileMusic)

}  // namespace
}  // namespace content
