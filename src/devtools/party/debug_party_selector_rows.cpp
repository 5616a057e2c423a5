/*
 * Implements the selector's parts: dropdown rows that map a chosen index to a master id, the skill
 * lists, and the preset loader. Rows share FillOptions, GetMasterId and SetMasterId in the base,
 * while the derived rows supply the ids and descriptions from MasterLoader. The dropdown index is
 * also the index into masterIds, so the two are rebuilt together. Equipment and additional skills
 * are kept in separate lists of cloned rows, each replaceable without touching the other. The
 * loader parses the presets once, on creation, and hands the chosen one to its registered handler.
 */
#include "devtools/party/debug_party_selector_rows.h"

#include <fmt/format.h>

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/skills.h"
#include "devtools/party/debug_party_preset_list.h"
#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/core/stored_settings.h"
#include "engine/core/strings.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"

namespace devtools {

REGISTER_COMPONENT(DebugPartySelectorHero)
REGISTER_COMPONENT(DebugPartySelectorAlly)
REGISTER_COMPONENT(DebugPartySelectorBody)
REGISTER_COMPONENT(DebugPartySelectorHead)
REGISTER_COMPONENT(DebugPartySelectorAccessory)
REGISTER_COMPONENT(DebugPartySelectorSkill)
REGISTER_COMPONENT(DebugPartySelectorSkillContent)
REGISTER_COMPONENT(DebugPartySelectorSkillList)
REGISTER_COMPONENT(DebugPartySelectorLoad)

namespace {

// Differs from the 0 that GetMasterId gives when the dropdown index has no id; tests for id > 0
// exclude both.
constexpr int NoneId = -1;

/// The description that every table row carries; "" without the row.
template <class Row>
std::string DescriptionOf(const RowPtr<Row>& row) {
  return row ? row->description : "";
}

// Gives "" for an unknown skill, so a label built from it shows the bare id and a colon.
std::string SkillName(int skillId) {
  const auto skill = MasterLoader::FindSkill(skillId);
  return skill ? MasterLoader::GetLocalizedText(skill->skillNameMasterTextId) : "";
}

}  // namespace

// Choice rows.

void DebugPartySelectorMasterBase::WhenCreated() {
  // The same number that GetNumber falls back to.
  inputField->SetTextWithoutNotify("1");
  FillOptions();
}

void DebugPartySelectorMasterBase::FillOptions() {
  // Taken before the clearing, since the old index only has meaning against the old masterIds. It
  // is the id that is kept, not the index: with ids -1, 3, 5 and index 2 the choice is 5, and
  // after a refill to -1, 3, 4, 5 the index becomes 3.
  const int chosen = GetMasterId();
  dropdown->ClearOptions();
  masterIds.clear();
  if (HasNone()) {
    dropdown->AddOption("None");
    masterIds.push_back(NoneId);
  }
  for (const int id : GetMasterIds()) {
    masterIds.push_back(id);
    if (id > 0) dropdown->AddOption(fmt::format("{}:{}", id, GetMasterDescription(id)));
  }
  const auto kept = std::ranges::find(masterIds, chosen);
  // A choice that is no longer offered falls back to the first entry. The value is set without
  // notifying, so a refill does not pass for a choice by the user.
  dropdown->SetValueWithoutNotify(kept == masterIds.end() ? 0 : static_cast<int>(kept - masterIds.begin()));
}

int DebugPartySelectorMasterBase::GetMasterId() const {
  const int index = dropdown->Value();
  // The range check covers a row that has no ids yet, which answers 0.
  return index >= 0 && index < std::ssize(masterIds) ? masterIds[static_cast<std::size_t>(index)] : 0;
}

// Text that does not parse as an integer counts as 1.
int DebugPartySelectorMasterBase::GetNumber() const { return ParseInt(inputField->GetText()).value_or(1); }

// An id that the row does not offer is logged and the present choice stays. This uses SetValue,
// not the variant without notification that FillOptions uses.
void DebugPartySelectorMasterBase::SetMasterId(int id) {
  const auto found = std::ranges::find(masterIds, id);
  if (found == masterIds.end()) return Log::Warning(fmt::format("the party selector offers no id {}", id));
  dropdown->SetValue(static_cast<int>(found - masterIds.begin()));
}

void DebugPartySelectorMasterBase::SetNumber(int number) { inputField->SetTextWithoutNotify(std::to_string(number)); }

// The number is written even when the id was not offered, so the old choice can end up with the
// new number.
void DebugPartySelectorCharacter::SetInfo(const DebugPartyCharacterInfo& info) {
  SetMasterId(info.MasterId);
  SetNumber(info.RarityOrLevel);
}

std::vector<int> DebugPartySelectorHero::GetMasterIds() const { return MasterLoader::GetAllMasterHeroIds(); }
std::string DebugPartySelectorHero::GetMasterDescription(int id) const {
  return DescriptionOf(MasterLoader::FindHero(id));
}

std::vector<int> DebugPartySelectorAlly::GetMasterIds() const { return MasterLoader::GetAllMasterAllyIds(); }
std::string DebugPartySelectorAlly::GetMasterDescription(int id) const {
  return DescriptionOf(MasterLoader::FindAlly(id));
}

void DebugPartySelectorEquip::WhenCreated() {
  // The base fills the options first, so the listener is added only after the initial fill.
  DebugPartySelectorMasterBase::WhenCreated();
  dropdown->onValueChanged.Add(Bind(&DebugPartySelectorEquip::OnValueChanged));
}

void DebugPartySelectorEquip::SetInfo(const DebugCollectiveEquipsInfo& info) {
  SetMasterId(info.MasterCollectiveEquipId);
  SetNumber(info.Level);
}

// The index is dropped because the selector reads its rows afresh when told of a change.
void DebugPartySelectorEquip::OnValueChanged(int /*index*/) { indexChangedHandler(); }

// Gives nothing for None, for an id without a table row and for equipment without a skill. The
// count is 1 whatever level the row shows.
std::optional<DebugSkillInfo> DebugPartySelectorEquip::TryGetSkillInfo() const {
  const int id = GetMasterId();
  const auto row = id > 0 ? MasterLoader::FindCollectiveEquip(id) : nullptr;
  if (!row || !row->masterSkillId.IsSet()) return std::nullopt;
  return DebugSkillInfo{.MasterSkillId = row->masterSkillId.Value(), .Count = 1};
}

// Keeps only the equipment of this row's own category, so body, head and accessory rows share this
// code and differ by Category(). An id whose table row is not found is dropped.
std::vector<int> DebugPartySelectorEquip::GetMasterIds() const {
  std::vector<int> ids;
  for (const int id : MasterLoader::GetAllMasterCollectiveEquipIds()) {
    const auto row = MasterLoader::FindCollectiveEquip(id);
    if (row && row->masterCollectiveEquipCategoryId == static_cast<int>(Category())) ids.push_back(id);
  }
  return ids;
}

std::string DebugPartySelectorEquip::GetMasterDescription(int id) const {
  return DescriptionOf(MasterLoader::FindCollectiveEquip(id));
}

void DebugPartySelectorSkill::WhenCreated() {
  DebugPartySelectorMasterBase::WhenCreated();
  addButton->onClick.Add(Bind(&DebugPartySelectorSkill::OnButtonClicked));
}

std::vector<int> DebugPartySelectorSkill::GetMasterIds() const { return MasterLoader::GetAllMasterSkillIds(); }
std::string DebugPartySelectorSkill::GetMasterDescription(int id) const { return SkillName(id); }

// Skill lists.

void DebugPartySelectorSkillContent::WhenCreated() {
  removingButton->onClick.Add(Bind(&DebugPartySelectorSkillContent::OnButtonClicked));
}

// Stores the values as well as showing them, so that the lists can be read back from the rows
// without parsing labels.
void DebugPartySelectorSkillContent::SetContentData(int skillId, int countNumber, bool hasRemovingButton) {
  masterSkillId = skillId;
  skillCount = countNumber;
  removingButtonShown = hasRemovingButton;
  removingButton->GetNode().SetActive(hasRemovingButton);
  skillName->SetText(fmt::format("{}:{}", skillId, SkillName(skillId)));
  count->SetText(std::to_string(countNumber));
}

// Clones originContent under the parent for its kind and records the clone in the matching list.
// Only additional skills get a removal handler and a visible button; an equipment skill goes away
// when the equipment list is replaced.
void DebugPartySelectorSkillList::AddItem(int masterId, int count, bool isAdditionalSkill) {
  Node& parent = isAdditionalSkill ? *additionalTargetContent : *equipmentTargetContent;
  const Ref<DebugPartySelectorSkillContent> row = Clone(originContent, parent);
  if (isAdditionalSkill) {
    row->RegisterRemovingButtonClickedHandler(Bind(&DebugPartySelectorSkillList::OnAdditionalSkillRemoved));
    additionalContentList.push_back(row);
  } else {
    equipCollectionSkills.push_back(row);
  }
  row->GetNode().SetLocalScale(Vector3::One);
  // Switches the clone on whether or not originContent itself is active.
  row->GetNode().SetActive(true);
  row->SetContentData(masterId, count, isAdditionalSkill);
}

// Takes the row out of the list before destroying its node, so GetAdditionalSkillInfo does not
// read a destroyed row. The target is held by value and outlives the erase. With two rows for the
// same skill, only the clicked one goes.
void DebugPartySelectorSkillList::OnAdditionalSkillRemoved(Ref<DebugPartySelectorSkillContent> target) {
  std::erase(additionalContentList, target);
  target->GetNode().Destroy();
}

std::vector<DebugSkillInfo> DebugPartySelectorSkillList::GetAdditionalSkillInfo() const {
  std::vector<DebugSkillInfo> skills;
  for (const auto& row : additionalContentList) skills.push_back(row->GetInfo());
  return skills;
}

std::vector<DebugSkillInfo> DebugPartySelectorSkillList::GetEquipmentSkillInfo() const {
  std::vector<DebugSkillInfo> skills;
  for (const auto& row : equipCollectionSkills) skills.push_back(row->GetInfo());
  return skills;
}

// Rebuilds one list and leaves the other alone. The old rows must be cleared before AddItem runs,
// because it appends to the same vector that rows refers to; an empty infoList just empties the
// list.
void DebugPartySelectorSkillList::Replace(const std::vector<DebugSkillInfo>& infoList, bool isAdditionalSkill) {
  auto& rows = isAdditionalSkill ? additionalContentList : equipCollectionSkills;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) (*row)->GetNode().Destroy();
  rows.clear();
  for (const DebugSkillInfo& info : infoList) AddItem(info.MasterSkillId, info.Count, isAdditionalSkill);
}

