/*
 * Loads sprite atlases into two maps, one for the common set and one for the lettering of a single
 * language, and answers sprite lookups from them. A localized atlas carries the language suffix
 * both in its path and in the name it is looked up by. Lookups never start a load, so they find
 * only what a finished load routine has stored. The loaded mode and the localized map change
 * together, which lets the routines skip work that is already done.
 */
#include "frame/localize/atlas_manager.h"

#include "data/save/player/setting_modes.h"
#include "engine/assets/loads.h"
#include "engine/scene/component_type.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "frame/localize/language.h"

namespace frame {

using data::LocalizeMode;

REGISTER_COMPONENT(AtlasManager)

namespace {

std::string PathOf(std::string_view name) { return std::string(AtlasManager::DirectoryPathAtlas).append(name); }

}  // namespace

std::string AtlasManager::GetLocalizeSuffixTag(LocalizeMode mode) {
  const std::string_view tag = LanguageTag(mode);
  return tag == LanguageTag(LocalizeMode::Japanease) ? std::string() : std::string("_").append(tag);
}

Routine AtlasManager::LoadCommonAtlas() {
  if (isLoadedCommonAtlas) co_return;
  const std::vector paths{PathOf(AtlasFileNameUICommon), PathOf(AtlasFileNameUIFontTexture),
                          PathOf(AtlasFileNameCollectiveEquip)};
  co_await LoadAtlas(paths, /*localizeAtlas=*/false);
  // Set after the wait, so the flag means that the loads have ended. An atlas that came back null
  // is just absent from the map.
  isLoadedCommonAtlas = true;
}

Routine AtlasManager::LoadLocalizeAtlas(LocalizeMode mode) {
  // Comes before the early return, because the text renderer needs the language even when no atlas
  // has to be loaded.
  Text::SetLanguage(LanguageTag(mode));
  if (mode == loadedLocalizeMode || mode == LocalizeMode::Japanease) co_return;
  // For English this is "Atlas/UIFontTexture_en".
  const std::vector paths{PathOf(AtlasFileNameUIFontTexture) + GetLocalizeSuffixTag(mode)};
  co_await LoadAtlas(paths, /*localizeAtlas=*/true);
  loadedLocalizeMode = mode;
}

Routine AtlasManager::ChangeLocalizeAtlas(LocalizeMode mode) {
  if (mode == loadedLocalizeMode) co_return;
  // The old set goes first. For Japanese nothing is loaded afterwards, and the localized map stays
  // empty.
  DeleteLocalizeAtlas();
  co_await LoadLocalizeAtlas(mode);
}

// The paths are taken by value because a coroutine can outlive the caller's argument while it
// waits.
Routine AtlasManager::LoadAtlas(std::vector<std::string> atlasPaths, bool localizeAtlas) {
  std::vector<Async<std::shared_ptr<SpriteAtlas>>> requests;
  // Every request is made before the first one is awaited, so one slow atlas does not hold back
  // the asking for the others.
  for (const std::string& path : atlasPaths) requests.push_back(LoadAsync<SpriteAtlas>(path));
  for (const auto& request : requests) {
    // The key is the atlas's own name, not its path, and an atlas of the same name is replaced.
    if (const auto atlas = co_await request) (localizeAtlas ? localizeAtlases : atlases)[atlas->Name()] = atlas;
  }
}

void AtlasManager::DeleteLocalizeAtlas() {
  localizeAtlases.clear();
  // Must go with the clearing, or a later load of the same language would return early and leave
  // the map empty.
  loadedLocalizeMode = LocalizeMode::Japanease;
}

void AtlasManager::Reset() {
  isLoadedCommonAtlas = false;
  atlases.clear();
  DeleteLocalizeAtlas();
}

std::shared_ptr<Sprite> AtlasManager::GetSprite(std::string_view atlasName, std::string_view spriteName) const {
  return FindSprite(atlases, atlasName, spriteName);
}

std::shared_ptr<Sprite> AtlasManager::GetLocalizeSprite(std::string_view atlasName, std::string_view spriteName) const {
  // This is the player's setting, not the mode that was loaded, so the result is null until that
  // language's atlas has arrived.
  const LocalizeMode language = CurrentLanguage();
  if (language == LocalizeMode::Japanease) return GetSprite(atlasName, spriteName);
  return FindSprite(localizeAtlases, std::string(atlasName) + GetLocalizeSuffixTag(language), spriteName);
}

std::shared_ptr<SpriteAtlas> AtlasManager::FindAtlas(std::string_view tag) const {
  // The common set is searched first and wins when both hold the name.
  for (const AtlasesByName* set : {&atlases, &localizeAtlases}) {
    if (const auto found = set->find(tag); found != set->end()) return found->second;
  }
  return nullptr;
}

std::shared_ptr<Sprite> AtlasManager::FindSprite(const AtlasesByName& set, std::string_view atlas,
                                                 std::string_view sprite) {
  const auto found = set.find(atlas);
  return found == set.end() ? nullptr : found->second->GetSprite(sprite);
}

}  // namespace frame
