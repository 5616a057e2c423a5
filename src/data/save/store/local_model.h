#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/masking/masked.h"

namespace data {

/// A saved list. Its entries are shared, so that a screen may keep one after it has left the list. None is null.
template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

/// The first record whose `key` (a getter or a field) gives that value, or null.
template <class Record, class Key, class Value>
std::shared_ptr<Record> FindRecord(const Records<Record>& records, Key key, const Value& value) {
  const auto found = std::find_if(records.begin(), records.end(),
                                  [&](const auto& record) { return std::invoke(key, *record) == value; });
  return found == records.end() ? nullptr : *found;
}

/// The base of the ten save models. Each is one file of encrypted JSON in each generation of the saves (see
/// `LocalModelLoader`), and names itself with the constants `Name` and `FileName`. No model saves by itself.
template <class Model>
class LocalModel {
 public:
  /// The model as the loader would read it from disk now; fresh when no generation holds it.
  static std::shared_ptr<Model> Load();
  /// The same from another data folder.
  static std::shared_ptr<Model> Load(const std::filesystem::path& dataFolder);
  /// Reads a file's bytes. Null when they hold no model; throws when they cannot be decrypted or parsed.
  static std::shared_ptr<Model> LoadBytes(std::string_view bytes);
  /// The file in the current generation.
  static std::filesystem::path LocalStoragePath();

  /// Saves this model's file as a new generation, see `LocalModelLoader::SaveFile`: true once it is synced to disk,
  /// false (told on stderr) when the previous generation stays.
  bool Save() const;
  /// Saves it as a checkpoint, see `LocalModelLoader::SaveCheckpoint`.
  bool SaveCheckpoint() const;
  /// The file's bytes for what the model holds now.
  std::string ToBytes() const;
  /// Retires this model and reads its successor.
  std::shared_ptr<Model> Reload(std::string_view bytes);

  bool IsLoaded() const { return isLoaded; }
  void OnAfterDeserialize() { isLoaded = true; }

 private:
  bool isLoaded = false;
};

}  // namespace data
