#include "data/save/store/save_generations.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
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

/// One line per file, as `sha256sum` writes them, so that `sha256sum -c` checks a generation by hand.
std::string ManifestOf(const SaveGenerations::Files& files) {
  std::string manifest;
  for (const auto& [name, bytes] : files) manifest += fmt::format("{}  {}\n", Sha256Hex(bytes), name);
  return manifest;
}

/// Hashes by file name; none when the manifest is not one.
std::optional<std::map<std::string, std::string>> ParseManifest(std::string_view manifest) {
  std::map<std::string, std::string> hashes;
  for (const auto line : Split(manifest, '\n')) {
    if (line.empty()) continue;
    const auto gap = line.find("  ");
    if (gap != 64 || line.size() == gap + 2) return std::nullopt;
    hashes.emplace(std::string(line.substr(gap + 2)), std::string(line.substr(0, gap)));
  }
  return hashes;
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
    const auto number = ParseInt(entry.path().filename().string());
    if (number && *number > 0 && std::to_string(*number) == entry.path().filename()) numbers.push_back(*number);
  }
  std::ranges::sort(numbers, std::greater<>());
  return numbers;
}

std::vector<SaveGenerations::Generation> SaveGenerations::Read() const {
  std::vector<Generation> generations;
  for (const int number : Numbers()) {
    Generation& generation = generations.emplace_back(Generation{.number = number});
    const auto manifest = ReadFile(PathOf(number, ManifestName));
    const auto hashes = manifest ? ParseManifest(*manifest) : std::nullopt;
    if (!hashes) {
      generation.damaged.emplace_back(ManifestName);
      continue;
    }
    for (const auto& [name, hash] : *hashes) {
      auto bytes = ReadFile(PathOf(number, name));
      if (bytes && Sha256Hex(*bytes) == hash) {
        generation.files.emplace(name, std::move(*bytes));
      } else {
        generation.damaged.push_back(name);
      }
    }
  }

  Generation loose;
  for (const auto& name : fileNames) {
    if (auto bytes = ReadFile(PathOf(0, name))) loose.files.emplace(name, std::move(*bytes));
  }
  if (!loose.files.empty()) generations.push_back(std::move(loose));
  return generations;
}

int SaveGenerations::Write(const Files& files, int current, Sync sync, int synced) const {
  const auto numbers = Numbers();
  const int number = std::max(current, numbers.empty() ? 0 : numbers.front()) + 1;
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
  if (sync == Sync::Each) SyncFolder(Folder());
  RemoveAllBut({number, current, sync == Sync::Each ? number : synced});
  return number;
}

void SaveGenerations::RemoveAllBut(std::initializer_list<int> kept) const {
  std::error_code ignored;
  for (const int number : Numbers()) {
    if (std::ranges::find(kept, number) == kept.end()) fs::remove_all(FolderOf(number), ignored);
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
    aside = fmt::format("{}.damaged{}", FolderOf(number).string(), copy);
  }
  rename(FolderOf(number), aside, error);
  Log::Alert(fmt::format("The saved generation {} is damaged. {}", FolderOf(number).string(),
                         error ? "It cannot be moved aside: " + error.message() : "It is kept as " + aside.string()));
}

}  // namespace data
