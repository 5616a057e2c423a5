#include "engine/core/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/moments.h"
#include "engine/core/per_boot.h"

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

constexpr mode_t OwnFile = S_IRUSR | S_IWUSR;
constexpr mode_t OwnFolder = S_IRWXU;

PerBoot<std::filesystem::path> dataFolder;

[[noreturn]] void ThrowErrno(std::string_view what, const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), fmt::format("cannot {} {}", what, path.string()));
}

/// Closes on every way out, keeping the first error.
class Descriptor {
 public:
  Descriptor(const std::filesystem::path& path, int flags, std::string_view what)
      // A file is never written through a link; a folder may be one, as a data folder on another disk is.
      : path(path),
        descriptor(open(path.c_str(), flags | O_CLOEXEC | ((flags & O_DIRECTORY) != 0 ? 0 : O_NOFOLLOW), OwnFile)) {
    if (descriptor < 0) ThrowErrno(what, path);
  }
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor >= 0) close(descriptor);
  }

  void WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = write(descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) ThrowErrno("write", path);
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  /// A file made earlier under a looser umask becomes the user's alone too.
  void Narrow() const {
    if (fchmod(descriptor, OwnFile) != 0) ThrowErrno("write", path);
  }
  void Sync() const {
    if (fsync(descriptor) != 0) ThrowErrno("sync", path);
  }
  void Close() {
    const int closing = std::exchange(descriptor, -1);
    if (close(closing) != 0) ThrowErrno("write", path);
  }

 private:
  std::filesystem::path path;
  int descriptor;
};

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  const File file(error ? nullptr : std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadDataFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  struct Opened {
    int descriptor;
    ~Opened() {
      if (descriptor >= 0) close(descriptor);
    }
  } const opened{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY)};
  const int descriptor = opened.descriptor;
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 ||
      static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    return std::nullopt;
  }
  // One byte more than it held, to see whether it grew since.
  std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t held = 0;
  while (held < bytes.size()) {
    const ssize_t got = read(descriptor, bytes.data() + held, bytes.size() - held);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    held += static_cast<std::size_t>(got);
  }
  if (held != static_cast<std::size_t>(status.st_size)) return std::nullopt;
  bytes.resize(held);
  return bytes;
}

void WriteSyncedFile(const std::filesystem::path& path, std::string_view bytes) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC, "write");
  file.Narrow();
  file.WriteAll(bytes);
  file.Sync();
  file.Close();
  PassMoment("file:" + path.filename().string());
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC, "write");
  file.Narrow();
  file.WriteAll(bytes);
  file.Close();
}

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Durability durability) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  MakeFolders(folder);
  const std::filesystem::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
  // Whatever is left under the draft's name, a link among them, goes rather than being written through.
  std::remove(draft.c_str());
  try {
    Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL, "write");
    file.Narrow();
    file.WriteAll(bytes);
    if (durability == Durability::Synced) file.Sync();
    file.Close();
    if (durability == Durability::Synced) PassMoment("file:" + draft.filename().string());
    if (std::rename(draft.c_str(), path.c_str()) != 0) ThrowErrno("write", path);
  } catch (const std::system_error&) {
    std::remove(draft.c_str());
    throw;
  }
  if (durability == Durability::Synced) SyncFolder(folder);
}

void MakeFolders(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return;
  if (folder.has_parent_path() && folder.parent_path() != folder) MakeFolders(folder.parent_path());
  if (mkdir(folder.c_str(), OwnFolder) != 0 && errno != EEXIST) ThrowErrno("make", folder);
}

void SyncFolder(const std::filesystem::path& folder) {
  Descriptor opened(folder, O_RDONLY | O_DIRECTORY, "open");
  opened.Sync();
}

bool AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
  try {
    Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND, "write");
    file.Narrow();
    file.WriteAll(bytes);
    file.Close();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

const std::filesystem::path& DataFolder() { return *dataFolder; }
void SetDataFolder(std::filesystem::path folder) { *dataFolder = std::move(folder); }

// Read once at start: later the program file may have been rebuilt under it (the link then ends in " (deleted)"), or
// the process moved into mounts of its own, where the link can name the file as seen from outside a chroot.
const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();

std::filesystem::path DefaultContentFolder() { return programFolder / "content"; }

}  // namespace engine
