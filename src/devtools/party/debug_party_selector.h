#pragma once

#include <vector>

#include "devtools/party/debug_party_info.h"
#include "engine/ui/controls/button.h"
#include "frame/widgets/ui_widget.h"

namespace devtools {

class DebugPartySelectorAccessory;
class DebugPartySelectorAlly;
class DebugPartySelectorBody;
class DebugPartySelectorEquip;
class DebugPartySelectorHead;
class DebugPartySelectorHero;
class DebugPartySelectorLoad;
class DebugPartySelectorMasterBase;
class DebugPartySelectorSkill;
class DebugPartySelectorSkillList;

/// Composes a party outside the game's own formation: a hero, an ally, rows of equipment and additional skills, from
/// scratch or from a ready-made preset. The developer build makes it once, in the debug container; the debug menu
/// shows it, and it stays out of view while hidden, keeping its choices.
class DebugPartySelector final : public UIWidget {
 public:
  /// How far a hidden selector stands aside.
  static constexpr float HiddenOffset = 10000;

  static Ref<DebugPartySelector> Instance();
  /// Does nothing while there is one.
  static void CreateInstance();

  void Init(Action<> initializedCallback = nullptr) override;
  void SetActivation(bool flag);
  bool IsShown() const;
  void OnCloseButtonClicked() { SetActivation(false); }

  void ReflectPartyInfo(const DebugPartyInfo& info);
  /// A row on None gives the id -1.
  DebugPartyInfo GetPartyInfo() const;

  void OnEquipmentChanged();
  void OnSkillAdded(int skillId, int count);
  void AddSkillForList(int skillId, int count, bool isAdditionalSkill);
  const DebugPartySelectorSkillList& SkillList() const { return *skillList; }

 private:
  std::vector<Ref<DebugPartySelectorMasterBase>> Rows() const;
  /// Body, then head, then accessory rows.
  std::vector<Ref<DebugPartySelectorEquip>> EquipmentRows() const;

  Ref<DebugPartySelectorHero> hero;
  Ref<DebugPartySelectorAlly> ally;
  std::vector<Ref<DebugPartySelectorBody>> bodies;
  std::vector<Ref<DebugPartySelectorHead>> heads;
  std::vector<Ref<DebugPartySelectorAccessory>> accessories;
  Ref<DebugPartySelectorSkill> addSkill;
  Ref<DebugPartySelectorSkillList> skillList;
  Ref<DebugPartySelectorLoad> loader;
  Ref<Button> closeButton;
  FIELDS(hero, ally, bodies, heads, accessories, addSkill, skillList, loader, closeButton)
};

}  // namespace devtools
