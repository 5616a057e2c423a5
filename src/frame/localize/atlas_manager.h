#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/core/singleton_behaviour.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace data {
enum class LocalizeMode;
}

namespace frame {

/// Holds the common sprite atlases, and the lettered one of the player's language. Japanese lettering is common.
class AtlasManager : public SingletonBehaviour<AtlasManager> {
 public:
  static constexpr std::string_view DirectoryPathAtlas = "Atlas/";
  static constexpr std::string_view AtlasFileNameUICommon = "UICommon";
  static constexpr std::string_view AtlasFileNameUIFontTexture = "UIFontTexture";
  static constexpr std::string_view AtlasFileNameCollectiveEquip = "CollectiveEquip";

  /// Such as "_en"; empty for Japanese.
  static std::string GetLocalizeSuffixTag(data::LocalizeMode mode);

  Routine LoadCommonAtlas();
  /// Also tells the text renderer the language.
  Routine LoadLocalizeAtlas(data::LocalizeMode mode);
  Routine ChangeLocalizeAtlas(data::LocalizeMode mode);
  Routine LoadAtlas(std::vector<std::string> atlasPaths, bool localizeAtlas);
  void DeleteLocalizeAtlas();
  void Reset();

  // All three give null for what is not there.
  std::shared_ptr<Sprite> GetSprite(std::string_view atlasName, std::string_view spriteName) const;
  std::shared_ptr<Sprite> GetLocalizeSprite(std::string_view atlasName, std::string_view spriteName) const;
  std::shared_ptr<SpriteAtlas> FindAtlas(std::string_view tag) const;

 private:
  using AtlasesByName = std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>>;

  static std::shared_ptr<Sprite> FindSprite(const AtlasesByName& set, std::string_view atlas, std::string_view sprite);

  AtlasesByName atlases;
  AtlasesByName localizeAtlases;
  bool isLoadedCommonAtlas = false;
  /// Japanese while no localized set is loaded.
  data::LocalizeMode loadedLocalizeMode{};
};

}  // namespace frame
