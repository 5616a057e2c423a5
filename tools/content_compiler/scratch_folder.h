#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

/// A temporary folder in which other programs are run.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  void Write(std::string_view fileName, std::string_view bytes) const;
  std::string Read(std::string_view fileName) const;
  /// Runs a program in this folder, without a shell, and gives what it printed. Throws that when it fails.
  std::string Run(std::vector<std::string> command) const;

 private:
  std::filesystem::path path;
};

}  // namespace content
