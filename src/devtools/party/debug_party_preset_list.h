#pragma once

#include <memory>
#include <vector>

#include "frame/vocabulary.h"

namespace engine {
class TextAsset;
}

namespace devtools {

/// The ready-made parties that the party selector offers: a template whose root holds the list, one JSON text asset
/// of a `DebugPartyInfo` per preset, in the order shown.
class DebugPartyPresetList final : public Component {
 public:
  static constexpr const char* ResourcesDirPath = "Debug/DebugPartyPreset";
  static constexpr const char* ResourcesJsonDirPath = "Debug/DebugPartyPreset/Json";
  static constexpr const char* ResourcesFilePath = "Debug/DebugPartyPreset/DebugPartyPresetList";

  /// Read anew at each call.
  static std::vector<std::shared_ptr<TextAsset>> GetPresetList();

 private:
  std::vector<std::shared_ptr<TextAsset>> Presets;
  FIELDS(Presets)
};

}  // namespace devtools
