#pragma once

#include <map>
#include <string>
#include <string_view>

#include "home/details/detail_panel_base.h"
#include "home/stage/character_slot.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace data {
class LocalHero;
enum class MasterSkillApplyTarget;
}  // namespace data

namespace home {

/// What the party's equipment adds to one hero.
struct EquipAddition {
  int hp = 0;
  int attack = 0;
};

/// The popup of an owned hero: stats, description, illustration and model.
class DetailHeroPanel : public DetailPanelBase {
 public:
  /// Where it was opened, which decides whose equipment bonus it shows: the hero's, the ally's or none.
  enum class DisplayScene { SelectMainHero, SelectAlly, FormationMainHero, FormationAlly, ListDetail };

  static constexpr std::string_view IllustDirectoryPath = "Illust/";

  /// After `OpenWindow`.
  void SetDetail(int masterHeroId, DisplayScene scene, Action<> closeCallBack = nullptr);
  void SetStatusPanel(const MasterHero& charaMaster, DisplayScene scene);
  void Destroy() override;

  /// The pieces' own stats, and what their skills make of the hero's bare attack.
  static EquipAddition GetEquipAdditionParameter(const LocalHero& hero, MasterSkillApplyTarget applyTarget);
  /// A gain in blue with its sign, a loss in red, and nothing for 0.
  static std::string AdditionText(int addition);

 private:
  void OnExitWindow() override;

  void CreateHeroCharacter(int masterHeroId);

  void CharaIllustLoad(const MasterHero& charaMaster);
  void OnIllustLoaded(int masterHeroId, const std::shared_ptr<Sprite>& sprite);
  void ShowIllust(const std::shared_ptr<Sprite>& sprite);

  Ref<Image> charaIllustImage;
  Ref<Node> charaIcon, mainHeroMark, allyMark;
  Ref<Text> charaName, hpLabel, hpLabelAttend, powerLabel, powerLabelAttend, skillDescription;
  /// The model's pose before the home's modelling camera.
  Vector3 charaLocalPosition{0, -1, 12};
  Vector3 charaLocalRotation{0, 180, 0};
  FIELDS_WITH(DetailPanelBase, charaIllustImage, charaIcon, mainHeroMark, allyMark, charaName, hpLabel, hpLabelAttend,
              powerLabel, powerLabelAttend, skillDescription, charaLocalPosition, charaLocalRotation)

  /// Kept, hidden, between two openings for the same hero.
  CharacterSlot heroCharacter;

  int illustHeroId = 0;
  std::map<int, std::shared_ptr<Sprite>> illustImageCacheList;
  std::vector<ResourceHandlePtr> illustLoads;

  Action<> onExitWindowCallBack;
};

}  // namespace home
