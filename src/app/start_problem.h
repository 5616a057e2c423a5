#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace app {

struct Options;

/// Why the game cannot start on its data folder. The player is told in their own language, read straight from the
/// built-in texts, since nothing of the game is running yet.
class StartProblem : public std::runtime_error {
 public:
  enum class Kind { FolderInUse, FolderReadOnly, DiskFull };

  StartProblem(Kind kind, const std::string& detail) : std::runtime_error(detail), kind(kind) {}
  /// Tells a full disk from a folder that cannot be written.
  static StartProblem OfWrite(const std::system_error& error);

  Kind Which() const { return kind; }
  /// In the language of the options, else in the stored one, else in Japanese (in English from the program itself
  /// when the built-in texts cannot be read); with the detail in English below.
  std::string Describe(const Options& options) const;
  /// The title of the message box.
  static std::string Title(const Options& options);

 private:
  Kind kind;
};

}  // namespace app
