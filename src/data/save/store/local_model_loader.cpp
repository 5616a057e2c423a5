#include "data/save/store/local_model_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "data/save/models.h"
#include "data/save/store/save_generations.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"

namespace data {
namespace {

namespace fs = std::filesystem;
using Files = SaveGenerations::Files;

PerBoot<LocalModelLoader> instance;
PerBoot<Event<>> saveFailures;

template <class Models, class Visit>
void ForEachModel(Models& models, Visit visit) {
  std::apply([&visit](auto&... model) { (visit(model), ...); }, models);
}

template <class Model>
std::string BundleKey() {
  return fmt::format("SaveBinary_{}", Model::Name);
}

template <class Model>
bool HoldsReadable(const SaveBundle& bundle) {
  const auto entry = bundle.find(BundleKey<Model>());
  try {
    if (entry != bundle.end() && Model::LoadBytes(entry->second)) return true;
    throw std::runtime_error("it is missing");
  } catch (const std::runtime_error& problem) {
    Log::Alert(fmt::format("The transferred {} cannot be read: {}", Model::Name, problem.what()));
    return false;
  }
}

template <class Model>
std::shared_ptr<Model> Fresh() {
  auto fresh = std::make_shared<Model>();
  fresh->OnAfterDeserialize();
  return fresh;
}

/// The model in a generation's files: fresh when they do not hold it, none when they hold it damaged. A file that a
/// manifest names must hold a whole model: only the older layout's may hold none (only spaces, or null), which
/// reads as a fresh one.
template <class Model>
std::optional<std::shared_ptr<Model>> ReadModel(const Files& files, bool isNamed) {
  const auto file = files.find(Model::FileName);
  if (file == files.end()) return Fresh<Model>();
  try {
    if (auto model = Model::LoadBytes(file->second)) return model;
    if (isNamed) throw std::runtime_error("it holds no model");
    return Fresh<Model>();
  } catch (const std::runtime_error& problem) {
    Log::Alert(fmt::format("The saved {} is damaged: {}", Model::Name, problem.what()));
    return std::nullopt;
  }
}

std::vector<std::string> FileNames() {
  return {std::string(LocalPlayer::FileName),
          std::string(LocalHeroBox::FileName),
          std::string(LocalCollectiveEquipBox::FileName),
          std::string(LocalItemBox::FileName),
          std::string(LocalParty::FileName),
          std::string(LocalField::FileName),
          std::string(LocalComebackField::FileName),
          std::string(LocalAchievement::FileName),
          std::string(LocalGameSettings::FileName),
          std::string(LocalServerManages::FileName)};
}

SaveGenerations Disk(const fs::path& dataFolder) { return {dataFolder, FileNames()}; }

}  // namespace

struct LocalModelLoader::OnDisk {
  /// Those of the generation read; when none can be read whole, the newest readable copy of each, only to be shown.
  Models models;
  Files files;
  int generation = 0;
  /// Newer generations that could not be read whole.
  std::vector<int> damaged;
  /// Saves are on the disk, but no generation can be read whole.
  bool isDamaged = false;
};

LocalModelLoader& LocalModelLoader::Instance() { return *instance; }
Event<>& LocalModelLoader::OnSaveFailed() { return *saveFailures; }

void LocalModelLoader::ThrowNotLoaded() { throw std::logic_error("the save files are not loaded"); }

LocalModelLoader::OnDisk LocalModelLoader::ReadDisk(const fs::path& dataFolder) {
  OnDisk disk;
  bool isAny = false, isRead = false;
  Disk(dataFolder).ReadEach([&](SaveGenerations::Generation generation) {
    isAny = true;
    bool isWhole = generation.IsWhole();
    ForEachModel(disk.models, [&]<class Model>(std::shared_ptr<Model>& model) {
      auto read = isWhole ? ReadModel<Model>(generation.files, generation.number != 0) : std::nullopt;
      isWhole = read.has_value();
      if (isWhole) model = std::move(*read);
    });
    if (isWhole) {
      for (const auto& name : FileNames()) {
        if (const auto file = generation.files.find(name); file != generation.files.end()) disk.files.insert(*file);
      }
      disk.generation = generation.number;
      isRead = true;
      return false;
    }
    Log::Alert(fmt::format("The saved generation {} cannot be read whole ({}), and an older one is tried",
                           generation.number, fmt::join(generation.damaged, ", ")));
    disk.damaged.push_back(generation.number);
    return true;
  });
  if (isRead) return disk;

  // A new player, or saves that no generation holds whole, which are never taken for a new player's. The newest
  // readable copy of each model, one generation held at a time.
  disk = {.isDamaged = isAny};
  Disk(dataFolder).ReadEach([&](const SaveGenerations::Generation& generation) {
    bool isEveryModel = true;
    ForEachModel(disk.models, [&]<class Model>(std::shared_ptr<Model>& model) {
      for (const Files* files : {&generation.files, &generation.unchecked}) {
        if (model || !files->contains(Model::FileName)) continue;
        if (auto read = ReadModel<Model>(*files, generation.number != 0)) model = std::move(*read);
      }
      isEveryModel = isEveryModel && model;
    });
    return !isEveryModel;
  });
  ForEachModel(disk.models, [&]<class Model>(std::shared_ptr<Model>& model) {
    if (!model) model = Fresh<Model>();
  });
  return disk;
}

LocalModelLoader::Models LocalModelLoader::ReadModels(const fs::path& dataFolder) {
  return ReadDisk(dataFolder).models;
}

Routine LocalModelLoader::Load() {
  if (isLoaded) co_return;
  OnDisk disk = ReadDisk(DataFolder());
  models = std::move(disk.models);
  isKnown = true;
  if (disk.isDamaged) {
    Log::Alert(
        fmt::format("No saved generation in {} can be read whole: the game does not start, and every file is "
                    "kept as it is",
                    (DataFolder() / SaveGenerations::FolderName).string()));
    isDamaged = true;
    co_return;
  }
  for (const int number : disk.damaged) Disk(DataFolder()).SetAside(number);
  Disk(DataFolder()).Tidy();
  saved = std::move(disk.files);
  generation = synced = disk.generation;
  isLoaded = true;
}

void LocalModelLoader::KnowDisk() const {
  if (isKnown) return;
  OnDisk disk = ReadDisk(DataFolder());
  saved = std::move(disk.files);
  generation = synced = disk.generation;
  isDamaged = disk.isDamaged;
  isKnown = true;
}

bool LocalModelLoader::Commit(Files files, bool isSynced) const {
  using Sync = SaveGenerations::Sync;
  if (isDamaged) {
    Log::Alert("Progress was not saved: the saves on the disk are damaged, and are kept as they are");
    return false;
  }
  try {
    generation = Disk(DataFolder()).Write(files, generation, isSynced ? Sync::Each : Sync::None, synced);
    if (isSynced) synced = generation;
    saved = std::move(files);
    isBehind = false;
    return true;
  } catch (const std::runtime_error& problem) {
    Log::Alert(fmt::format("Progress was not saved: {}", problem.what()));
    isBehind = true;
    OnSaveFailed()();
    return false;
  }
}

LocalModelLoader::Files LocalModelLoader::AllFiles() const {
  Files files;
  ForEachModel(models, [&files]<class Model>(const std::shared_ptr<Model>& model) {
    files[std::string(Model::FileName)] = model->ToBytes();
  });
  return files;
}

bool LocalModelLoader::Save() const {
  if (!isLoaded) return false;
  return Commit(AllFiles(), /*isSynced=*/true);
}

LocalModelLoader::Files LocalModelLoader::FilesWith(std::string_view fileName, std::string bytes) const {
  KnowDisk();
  // A failed save may have held changes of several files that belong together, such as a gift's goods and the note
  // that it was received: one of them alone must not reach the disk.
  Files files = isBehind && isLoaded ? AllFiles() : saved;
  files[std::string(fileName)] = std::move(bytes);
  // Every generation holds all ten: one that was never saved is as a missing file would read, fresh.
  Models fresh;
  ForEachModel(fresh, [&files]<class Model>(std::shared_ptr<Model>&) {
    if (!files.contains(Model::FileName)) files.emplace(Model::FileName, Fresh<Model>()->ToBytes());
  });
  return files;
}

bool LocalModelLoader::SaveFile(std::string_view fileName, std::string bytes) const {
  return Commit(FilesWith(fileName, std::move(bytes)), /*isSynced=*/true);
}

bool LocalModelLoader::SaveCheckpoint(std::string_view fileName, std::string bytes) const {
  return Commit(FilesWith(fileName, std::move(bytes)), /*isSynced=*/false);
}

fs::path LocalModelLoader::PathOf(std::string_view fileName) const {
  KnowDisk();
  return Disk(DataFolder()).PathOf(generation, fileName);
}

void LocalModelLoader::Unload() {
  models = {};
  saved = {};
  generation = synced = 0;
  isLoaded = isKnown = isDamaged = isBehind = false;
}

SaveBundle LocalModelLoader::GetStorageMigrationData() const {
  KnowDisk();
  SaveBundle bundle;
  ForEachModel(models, [&]<class Model>(const std::shared_ptr<Model>&) {
    const auto file = saved.find(Model::FileName);
    if (file == saved.end()) throw std::runtime_error(fmt::format("{} has never been saved", Model::Name));
    bundle[BundleKey<Model>()] = file->second;
  });
  return bundle;
}

bool LocalModelLoader::IsReadable(const SaveBundle& bundle) {
  bool isReadable = true;
  Models kinds;
  ForEachModel(kinds, [&]<class Model>(const std::shared_ptr<Model>&) { isReadable &= HoldsReadable<Model>(bundle); });
  return isReadable;
}

Routine LocalModelLoader::Reload(SaveBundle bundle, Action<bool> onEnd) {
  const auto previousPlayer = Player();
  const bool isReadable = IsReadable(bundle);
  if (isReadable) {
    ForEachModel(models, [&bundle]<class Model>(std::shared_ptr<Model>& model) {
      model = model->Reload(bundle.at(BundleKey<Model>()));
    });
    Player()->SetPlayerId(previousPlayer->PlayerId());
    Player()->SetPlayerGuid(previousPlayer->PlayerGuid());
  }
  onEnd(isReadable);
  co_return;
}

}  // namespace data
