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

/// An ext4 file system in an image file, mounted through a loop device, whose power can be cut: `Cut` copies the image
/// as the device holds it at that moment, which is what the disk would keep. What the kernel still has in its page
/// cache and has not sent to the device, because nobody synced it, is not in the copy. The journal commits only when
/// asked (every ten minutes otherwise), so nothing reaches the device by chance in between. Needs root and the mke2fs
/// command; elsewhere `WhyNotMounted` says why.
class CuttableDisk {
 public:
  explicit CuttableDisk(int megabytes);
  CuttableDisk(const CuttableDisk&) = delete;
  ~CuttableDisk();

  /// Where the live file system is mounted.
  const std::filesystem::path& Path() const { return live.Path(); }
  const std::string& WhyNotMounted() const { return whyNotMounted; }

  /// Copies the disk as a power cut would leave it, and mounts the copy, its journal replayed as at the next boot.
  /// Answers where.
  std::filesystem::path Cut();

 private:
  TempFolder images;
  TempFolder live;
  TempFolder restarted;
  std::string whyNotMounted;
};

}  // namespace test