// Presets.

std::vector<std::shared_ptr<TextAsset>> DebugPartyPresetList::GetPresetList() {
  // The list is a field of a component, so the template is instantiated just to read it. The
  // copied shared pointers keep the text assets alive after the holder is destroyed.
  const Ref<Node> holder = Assets::Get<Template>(ResourcesFilePath)->Instantiate();
  std::vector<std::shared_ptr<TextAsset>> presets = holder->GetComponent<DebugPartyPresetList>()->Presets;
  holder->Destroy();
  return presets;
}

REGISTER_COMPONENT(DebugPartyPresetList)

void DebugPartySelectorLoad::WhenCreated() {
  Button->onClick.Add(Bind(&DebugPartySelectorLoad::OnButtonClicked));
  Dropdown->ClearOptions();
  for (const auto& preset : DebugPartyPresetList::GetPresetList()) {
    // Parsed before the option is added, because the label takes its description from the parsed
    // party. Both grow together, so option i stands for partiesInfo[i].
    partiesInfo.push_back(FromJsonText<DebugPartyInfo>(preset->Text()));
    Dropdown->AddOption(fmt::format("{}:{}", preset->Name(), partiesInfo.back().Description));
  }
  int index = StoredSettings::GetInt(PlayerPrefsKeyLoadIndex, 0);
  // The stored index may come from a longer list: 5 with three presets is reset to 0 and saved.
  // With no presets even 0 is out of range, and GetPartyInfo then gives a default party.
  if (index < 0 || index >= std::ssize(partiesInfo)) {
    index = 0;
    StoredSettings::SetInt(PlayerPrefsKeyLoadIndex, index);
  }
  Dropdown->SetValueWithoutNotify(index);
}

void DebugPartySelectorLoad::OnButtonClicked() {
  // The choice is remembered when it is loaded, not when the dropdown merely changes.
  StoredSettings::SetInt(PlayerPrefsKeyLoadIndex, Dropdown->Value());
  loadButtonClickedHandler(GetPartyInfo());
}

DebugPartyInfo DebugPartySelectorLoad::GetPartyInfo() const {
  const int index = Dropdown->Value();
  return index >= 0 && index < std::ssize(partiesInfo) ? partiesInfo[static_cast<std::size_t>(index)]
                                                       : DebugPartyInfo{};
}

}  // namespace devtools
