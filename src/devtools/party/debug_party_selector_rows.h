#pragma once

#include <string>
#include <vector>

#include "data/master/rows/equipment.h"
#include "devtools/party/debug_party_info.h"
#include "frame/vocabulary.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class Text;
}  // namespace engine

namespace devtools {

/// One row of the party selector: a list of a table's ids and a number beside it.
class DebugPartySelectorMasterBase : public Component {
 public:
  /// The id at the list's choice; -1 for None, 0 when the list is empty.
  int GetMasterId() const;
  /// The number input; 1 when it does not parse.
  int GetNumber() const;
  /// Chooses nothing when the list lacks the id.
  void SetMasterId(int id);
  void SetNumber(int number);
  const std::vector<int>& MasterIds() const { return masterIds; }
  /// Lists the table's ids anew, since the downloaded tables come after the selector; the choice stays if it can.
  void FillOptions();

 protected:
  void WhenCreated() override;

  virtual bool HasNone() const = 0;
  virtual std::vector<int> GetMasterIds() const = 0;
  virtual std::string GetMasterDescription(int id) const = 0;

  Ref<Dropdown> dropdown;
  Ref<InputField> inputField;
  FIELDS(dropdown, inputField)

 private:
  std::vector<int> masterIds;
};

/// A hero or an ally, with its rarity or level.
class DebugPartySelectorCharacter : public DebugPartySelectorMasterBase {
 public:
  DebugPartyCharacterInfo GetInfo() const { return {GetMasterId(), GetNumber()}; }
  void SetInfo(const DebugPartyCharacterInfo& info);
};

class DebugPartySelectorHero final : public DebugPartySelectorCharacter {
 protected:
  bool HasNone() const override { return false; }
  std::vector<int> GetMasterIds() const override;
  std::string GetMasterDescription(int id) const override;
};

class DebugPartySelectorAlly final : public DebugPartySelectorCharacter {
 protected:
  bool HasNone() const override { return true; }
  std::vector<int> GetMasterIds() const override;
  std::string GetMasterDescription(int id) const override;
};

/// A piece of equipment of one slot kind, with its level. A choice tells the selector.
class DebugPartySelectorEquip : public DebugPartySelectorMasterBase {
 public:
  DebugCollectiveEquipsInfo GetInfo() const { return {GetMasterId(), GetNumber()}; }
  void SetInfo(const DebugCollectiveEquipsInfo& info);
  void RegisterIndexChangedHandler(Action<> handler) { indexChangedHandler = std::move(handler); }
  void OnValueChanged(int index);
  /// The piece's own skill, taken once; none for None or a piece without one.
  std::optional<DebugSkillInfo> TryGetSkillInfo() const;

 protected:
  void WhenCreated() override;
  bool HasNone() const override { return true; }
  std::vector<int> GetMasterIds() const override;
  std::string GetMasterDescription(int id) const override;
  virtual MasterCollectiveEquipCategoryTypeId Category() const = 0;

 private:
  Action<> indexChangedHandler;
};

class DebugPartySelectorBody final : public DebugPartySelectorEquip {
 protected:
  MasterCollectiveEquipCategoryTypeId Category() const override { return MasterCollectiveEquipCategoryTypeId::body; }
};

class DebugPartySelectorHead final : public DebugPartySelectorEquip {
 protected:
  MasterCollectiveEquipCategoryTypeId Category() const override { return MasterCollectiveEquipCategoryTypeId::Head; }
};

class DebugPartySelectorAccessory final : public DebugPartySelectorEquip {
 protected:
  MasterCollectiveEquipCategoryTypeId Category() const override {
    return MasterCollectiveEquipCategoryTypeId::Accessory;
  }
};

/// The row that adds a skill, taken as often as its number says, to the additional skills.
class DebugPartySelectorSkill final : public DebugPartySelectorMasterBase {
 public:
  void RegisterAddFunc(Action<int, int> func) { addFunc = std::move(func); }
  void OnButtonClicked() { addFunc(GetMasterId(), GetNumber()); }

 protected:
  void WhenCreated() override;
  bool HasNone() const override { return false; }
  std::vector<int> GetMasterIds() const override;
  std::string GetMasterDescription(int id) const override;

 private:
  Ref<Button> addButton;
  FIELDS_WITH(DebugPartySelectorMasterBase, addButton)

  Action<int, int> addFunc;
};

/// One skill shown in a list; an additional one can be removed.
class DebugPartySelectorSkillContent final : public Component {
 public:
  void SetContentData(int skillId, int countNumber, bool hasRemovingButton);
  DebugSkillInfo GetInfo() const { return {MasterSkillId(), SkillCount()}; }
  void SetInfo(const DebugSkillInfo& info) { SetContentData(info.MasterSkillId, info.Count, removingButtonShown); }
  void RegisterRemovingButtonClickedHandler(Action<Ref<DebugPartySelectorSkillContent>> handler) {
    removingButtonClickedHandler = std::move(handler);
  }
  void OnButtonClicked() { removingButtonClickedHandler(Ref<DebugPartySelectorSkillContent>(this)); }
  int MasterSkillId() const { return masterSkillId; }
  int SkillCount() const { return skillCount; }

 protected:
  void WhenCreated() override;

 private:
  Ref<Text> skillName, count;
  Ref<Button> removingButton;
  FIELDS(skillName, count, removingButton)

  Action<Ref<DebugPartySelectorSkillContent>> removingButtonClickedHandler;
  int masterSkillId = 0;
  int skillCount = 0;
  bool removingButtonShown = false;
};

/// The skills that the equipment brings, and the additional ones.
class DebugPartySelectorSkillList final : public Component {
 public:
  void AddItem(int masterId, int count, bool isAdditionalSkill);
  void OnAdditionalSkillRemoved(Ref<DebugPartySelectorSkillContent> target);
  std::vector<DebugSkillInfo> GetAdditionalSkillInfo() const;
  std::vector<DebugSkillInfo> GetEquipmentSkillInfo() const;
  void UpdateAdditionalSkillInfo(const std::vector<DebugSkillInfo>& infoList) { Replace(infoList, true); }
  void UpdateEquipmentSkillInfo(const std::vector<DebugSkillInfo>& infoList) { Replace(infoList, false); }

 private:
  void Replace(const std::vector<DebugSkillInfo>& infoList, bool isAdditionalSkill);

  /// Inactive; copied for each row.
  Ref<DebugPartySelectorSkillContent> originContent;
  Ref<Node> additionalTargetContent, equipmentTargetContent;
  FIELDS(originContent, additionalTargetContent, equipmentTargetContent)

  std::vector<Ref<DebugPartySelectorSkillContent>> equipCollectionSkills, additionalContentList;
};

/// The list of ready-made parties, and the button that shows the chosen one. It remembers the last one loaded.
class DebugPartySelectorLoad final : public Component {
 public:
  static constexpr const char* PlayerPrefsKeyLoadIndex = "DebugPartySelectorLoad-PlayerPrefsKeyLoadIndex";

  void RegisterLoadButtonClickedHandler(Action<const DebugPartyInfo&> handler) {
    loadButtonClickedHandler = std::move(handler);
  }
  void OnButtonClicked();
  /// The chosen preset; a new party when there is none.
  DebugPartyInfo GetPartyInfo() const;

 protected:
  void WhenCreated() override;

 private:
  Ref<Dropdown> Dropdown;
  Ref<Button> Button;
  FIELDS(Dropdown, Button)

  Action<const DebugPartyInfo&> loadButtonClickedHandler;
  std::vector<DebugPartyInfo> partiesInfo;
};

}  // namespace devtools
