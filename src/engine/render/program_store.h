#pragma once

// Private to the engine's .cpp files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::gl {

/// In the data folder. What it holds depends on the driver, and on what was drawn, never on the game's state.
inline constexpr std::string_view KeptProgramsFolder = "programs";

/// A linked program as the driver hands it out, to be handed back to the same driver.
struct ProgramBinary {
  std::uint32_t format = 0;
  std::string bytes;

  bool operator==(const ProgramBinary&) const = default;
};

/// The programs that a driver linked at an earlier start, kept in a folder of the player's data so that a later start
/// shows its pictures without building them again: a file for each pair of shader sources. A kept program is given
/// back only to the driver, renderer and version that made it, for the very sources it was built from, and only when
/// its bytes are whole; anything else is built again and kept in its place. Files that it cannot read or write cost
/// a build, never the start.
class ProgramStore {
 public:
  /// `driver` tells the driver, renderer and version apart. An empty folder keeps nothing.
  ProgramStore(std::filesystem::path folder, std::string driver);

  std::optional<ProgramBinary> Find(std::string_view vertexSource, std::string_view fragmentSource) const;
  void Keep(std::string_view vertexSource, std::string_view fragmentSource, const ProgramBinary& binary) const;
  /// For a kept program that the driver refused after all.
  void Forget(std::string_view vertexSource, std::string_view fragmentSource) const;

  std::filesystem::path FileOf(std::string_view vertexSource, std::string_view fragmentSource) const;

 private:
  std::filesystem::path folder;
  std::string driver;
};

}  // namespace engine::gl
