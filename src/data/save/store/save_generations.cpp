#include "data/save/store/save_generations.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <system_error>
#include <tuple>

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
/// Two lines for each file are far less.
constexpr std::uintmax_t MaxManifestBytes = 64 << 10;
/// The last number that a generation may have: one past it could not be written as an int.
constexpr int MaxNumber = std::numeric_limits<int>::max() - 1;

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

/// Entries by file name; none when the manifest is not one, or names anything but `fileNames`, each once. The
/// manifests of the first generations have no sizes; one that gives any gives them all.
std::optional<std::map<std::string, Entry, std::less<>>> ParseManifest(std::string_view manifest,
                                                                       const std::vector<std::string>& fileNames) {
  std::map<std::string, Entry, std::less<>> entries;
  std::map<std::string, std::size_t, std::less<>> sizes;
  for (const auto line : Split(manifest, '\n')) {
    if (line.empty()) continue;
    const auto gap = line.find(Gap);
    if (gap == line.npos || line.size() == gap + Gap.size()) return std::nullopt;
    const auto head = line.substr(0, gap);
    std::string name(line.substr(gap + Gap.size()));
    if (std::ranges::find(fileNames, name) == fileNames.end()) return std::nullopt;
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

bool IsDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// A generation's number, which a later one can still follow; a name of more is none that a save wrote.
std::optional<int> NumberOf(std::string_view digits) {
  if (!IsDigits(digits)) return std::nullopt;
  const auto number = ParseInt(digits);
  if (!number || *number <= 0 || *number > MaxNumber) return std::nullopt;
  return number;
}

/// The number of a generation's own folder: "12", not "012" nor "12.draft".
std::optional<int> GenerationNumberOf(const std::string& name) {
  const auto number = NumberOf(name);
  return number && std::to_string(*number) == name ? number : std::nullopt;
}

/// The number that a name in "saves/" begins with: "12", "12.draft" and "12.damaged1" all hold 12.
std::optional<int> LeadingNumber(const std::string& name) {
  const auto digits = std::ranges::find_if_not(name, [](char c) { return c >= '0' && c <= '9'; }) - name.begin();
  if (digits == 0) return std::nullopt;
  return NumberOf(std::string_view(name).substr(0, static_cast<std::size_t>(digits)));
}

/// A file's bytes, unless it is larger than any save file or not of the size that its manifest gives.
std::optional<std::string> ReadSaveFile(const fs::path& path, std::optional<std::size_t> expectedSize = {},
                                        std::uintmax_t maxBytes = MaxFileBytes) {
  auto bytes = ReadDataFile(path, std::min<std::uintmax_t>(maxBytes, expectedSize.value_or(maxBytes)));
  if (bytes && expectedSize && bytes->size() != *expectedSize) return std::nullopt;
  return bytes;
}

/// A generation set aside, "12.damaged3", as the number and the copy, which order them from the oldest.
std::optional<std::pair<int, int>> AsideOf(std::string_view name) {
  const auto ending = name.find(AsideEnding);
  if (ending == name.npos) return std::nullopt;
  const auto copy = name.substr(ending + AsideEnding.size());
  const auto number = name.substr(0, ending);
  if (!IsDigits(number) || !IsDigits(copy)) return std::nullopt;
  // One of a number that no start reads goes first.
  return std::pair(NumberOf(number).value_or(0), ParseInt(copy).value_or(0));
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
    // A link is never followed into a generation: one by that name is set aside at a start.
    std::error_code error;
    if (!entry.is_directory(error) || entry.is_symlink(error)) continue;
    if (const auto number = GenerationNumberOf(entry.path().filename().string())) numbers.push_back(*number);
  }
  std::ranges::sort(numbers, std::greater<>());
  return numbers;
}

std::optional<int> SaveGenerations::NextNumber(int current) const {
  int newest = current, newestGeneration = current;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(Folder(), missing)) {
    const std::string name = entry.path().filename().string();
    if (const auto number = LeadingNumber(name)) newest = std::max(newest, *number);
    if (const auto number = GenerationNumberOf(name)) newestGeneration = std::max(newestGeneration, *number);
  }
  // Only a folder that the game did not write can have taken the last numbers: they are given up rather than wrap.
  if (newest < MaxNumber) return newest + 1;
  if (newestGeneration < MaxNumber) return newestGeneration + 1;
  return std::nullopt;
}

int SaveGenerations::FreeNumber(int after) const {
  std::set<int> taken;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(Folder(), missing)) {
    if (const auto number = NumberOf(entry.path().filename().string())) taken.insert(*number);
  }
  int number = after + 1;
  while (taken.contains(number)) ++number;
  return number;
}

