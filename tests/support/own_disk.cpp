/*
 * Mounts file systems for tests in a mount namespace that the process enters once. Both
 * constructors start from that shared step and record the first failure in whyNotMounted instead
 * of throwing; the destructors read it to know whether there is anything to unmount. OwnDisk calls
 * mount directly, while CuttableDisk runs shell commands on an image file. SetReadOnly and Cut
 * throw when a mount fails.
 */
#include "support/own_disk.h"

#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace test {
namespace {

std::filesystem::path FillerOf(const std::filesystem::path& folder) { return folder / "filler"; }

/// Mounts made from now on stay inside this process, and leave with it.
std::string KeepMountsToThisProcess() {
  // Worked out on the first call and kept, so later disks share one namespace and one answer.
  static const std::string whyNot = []() -> std::string {
    if (geteuid() != 0) return "mounting a file system needs root";
    // A new namespace inherits how mounts propagate; making all of them private, from the root
    // down, keeps later ones from showing up outside.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return fmt::format("cannot have mounts of this process's own: {}", std::strerror(errno));
    }
    return {};
  }();
  return whyNot;
}

}  // namespace

OwnDisk::OwnDisk(int megabytes) : whyNotMounted(KeepMountsToThisProcess()) {
  const std::string size = fmt::format("size={}m,mode=0700", megabytes);
  if (whyNotMounted.empty() && mount("tmpfs", Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, size.c_str()) != 0) {
    whyNotMounted = fmt::format("cannot mount a file system: {}", std::strerror(errno));
  }
}

OwnDisk::~OwnDisk() {
  if (whyNotMounted.empty()) umount2(Path().c_str(), MNT_DETACH);
}

void OwnDisk::Fill() {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> filler(std::fopen(FillerOf(Path()).c_str(), "ab"), std::fclose);
  const std::string block(4096, '\0');
  // Flushing after each block hands it to the kernel, so a full disk ends the loop at the first
  // 4096 bytes that do not fit.
  while (filler && std::fwrite(block.data(), block.size(), 1, filler.get()) == 1 && std::fflush(filler.get()) == 0) {
  }
}

void OwnDisk::Free() { std::filesystem::remove(FillerOf(Path())); }

// A read-only bind mount over the disk, which, unlike a remount, also serves while files are open for writing there.
void OwnDisk::SetReadOnly(bool isReadOnly) {
  const char* const path = Path().c_str();
  // Linux takes the read-only flag of a bind mount in a second, remounting call. Undoing it
  // detaches the upper mount and uncovers the writable one.
  const bool isDone = isReadOnly ? mount(path, path, nullptr, MS_BIND, nullptr) == 0 &&
                                       mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0
                                 : umount2(path, MNT_DETACH) == 0;
  if (!isDone) throw std::runtime_error(fmt::format("cannot remount {}: {}", Path().string(), std::strerror(errno)));
}

namespace {

std::string Run(const std::string& command) {
  const int status = std::system((command + " >/dev/null 2>&1").c_str());
  // The number is the raw status from std::system: on Linux, a command that exits with 1 shows as
  // 256.
  return status == 0 ? std::string() : fmt::format("`{}` failed ({})", command, status);
}

}  // namespace

CuttableDisk::CuttableDisk(int megabytes) : whyNotMounted(KeepMountsToThisProcess()) {
  const auto image = images.Path() / "disk.img";
  if (whyNotMounted.empty()) whyNotMounted = Run(fmt::format("truncate -s {}M '{}'", megabytes, image.string()));
  if (whyNotMounted.empty()) whyNotMounted = Run(fmt::format("mke2fs -q -F -t ext4 '{}'", image.string()));
  if (whyNotMounted.empty()) {
    whyNotMounted = Run(fmt::format("mount -o loop,commit=600 '{}' '{}'", image.string(), Path().string()));
  }
}

CuttableDisk::~CuttableDisk() {
  if (!whyNotMounted.empty()) return;
  // Fails without effect if Cut never mounted anything here.
  umount2(restarted.Path().c_str(), MNT_DETACH);
  umount2(Path().c_str(), MNT_DETACH);
}

std::filesystem::path CuttableDisk::Cut() {
  const auto image = images.Path() / "disk.img";
  const auto copy = images.Path() / "after-the-cut.img";
  // The loop device writes through the image file's page cache, so reading the file sees all that the device got.
  std::filesystem::copy_file(image, copy, std::filesystem::copy_options::overwrite_existing);
  const std::string problem = Run(fmt::format("mount -o loop '{}' '{}'", copy.string(), restarted.Path().string()));
  if (!problem.empty()) throw std::runtime_error(problem);
  return restarted.Path();
}

}  // namespace test
