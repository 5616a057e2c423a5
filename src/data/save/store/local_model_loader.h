#pragma once

#include <map>
#include <memory>
#include <string>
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
class LocalModelLoader {
 public:
  static LocalModelLoader& Instance();
  /// Raised after a model could not be written, which leaves its file as it was.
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

  /// Reads the ten files in its first step, unless they have been read already.
  Routine Load();
  /// Writes the ten files, and answers whether all were written. Does nothing while not loaded.
  bool Save() const;
  /// Drops the models without writing them.
  void Unload();

  /// The files as last saved. Throws when one is missing.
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

  Slots<LocalPlayer, LocalHeroBox, LocalCollectiveEquipBox, LocalItemBox, LocalParty, LocalField, LocalComebackField,
        LocalAchievement, LocalGameSettings, LocalServerManages>
      models;
  bool isLoaded = false;
};

}  // namespace data
