#include "data/save/store/save_generations.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace data {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr std::string_view DraftEnding = ".draft";
constexpr std::string_view AsideEnding = ".damaged";
constexpr std::size_t HashLength = 64;
constexpr std::string_view Gap = "  ";
constexpr std::string_view SizeOpening = "# ";
constexpr std::string_view SizeEnding = " bytes";
/// Far above any save file; a larger one is damage, and is not read, so that it cannot exhaust memory at a start.
constexpr std::uintmax_t MaxFileBytes = 64 << 20;

struct Entry {
  std::string hash;
  std::optional<std::size_t> size;
};

/// Two lines per file: its size, as a comment, and its hash as `sha256sum` writes it, so that `sha256sum -c` still
/// checks a generation by hand.
std::string ManifestOf(const SaveGenerations::Files& files) {
  std::string manifest;
  for (const auto& [name, bytes] : files) {
    manifest += fmt::format("{}{}{}{}{}\n{}{}{}\n", SizeOpening, bytes.size(), SizeEnding, Gap, name, Sha256Hex(bytes),
                            Gap, name);
  }
  return manifest;
}

/// Entries by file name; none when the manifest is not one. The manifests of the first generations have no sizes;
/// one that gives any gives them all.
std::optional<std::map<std::string, Entry, std::less<>>> ParseManifest(std::string_view manifest) {
  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, std::size_t, std::less<>> sizes;
  for (const auto line : Split(manifest, '\n')) {
    if (line.empty()) continue;
    const auto gap = line.find(Gap);
    if (gap == line.npos || line.size() == gap + Gap.size()) return std::nullopt;
    const auto head = line.substr(0, gap);
    std::string name(line.substr(gap + Gap.size()));
    if (head.starts_with(SizeOpening) && head.ends_with(SizeEnding)) {
      const auto size =
          ParseInt64(head.substr(SizeOpening.size(), head.size() - SizeOpening.size() - SizeEnding.size()));
      if (!size || *size < 0 || !sizes.emplace(std::move(name), static_cast<std::size_t>(*size)).second) {
        return std::nullopt;
      }
    } else if (head.size() == HashLength &&
               std::ranges::all_of(head, [](unsigned char c) { return std::isxdigit(c) != 0; })) {
      if (!entries.emplace(std::move(name), Entry{.hash = std::string(head)}).second) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!sizes.empty()) {
    if (sizes.size() != entries.size()) return std::nullopt;
    for (auto& [name, entry] : entries) {
      const auto size = sizes.find(name);
      if (size == sizes.end()) return std::nullopt;
      entry.size = size->second;
    }
  }
  return entries;
}

/// A generation's number, which a later one can still follow; a name of more is none that a save wrote.
std::optional<int> NumberOf(std::string_view digits) {
  const auto number = ParseInt(digits);
  if (!number || *number <= 0 || *number == std::numeric_limits<int>::max()) return std::nullopt;
  return number;
}

/// The number that a name in "saves/" begins with: "12", "12.draft" and "12.damaged1" all hold 12.
std::optional<int> LeadingNumber(const std::string& name) {
  const auto digits = std::ranges::find_if_not(name, [](char c) { return c >= '0' && c <= '9'; }) - name.begin();
  if (digits == 0) return std::nullopt;
  return NumberOf(std::string_view(name).substr(0, static_cast<std::size_t>(digits)));
}

/// A file's bytes, unless it is larger than any save file or not of the size that its manifest gives.
std::optional<std::string> ReadSaveFile(const fs::path& path, std::optional<std::size_t> expectedSize = {}) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error || size > MaxFileBytes || (expectedSize && size != *expectedSize)) return std::nullopt;
  return ReadFile(path);
}

}  // namespace

SaveGenerations::SaveGenerations(fs::path dataFolder, std::vector<std::string> fileNames)
    : dataFolder(std::move(dataFolder)), fileNames(std::move(fileNames)) {}

fs::path SaveGenerations::FolderOf(int number) const {
  return number == 0 ? dataFolder : Folder() / std::to_string(number);
}

fs::path SaveGenerations::PathOf(int number, std::string_view fileName) const { return FolderOf(number) / fileName; }

std::vector<int> SaveGenerations::Numbers() const {
  std::vector<int> numbers;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(Folder(), missing)) {
    const auto number = NumberOf(entry.path().filename().string());
    if (number && std::to_string(*number) == entry.path().filename()) numbers.push_back(*number);
  }
  std::ranges::sort(numbers, std::greater<>());
  return numbers;
}

int SaveGenerations::NextNumber(int current) const {
  int newest = current;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(Folder(), missing)) {
    if (const auto number = LeadingNumber(entry.path().filename().string())) newest = std::max(newest, *number);
  }
  return newest + 1;
}

