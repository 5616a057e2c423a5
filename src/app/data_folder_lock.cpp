#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <system_error>

#include "app/start_problem.h"
#include "engine/core/files.h"

namespace app {
namespace {

/// Room for a few saves: a start that could not keep what is played is refused instead.
constexpr std::size_t ProbeBytes = 256 * 1024;

/// Writes and removes a file, so that a disk that is full or read-only is found before anything is touched.
void ProbeWriting(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / "probe.tmp";
  std::error_code ignored;
  try {
    engine::WriteSyncedFile(probe, std::string(ProbeBytes, '\0'));
  } catch (const std::system_error& error) {
    std::filesystem::remove(probe, ignored);
    throw StartProblem::OfWrite(error);
  }
  std::filesystem::remove(probe, ignored);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  try {
    engine::MakeFolders(folder);
  } catch (const std::system_error&) {
    // Opening the lock below tells why.
  }
  // The saves hold the account's only credential: no other user may look in.
  chmod(folder.c_str(), S_IRWXU);
  descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) {
    throw StartProblem::OfWrite(
        std::system_error(errno, std::generic_category(), "cannot write to " + folder.string()));
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    throw StartProblem(StartProblem::Kind::FolderInUse, "another copy of the game is using " + folder.string());
  }
  try {
    ProbeWriting(folder);
  } catch (const StartProblem&) {
    close(descriptor);
    throw;
  }
}

DataFolderLock::~DataFolderLock() { close(descriptor); }

}  // namespace app
