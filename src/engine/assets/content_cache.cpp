/*
 * Files each bundle under the hash of its own bytes, so that a read can tell a damaged file from a
 * whole one. A download is hashed while it is written to a file called `incoming`, and gets its
 * final name only after its size and hash agree with the catalog; older versions are deleted last.
 * When writing fails, what is already on disk is read back and the rest is collected in memory.
 */
#include "engine/assets/content_cache.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path CacheFolder() { return DataFolder() / "downloads"; }

/// One harmless path segment; different names give different segments.
std::string Escaped(std::string_view name) {
  std::string segment;
  for (const char c : name) {
    // A leading dot is escaped, so ".." cannot lead to the parent folder. The percent sign is
    // escaped as well, which keeps a name that looks like an escape apart from the name it stands
    // for.
    const bool isPlain = std::isalnum(static_cast<unsigned char>(c)) || c == '-' || (c == '.' && !segment.empty());
    segment += isPlain ? std::string(1, c) : "%" + ToHex({&c, 1});
  }
  return segment.empty() ? "%" : segment;
}

/// Holds one file per version, named by its hash.
fs::path BundleFolder(std::string_view bundleName) { return CacheFolder() / "bundles" / Escaped(bundleName); }

std::vector<Hash128> CachedVersions(std::string_view bundleName) {
  std::vector<Hash128> versions;
  std::error_code missing;
  for (const auto& file : fs::directory_iterator(BundleFolder(bundleName), missing)) {
    // Skips whatever is not named by a hash, such as `incoming`.
    if (const auto hash = Hash128::Parse(file.path().filename().string()); hash.IsValid()) versions.push_back(hash);
  }
  return versions;
}

/// Writes a file of the cache; answers false when the disk will not take it.
bool Keep(const fs::path& path, std::string_view bytes) {
  try {
    ReplaceFile(path, bytes);
    return true;
  } catch (const std::system_error& error) {
    Log::Alert(fmt::format("A download is used without being kept: {}", error.what()));
    return false;
  }
}

void Delete(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace

fs::path ContentCache::CatalogFile(std::string_view fileName) { return CacheFolder() / "catalogs" / Escaped(fileName); }

bool ContentCache::IsVersionCached(std::string_view bundleName, const Hash128& hash) {
  return std::ranges::count(CachedVersions(bundleName), hash) > 0;
}

bool ContentCache::IsAnyVersionCached(std::string_view bundleName) { return !CachedVersions(bundleName).empty(); }

std::optional<std::string> ContentCache::ReadBundle(std::string_view bundleName, const Hash128& hash) {
  for (const Hash128& version : CachedVersions(bundleName)) {
    if (hash.IsValid() && version != hash) continue;
    const fs::path file = BundleFolder(bundleName) / version.Text();
    if (auto bytes = ReadFile(file); bytes && Hash128::Of(*bytes) == version) return bytes;
    Delete(file);
  }
  return std::nullopt;
}

void ContentCache::StoreBundle(std::string_view bundleName, std::string_view bytes) {
  const Hash128 hash = Hash128::Of(bytes);
  // The old versions go only once the new one is written, so a failed write leaves them in place.
  if (!Keep(BundleFolder(bundleName) / hash.Text(), bytes)) return;
  for (const Hash128& version : CachedVersions(bundleName)) {
    if (version != hash) Delete(BundleFolder(bundleName) / version.Text());
  }
}

void ContentCache::StoreCatalogFile(std::string_view fileName, std::string_view bytes) {
  Keep(CatalogFile(fileName), bytes);
}

void ContentCache::Clear() { Delete(CacheFolder()); }

BundleDownload::BundleDownload(std::string_view bundleName)
    : bundleName(bundleName), incoming(BundleFolder(bundleName) / "incoming") {
  try {
    MakeFolders(incoming.parent_path());
  } catch (const std::system_error&) {
    // Opening the file below tells why.
  }
  // Empties what an interrupted run may have left under this name.
  file = ::open(incoming.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) KeepInMemory(std::strerror(errno));
}

BundleDownload::~BundleDownload() {
  if (file >= 0) ::close(file);
  if (!incoming.empty()) Delete(incoming);
}

// Takes the bytes whole, wherever they end up. If 6 of 10 bytes are written and the next write
// fails, `KeepInMemory` reads the 6 back, the loop ends, and the remaining 4 are appended to them.
void BundleDownload::Append(std::string_view bytes) {
  hash.Add(bytes);
  size += std::ssize(bytes);
  while (!inMemory && !bytes.empty()) {
    const auto written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) KeepInMemory(std::strerror(errno));
    if (written > 0) {
      onDisk += written;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  if (inMemory) inMemory->append(bytes);
}

void BundleDownload::KeepInMemory(std::string_view reason) {
  Log::Alert(fmt::format("A download is used without being kept: {}: {}", incoming.string(), reason));
  // Set to -1, so that the destructor does not close it again.
  if (file >= 0) ::close(std::exchange(file, -1));
  inMemory = onDisk > 0 ? ReadFile(incoming) : std::string();
  if (std::ssize(inMemory.value_or("")) != onDisk) throw std::runtime_error("what came of it cannot be read back");
  Delete(std::exchange(incoming, {}));
}

std::shared_ptr<const Pack> BundleDownload::Finish(const AssetBundleRequestOptions& options) {
  if (size != options.bundleSize) {
    throw std::runtime_error(fmt::format("it has {} bytes instead of {}", size, options.bundleSize));
  }
  const Hash128 version = Hash128::OfSha256(hash.Hex());
  // A catalog entry without a proper hash is refused here too, since an invalid hash equals no
  // real one.
  if (version != Hash128::Parse(options.hash)) throw std::runtime_error("it does not match its hash");
  if (inMemory) return Pack::Decode(std::move(*inMemory));

  // Closing can be the first to report that a write failed, so the file counts as good only after
  // it.
  if (::close(std::exchange(file, -1)) != 0) {
    KeepInMemory(std::strerror(errno));
    return Pack::Decode(std::move(*inMemory));
  }
  // Opened under its old name: if it is no pack, this throws, the destructor deletes `incoming`,
  // and the versions already cached stay.
  auto pack = Pack::Open(incoming);
  std::error_code error;
  fs::rename(incoming, BundleFolder(bundleName) / version.Text(), error);
  if (error) {
    Log::Alert(fmt::format("A download is used without being kept: {}", error.message()));
    return pack;
  }
  incoming.clear();
  for (const Hash128& other : CachedVersions(bundleName)) {
    if (other != version) Delete(BundleFolder(bundleName) / other.Text());
  }
  return pack;
}

}  // namespace engine
