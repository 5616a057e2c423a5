#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "app/start_problem.h"

namespace app {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  std::error_code seenByOpen;
  std::filesystem::create_directories(folder, seenByOpen);
  descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) {
    throw StartProblem::OfWrite(
        std::system_error(errno, std::generic_category(), "cannot write to " + folder.string()));
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  close(descriptor);
  throw StartProblem(StartProblem::Kind::FolderInUse, "another copy of the game is using " + folder.string());
}

DataFolderLock::~DataFolderLock() { close(descriptor); }

}  // namespace app
