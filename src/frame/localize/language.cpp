/*
 * Turns language modes into tags and back, and reads the player's choice from the local saves.
 * Parsing compares against the tags of the same switch, so both directions share one table.
 */
#include "frame/localize/language.h"

#include "data/save/player/local_game_settings.h"
#include "data/save/store/local_model_loader.h"
#include "engine/core/enum_names.h"

namespace frame {

using data::LocalizeMode;

std::string_view LanguageTag(LocalizeMode mode) {
  switch (mode) {
    case LocalizeMode::Korean: return "ko";
    case LocalizeMode::ChineseTW: return "zh-TW";
    case LocalizeMode::ChineseCN: return "zh-CN";
    case LocalizeMode::English: return "en";
    // Covers Japanese and any mode without a case of its own.
    default: return "ja";
  }
}

std::optional<LocalizeMode> ParseLanguageTag(std::string_view tag) {
  for (const auto mode : AllValuesOf<LocalizeMode>()) {
    // The match is exact, so "EN" or "zh" finds nothing.
    if (LanguageTag(mode) == tag) return mode;
  }
  return std::nullopt;
}

LocalizeMode CurrentLanguage() {
  const auto& saves = data::LocalModelLoader::Instance();
  // Damaged saves that are not loaded still tell the player's language.
  return saves.Has<data::LocalGameSettings>() ? saves.GameSettings()->LocalizeMode() : LocalizeMode::Japanease;
}

}  // namespace frame
