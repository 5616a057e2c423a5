#pragma once

#include <filesystem>

namespace app {

/// Keeps a second copy of the game out of a data folder, for as long as it lives or the process does.
class DataFolderLock {
 public:
  /// Makes the folder if need be, the user's alone. Throws `StartProblem` when it is in use, cannot be written or has
  /// too little room left, having touched none of its files.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor = -1;
};

}  // namespace app
