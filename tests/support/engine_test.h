#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/engine.h"
#include "engine/scene/node.h"
#include "support/temp_folder.h"

namespace test {

/// A running engine with all the content and an empty data folder. The test fails on any caught error that it has
/// not taken from `CaughtErrors`.
class EngineTest : public testing::Test {
 protected:
  static constexpr float FrameSeconds = 1.0f / 60;

  /// Whether the downloadable content is there from the start.
  enum class Bundles { Mounted, ToBeDownloaded };

  explicit EngineTest(Bundles bundles = Bundles::Mounted);
  ~EngineTest() override;

  /// Shuts the engine down and boots another on the same data folder.
  void Reboot(Bundles bundles = Bundles::Mounted);

  /// Each frame takes that long on the real-time clock, and as long in game time as a frame may.
  void RunFrames(int count = 1, float realSeconds = FrameSeconds);
  void RunSeconds(float seconds);
  /// False when the condition still does not hold after that much game time.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10);

  /// Instantiates a template given as JSON, without styles.
  static engine::Ref<engine::Node> Make(std::string_view json, engine::Ref<engine::Node> parent = nullptr);

  TempFolder dataFolder;

 private:
  std::optional<engine::Engine> running;
};

}  // namespace test
