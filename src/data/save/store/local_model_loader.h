#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "frame/vocabulary.h"

namespace data {

class LocalAchievement;
class LocalCollectiveEquipBox;
class LocalComebackField;
class LocalField;
class LocalGameSettings;
class LocalHeroBox;
class LocalItemBox;
class LocalParty;
class LocalPlayer;
class LocalServerManages;

/// What an account transfer carries: each save file's bytes under "SaveBinary_" and its model's name.
using SaveBundle = std::map<std::string, std::string>;

/// Owns the ten save models from the boot to a soft restart. Asking for a model outside that time throws.
///
/// On disk the models are generations of ten files (`SaveGenerations`): every save, of one model or of all, writes a
/// whole new generation and switches to it in one step, so the files on disk always come from one save.
class LocalModelLoader {
 public:
  static LocalModelLoader& Instance();
  /// Raised after a save failed, which leaves the previous generation as the current one.
  static Event<>& OnSaveFailed();

  std::shared_ptr<LocalPlayer> Player() const { return Get<LocalPlayer>(); }
  std::shared_ptr<LocalHeroBox> HeroBox() const { return Get<LocalHeroBox>(); }
  std::shared_ptr<LocalCollectiveEquipBox> CollectiveEquipBox() const { return Get<LocalCollectiveEquipBox>(); }
  std::shared_ptr<LocalItemBox> ItemBox() const { return Get<LocalItemBox>(); }
  std::shared_ptr<LocalParty> Party() const { return Get<LocalParty>(); }
  std::shared_ptr<LocalField> Field() const { return Get<LocalField>(); }
  std::shared_ptr<LocalComebackField> ComebackField() const { return Get<LocalComebackField>(); }
  std::shared_ptr<LocalAchievement> Achievement() const { return Get<LocalAchievement>(); }
  std::shared_ptr<LocalGameSettings> GameSettings() const { return Get<LocalGameSettings>(); }
  std::shared_ptr<LocalServerManages> ServerManages() const { return Get<LocalServerManages>(); }

  /// Replaces one model in memory.
  template <class Model>
  void Set(std::shared_ptr<Model> model) {
    std::get<std::shared_ptr<Model>>(models) = std::move(model);
  }
  void SetFieldData(std::shared_ptr<LocalField> field) { Set(std::move(field)); }

  bool IsLoaded() const { return isLoaded; }
  template <class Model>
  bool Has() const {
    return std::get<std::shared_ptr<Model>>(models) != nullptr;
  }

  /// Reads the ten files in its first step, unless they have been read already: those of the newest generation that
  /// can be read whole, setting the newer ones aside. Without saves each model starts afresh. When there are saves
  /// but none can be read whole, nothing is loaded and `IsDamaged` answers true: the models then hold the newest
  /// readable copy of each file (the player's id, the language) only to tell the player, and nothing is saved.
  Routine Load();
  bool IsDamaged() const { return isDamaged; }

  /// Writes the ten models as a new generation and switches to it. True only once every file and folder of it is
  /// synced to disk: what it holds then survives a kill or a power cut. False on any failure (a full or read-only
  /// disk, a folder that cannot be made), which is told on stderr and through `OnSaveFailed`; the previous generation
  /// then stays the current one, whole, nothing half-written is ever read back, and a later save may try again.
  /// False too while not loaded, without writing.
  bool Save() const;
  /// Saves one model's file the same way and with the same answer; the new generation holds the other nine files as
  /// last saved, not as they are in memory, unless the last save failed: then it holds all ten as they are in memory.
  bool SaveFile(std::string_view fileName, std::string bytes) const;
  /// The same, switched in whole but not synced, for checkpoints written many times a second: a power cut may take
  /// the files back to an earlier save, which is kept until a synced one replaces it, but never leaves a mix.
  bool SaveCheckpoint(std::string_view fileName, std::string bytes) const;
  /// Where the current generation keeps a file.
  std::filesystem::path PathOf(std::string_view fileName) const;
  /// Drops the models without writing them.
  void Unload();

  /// The files as last saved. Throws when one has never been saved.
  SaveBundle GetStorageMigrationData() const;
  /// Takes over another device's models but keeps this one's identity; the caller saves. Unless all ten can be read,
  /// nothing changes and `onEnd` is told false.
  Routine Reload(SaveBundle bundle, Action<bool> onEnd);

 private:
  template <class... Model>
  using Slots = std::tuple<std::shared_ptr<Model>...>;

  [[noreturn]] static void ThrowNotLoaded();

  template <class Model>
  std::shared_ptr<Model> Get() const {
    const auto& model = std::get<std::shared_ptr<Model>>(models);
    if (!model) ThrowNotLoaded();
    return model;
  }

  using Models = Slots<LocalPlayer, LocalHeroBox, LocalCollectiveEquipBox, LocalItemBox, LocalParty, LocalField,
                       LocalComebackField, LocalAchievement, LocalGameSettings, LocalServerManages>;
  struct OnDisk;
  template <class Model>
  friend class LocalModel;

  static OnDisk ReadDisk(const std::filesystem::path& dataFolder);
  static Models ReadModels(const std::filesystem::path& dataFolder);
  using Files = std::map<std::string, std::string, std::less<>>;
  Files AllFiles() const;
  /// The files of a save of that one.
  Files FilesWith(std::string_view fileName, std::string bytes) const;
  bool Commit(Files files, bool isSynced) const;
  /// Learns the current generation without loading the models, for a save or a path asked for before `Load`.
  void KnowDisk() const;

  Models models;
  bool isLoaded = false;
  /// The current generation, and the bytes of its files.
  mutable bool isKnown = false;
  mutable int generation = 0;
  /// The newest generation known to be on the disk, which no unsynced save removes.
  mutable int synced = 0;
  mutable Files saved;
  /// No generation on the disk can be read whole, and none may be written over them.
  mutable bool isDamaged = false;
  /// The last save failed, so that what is in memory has changes that are not on the disk.
  mutable bool isBehind = false;
};

}  // namespace data
