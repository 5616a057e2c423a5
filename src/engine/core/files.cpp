#include "engine/core/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/core/moments.h"
#include "engine/core/per_boot.h"

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

PerBoot<std::filesystem::path> dataFolder;

bool WriteWhole(const std::filesystem::path& path, std::string_view bytes) {
  File file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
  return std::fclose(file.release()) == 0 && written;
}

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

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  const std::filesystem::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
  if (WriteWhole(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) {
    PassMoment("file:" + path.filename().string());
    return;
  }

  const int reason = errno;
  std::remove(draft.c_str());
  throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
}

const std::filesystem::path& DataFolder() { return *dataFolder; }
void SetDataFolder(std::filesystem::path folder) { *dataFolder = std::move(folder); }

// Read once at start: later the program file may have been rebuilt under it (the link then ends in " (deleted)"), or
// the process moved into mounts of its own, where the link can name the file as seen from outside a chroot.
const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();

std::filesystem::path DefaultContentFolder() { return programFolder / "content"; }

}  // namespace engine
