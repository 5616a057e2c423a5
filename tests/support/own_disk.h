#pragma once

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace test {

/// A small file system of its own, mounted on a new folder where only this process sees it, so that a test can fill it
/// up or make it read-only. Mounting needs root: elsewhere the folder is a plain one, and `WhyNotMounted` says why.
class OwnDisk {
 public:
  explicit OwnDisk(int megabytes);
  OwnDisk(const OwnDisk&) = delete;
  ~OwnDisk();

  const std::filesystem::path& Path() const { return folder.Path(); }
  /// Empty once mounted.
  const std::string& WhyNotMounted() const { return whyNotMounted; }

  /// Takes up all the room that is left, with a file that the game does not know.
  void Fill();
  /// Gives that room back.
  void Free();
  /// Works while files are open there too; false undoes a true.
  void SetReadOnly(bool isReadOnly);

 private:
  TempFolder folder;
  std::string whyNotMounted;
};

}  // namespace test
