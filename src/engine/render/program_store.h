#pragma once

// Private to the engine's .cpp files.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gl {

/// In the data folder. What it holds depends on the driver, and on what was drawn, never on the game's state.
inline constexpr std::string_view KeptProgramsFolder = "programs";

/// A linked program as the driver hands it out, to be handed back to the same driver.
struct ProgramBinary {
  std::uint32_t format = 0;
  std::string bytes;

  bool operator==(const ProgramBinary&) const = default;
};

/// An attribute or a uniform of a linked program, as its driver reports it: an array by its name without "[0]".
struct ProgramVariable {
  enum class Kind { Attribute, Uniform };
  Kind kind = Kind::Uniform;
  std::string name;
  /// The GL name of its type; 0 for a type that is not known.
  std::uint32_t type = 0;
  /// Its count, 1 for a plain one; 0 for an array whose length cannot be worked out.
  int size = 1;

  auto operator<=>(const ProgramVariable&) const = default;
};
/// Sorted.
using ProgramInterface = std::vector<ProgramVariable>;

/// What a pair of shader sources (whole, as they are compiled) declares and reads: the vertex shader's inputs and the
/// uniforms of both, each with its type and array length. One that is declared and never read is left out, as a
/// driver leaves it out of what it links.
ProgramInterface ReadInterface(std::string_view vertexSource, std::string_view fragmentSource);
/// Whether a program that the driver took back from a kept file can be the one linked from sources that declare and
/// read `read`: each attribute and uniform that it reports is declared and read there as it is, and each uniform
/// read there is in it. Another program's binary under these sources' name, with its hashes made right, fails this
/// unless its interface is the very same.
bool Fits(const ProgramInterface& linked, const ProgramInterface& read);

/// The programs that a driver linked at an earlier start, kept in a folder of the player's data so that a later start
/// shows its pictures without building them again: a file for each pair of shader sources. A kept program is given
/// back only to the driver, renderer and version that made it, for the very sources it was built from, and only when
/// its bytes are whole; anything else is built again and kept in its place. Files that it cannot read or write cost
/// a build, never the start: each is read and written only as a regular file of a bounded size, never through a link,
/// and written beside its place and renamed in.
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
  bool IsUsable() const;

  std::filesystem::path folder;
  std::string driver;
};

}  // namespace engine::gl