SaveGenerations::Generation SaveGenerations::ReadGeneration(int number) const {
  Generation generation{.number = number};
  const auto manifest = ReadSaveFile(PathOf(number, ManifestName));
  const auto entries = manifest ? ParseManifest(*manifest) : std::nullopt;
  if (!entries) generation.damaged.emplace_back(ManifestName);
  for (const auto& name : fileNames) {
    if (entries && !entries->contains(name)) generation.damaged.push_back(name);
  }
  for (const auto& [name, entry] : entries ? *entries : decltype(entries)::value_type{}) {
    auto bytes = ReadSaveFile(PathOf(number, name), entry.size);
    if (bytes && Sha256Hex(*bytes) == entry.hash) {
      generation.files.emplace(name, std::move(*bytes));
    } else {
      generation.damaged.push_back(name);
    }
  }
  for (const auto& name : fileNames) {
    if (generation.files.contains(name)) continue;
    if (auto bytes = ReadSaveFile(PathOf(number, name))) generation.unchecked.emplace(name, std::move(*bytes));
  }
  return generation;
}

std::vector<SaveGenerations::Generation> SaveGenerations::Read() const {
  // A "saves" that is there but cannot be listed (a file, a broken link, no right to read it) may hold every
  // generation: it is damaged, not a new player's.
  std::error_code error;
  fs::directory_iterator listing(Folder(), error);
  if (std::error_code missing; error && fs::symlink_status(Folder(), missing).type() != fs::file_type::not_found) {
    return {Generation{.number = 0, .damaged = {std::string(FolderName)}}};
  }
  std::vector<Generation> generations;
  for (const int number : Numbers()) generations.push_back(ReadGeneration(number));

  Generation loose;
  for (const auto& name : fileNames) {
    if (auto bytes = ReadSaveFile(PathOf(0, name))) loose.files.emplace(name, std::move(*bytes));
  }
  if (!loose.files.empty()) generations.push_back(std::move(loose));
  return generations;
}

int SaveGenerations::Write(const Files& files, int current, Sync sync, int synced) const {
  const int number = NextNumber(current);
  const fs::path draft = Folder() / fmt::format("{}{}", number, DraftEnding);
  std::error_code ignored;
  try {
    MakeFolders(Folder());
    fs::remove_all(draft, ignored);
    MakeFolders(draft);
    const auto write = sync == Sync::Each ? WriteSyncedFile : WriteFile;
    for (const auto& [name, bytes] : files) write(draft / name, bytes);
    write(draft / ManifestName, ManifestOf(files));
    if (sync == Sync::Each) SyncFolder(draft);
    if (std::rename(draft.c_str(), FolderOf(number).c_str()) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot write " + FolderOf(number).string());
    }
  } catch (const std::system_error&) {
    fs::remove_all(draft, ignored);
    throw;
  }
  if (sync == Sync::None) {
    RemoveAllBut({number, current, synced}, current);
    return number;
  }
  SyncFolder(Folder());
  if (const auto written = ReadGeneration(number); !written.IsWhole() || written.files != files) {
    throw std::system_error(EIO, std::generic_category(), FolderOf(number).string() + " does not read back whole");
  }
  RemoveAllBut({number, current}, current);
  return number;
}

void SaveGenerations::RemoveAllBut(std::initializer_list<int> kept, int current) const {
  std::error_code ignored;
  for (const int number : Numbers()) {
    if (std::ranges::find(kept, number) != kept.end()) continue;
    if (number > current) {
      SetAside(number);
    } else {
      fs::remove_all(FolderOf(number), ignored);
    }
  }
  for (const auto& entry : fs::directory_iterator(Folder(), ignored)) {
    if (entry.path().filename().string().ends_with(DraftEnding)) fs::remove_all(entry.path(), ignored);
  }
  if (std::ranges::find(kept, 0) == kept.end()) {
    for (const auto& name : fileNames) fs::remove(PathOf(0, name), ignored);
  }
}

void SaveGenerations::SetAside(int number) const {
  if (number == 0) return;
  std::error_code error;
  fs::path aside;
  for (int copy = 1; aside.empty() || exists(aside, error); ++copy) {
    aside = fmt::format("{}{}{}", FolderOf(number).string(), AsideEnding, copy);
  }
  rename(FolderOf(number), aside, error);
  Log::Alert(fmt::format("The saved generation {} is damaged. {}", FolderOf(number).string(),
                         error ? "It cannot be moved aside: " + error.message() : "It is kept as " + aside.string()));
}

}  // namespace data
