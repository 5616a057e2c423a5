#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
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

/// The base of the ten save models. Each is one file of encrypted JSON in the data folder, and names itself with the
/// constants `Name` and `FileName`. No model saves by itself.
template <class Model>
class LocalModel {
 public:
  /// Reads the file. Without one the model is fresh; a damaged one is moved aside first.
  static std::shared_ptr<Model> Load();
  /// Reads a file's bytes. Null when they hold no model; throws when they cannot be decrypted or parsed.
  static std::shared_ptr<Model> LoadBytes(std::string_view bytes);
  static std::filesystem::path LocalStoragePath();

  /// Replaces the file, whole or not at all. A failure is told on stderr and answered with false.
  bool Save() const;
  /// Retires this model and reads its successor.
  std::shared_ptr<Model> Reload(std::string_view bytes);

  bool IsLoaded() const { return isLoaded; }
  void OnAfterDeserialize() { isLoaded = true; }

 private:
  bool isLoaded = false;
};

}  // namespace data
