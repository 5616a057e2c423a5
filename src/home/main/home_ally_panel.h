#pragma once

#include <string>

#include "data/master/rows/table_list.h"
#include "data/save/collection/local_party.h"
#include "home/main/sliding_parts.h"
#include "home/stage/character_slot.h"
#include "ui/toolkit/ui_control_base.h"

namespace ui {
class UIIcon;
}

namespace home {

/// The formation screen: the hero and the ally with their stats, the eight equipment slots, and the skills that those
/// give. A tap asks for a change, which other screens make; a long press shows details.
class HomeAllyPanel : public UIControlBase {
 public:
  enum class CharacterSelect { MainHero, PartyAlly };
  /// In the order of the party's slots.
  enum class EquipSelect { Body1, Body2, Head1, Head2, Accessory1, Accessory2, Accessory3, Accessory4 };

  /// Gets the slot and the box id of its piece, which is empty for none.
  using EquipAction = Action<EquipSelect, const std::string&>;

  using UIControlBase::Init;
  void Init(Action<CharacterSelect> characterSelectButtonClickedFunc, EquipAction onEquipSelectButtonClickedFunc);
  /// Fills the screen. The icons of the last filling must have been released.
  void Reset();
  void HideHomeAllyPanel();
  void OutSceneAnimation(Action<> callback) { windows.SlideOut(std::move(callback)); }
  void ReleasePoolIcon();
  void Destroy();

  bool IsCreating() const { return heroCharacter.IsCreating() || allyCharacter.IsCreating(); }
  static void OpenSkillDetailWindow(int targetSkillMasterId);

 private:
  /// The card of one party member.
  struct StatusDisplay {
    Ref<Node> dispCharaIcon, noneCharaIcon;
    Ref<Text> charaName, hpLabel, hpLabelAttend, powerLabel, powerLabelAttend;
    Ref<Button> charaSelectButton;
    FIELDS(dispCharaIcon, noneCharaIcon, charaName, hpLabel, hpLabelAttend, powerLabel, powerLabelAttend,
           charaSelectButton)
  };

  struct Equips {
    Ref<Button> equipButton;
    Ref<Node> dispEquipIcon, noneEquipIcon;
    FIELDS(equipButton, dispEquipIcon, noneEquipIcon)
  };

  void SetHomeAlly();
  template <class Kind>
  void CreateModel(CharacterSlot& slot, const char* name, int masterId, Vector3 position, Vector3 rotation);
  void OnModelLoaded(CharacterSlot& slot);
  void SetStatusPanel(const RowPtr<MasterHero>& row, const StatusDisplay& card, CharacterSelect member);
  void OpenHeroDetailWindow(int masterHeroId, CharacterSelect member);
  void SetModelsShown(bool isShown);

  void SetSkillListPanel();
  void SetEquipPanel();
  void SetEquipIcon(EquipSelect slot, const LocalCollectiveEquip& piece);
  Action<> SelectingEquip(EquipSelect slot, std::string boxId);
  /// Kept for release; none when there is no such icon.
  Ref<UIIcon> AddIcon(Ref<Node> holder, int iconId, int width, int height, bool withText);

  StatusDisplay charaStatusMain, charaStatusAlly;
  std::vector<Ref<Node>> skillIconList;
  std::array<Equips, LocalParty::EquipSlotCount> equipList;
  Ref<RectTransform> equipWindow, characterWindow, skillWindow, charaStatusWindow;
  /// Inactive while a hero's popup has the modelling camera.
  Ref<Node> charaModelImage;
  Ref<Node> pedestalAlly;
  // Before the modelling camera.
  Vector3 mainCharaLocalPosition{-0.5f, -1.4f, 9};
  Vector3 mainCharaLocalRotation{2, 180, 0};
  Vector3 allyCharaLocalPosition{0.75f, -0.9f, 11};
  Vector3 allyCharaLocalRotation{2, 180, 0};
  int equipIconSize = 113;
  FIELDS(charaStatusMain, charaStatusAlly, skillIconList, equipList, equipWindow, characterWindow, skillWindow,
         charaStatusWindow, charaModelImage, pedestalAlly, mainCharaLocalPosition, mainCharaLocalRotation,
         allyCharaLocalPosition, allyCharaLocalRotation, equipIconSize)

  CharacterSlot heroCharacter, allyCharacter;
  SlidingParts windows;
  std::shared_ptr<LocalParty> partyData;
  Action<CharacterSelect> onCharacterSelect;
  EquipAction onEquipSelect;
  std::vector<Ref<UIIcon>> poolIconList;
};

}  // namespace home
