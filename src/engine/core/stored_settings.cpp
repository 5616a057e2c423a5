/*
 * Keeps a map of texts in memory and mirrors it in a JSON file. The file is read when the store is
 * first used in a boot; lookups then go to the map, and each change writes the whole map out
 * again.
 */
#include "engine/core/stored_settings.h"

#include "engine/core/field_values.h"
#include "engine/core/fields.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

struct Store {
  Store() {
    try {
      // Without a file the map starts out empty, and no alert is raised.
      values = FromJsonText<decltype(values)>(ReadFile(path).value_or("{}"));
    } catch (const JsonError& error) {
      Log::Alert(path.string() + " is ignored: " + error.what());
    }
  }

  void Save() const { ReplaceFile(path, ToJsonText(values)); }

  std::filesystem::path path = DataFolder() / "settings.json";
  std::map<std::string, std::string> values;
};

PerBoot<Store> store;

}  // namespace

bool StoredSettings::Has(const std::string& key) { return store->values.contains(key); }

std::string StoredSettings::GetText(const std::string& key, std::string_view fallback) {
  // Has comes first because operator[] would add a missing key to the map.
  return Has(key) ? store->values[key] : std::string(fallback);
}

// A missing key and a text that is no int both end in the fallback.
int StoredSettings::GetInt(const std::string& key, int fallback) { return ParseInt(GetText(key)).value_or(fallback); }

void StoredSettings::SetText(const std::string& key, std::string_view value) {
  store->values[key] = value;
  store->Save();
}

}  // namespace engine