SaveGenerations::Generation SaveGenerations::ReadGeneration(int number) const {
  Generation generation{.number = number};
  const auto manifest = ReadSaveFile(PathOf(number, ManifestName), std::nullopt, MaxManifestBytes);
  const auto entries = manifest ? ParseManifest(*manifest, fileNames) : std::nullopt;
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

void SaveGenerations::ReadEach(const std::function<bool(Generation)>& take) const {
  // A "saves" that is there but cannot be listed (a file, a broken link, no right to read it) may hold every
  // generation: it is damaged, not a new player's.
  std::error_code error;
  fs::directory_iterator listing(Folder(), error);
  if (std::error_code missing; error && fs::symlink_status(Folder(), missing).type() != fs::file_type::not_found) {
    take(Generation{.number = 0, .damaged = {std::string(FolderName)}});
    return;
  }
  for (const int number : Numbers()) {
    if (!take(ReadGeneration(number))) return;
  }

  Generation loose;
  for (const auto& name : fileNames) {
    if (auto bytes = ReadSaveFile(PathOf(0, name))) loose.files.emplace(name, std::move(*bytes));
  }
  if (!loose.files.empty()) take(std::move(loose));
}

std::vector<SaveGenerations::Generation> SaveGenerations::Read() const {
  std::vector<Generation> generations;
  ReadEach([&generations](Generation generation) {
    generations.push_back(std::move(generation));
    return true;
  });
  return generations;
}

int SaveGenerations::Write(const Files& files, int current, Sync sync, int synced) const {
  const auto next = NextNumber(current);
  if (!next) sync = Sync::Each;
  // Numbered from the bottom, with a number left below it for `current`.
  const int fallback = next ? 0 : FreeNumber(0);
  const int number = next ? *next : FreeNumber(fallback);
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
  if (next) {
    RemoveAllBut({number, current}, current);
    return number;
  }
  // Until `current` has its new number, a start reads it rather than this save, which has not been answered yet.
  RemoveAllBut({number, current}, current);
  if (current != 0 && current > number) {
    if (std::rename(FolderOf(current).c_str(), FolderOf(fallback).c_str()) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot renumber " + FolderOf(current).string());
    }
    SyncFolder(Folder());
  }
  Log::Alert(fmt::format("No number was left after the saved generation {}: the saves are numbered from {} again",
                         current, number));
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
  if (number != 0) SetAsideNamed(std::to_string(number));
}

void SaveGenerations::SetAsideNamed(const std::string& name) const {
  std::error_code error;
  const fs::path folder = Folder() / name;
  fs::path aside;
  for (int copy = 1; aside.empty() || exists(symlink_status(aside, error)); ++copy) {
    aside = fmt::format("{}{}{}", folder.string(), AsideEnding, copy);
  }
  rename(folder, aside, error);
  // Its time of change is when it was set aside, which tells the newest (of a link, the link's own).
  if (!error) utimensat(AT_FDCWD, aside.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
  Log::Alert(fmt::format("The saved generation {} is damaged. {}", folder.string(),
                         error ? "It cannot be moved aside: " + error.message() : "It is kept as " + aside.string()));
  PruneAside();
}

void SaveGenerations::PruneAside() const {
  // Newest by when each was set aside, which is its time of change from then on; by its number and copy when the
  // clock cannot tell. A number alone would not do: after the numbers start again from the bottom, the damage of
  // every later start would rank below that of a folder numbered near the last int.
  std::vector<std::tuple<std::int64_t, long, std::pair<int, int>, fs::path>> aside;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(Folder(), ignored)) {
    const auto order = AsideOf(entry.path().filename().string());
    struct stat status {};
    if (!order || lstat(entry.path().c_str(), &status) != 0) continue;
    aside.emplace_back(status.st_mtim.tv_sec, status.st_mtim.tv_nsec, *order, entry.path());
  }
  if (aside.size() <= KeptAside) return;
  std::ranges::sort(aside, std::greater<>());
  for (auto old = aside.begin() + KeptAside; old != aside.end(); ++old) {
    // Removes a link itself, never what it leads to.
    fs::remove_all(std::get<fs::path>(*old), ignored);
    Log::Alert(
        fmt::format("The damaged generation {} is removed: newer ones are kept", std::get<fs::path>(*old).string()));
  }
}

void SaveGenerations::Tidy() const {
  std::vector<std::string> unreadable;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(Folder(), ignored)) {
    const std::string name = entry.path().filename().string();
    std::error_code error;
    const bool isFolder = entry.is_directory(error) && !entry.is_symlink(error);
    // "0" and "00" are no numbers of the game's, and are left to whoever made them.
    const bool pastTheLast =
        IsDigits(name) && !NumberOf(name) && std::ranges::any_of(name, [](char c) { return c != '0'; });
    if (pastTheLast || (GenerationNumberOf(name) && !isFolder)) unreadable.push_back(name);
  }
  for (const auto& name : unreadable) SetAsideNamed(name);
  PruneAside();
}

}  // namespace data
