#pragma once

#include <vector>

namespace engine {

/// Where sound goes. Until one of the two is opened, sources are silent and keep time by the engine's clock.
class AudioOutput {
 public:
  static constexpr int LoopbackFrequency = 44100;

  /// Opens the system's sound device. Without one it answers false, and all stays silent.
  static bool OpenDevice();

  /// Lets a test listen: sources then advance only as `Render` is called.
  static bool OpenLoopback();
  /// The next stretch of the loopback's mix, in mono.
  static std::vector<float> Render(float seconds);
};

}  // namespace engine
