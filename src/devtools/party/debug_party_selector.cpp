/*
 * Joins the selector's rows, skill list and preset loader into one party. A preset goes from the
 * loader through ReflectPartyInfo into the rows and the skill list; a later change of equipment
 * comes back through OnEquipmentChanged, which rebuilds the equipment skills, and GetPartyInfo
 * reads the choices out. Hiding moves the widget aside instead of deactivating it, and showing it
 * refills the options first.
 */
#include "devtools/party/debug_party_selector.h"

#include "devtools/party/debug_party_selector_rows.h"
#include "engine/core/per_boot.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/controls/button.h"
#include "frame/widgets/ui_manager.h"

namespace devtools {

REGISTER_COMPONENT(DebugPartySelector)

namespace {

PerBoot<Ref<DebugPartySelector>> instance;

constexpr const char* SelectorTemplate = "Debug/DebugPartySelector";

}  // namespace

Ref<DebugPartySelector> DebugPartySelector::Instance() { return *instance; }

void DebugPartySelector::CreateInstance() {
  if (*instance) return;
  const auto widgets = UIManager::Instance();
  *instance = widgets->CreateUIWidget<DebugPartySelector>(SelectorTemplate, widgets->DebugContainer());
  (*instance)->GetNode().SetName("DebugPartySelector");
  (*instance)->Init();
}

void DebugPartySelector::Init(Action<> /*initializedCallback*/) {
  for (const auto& row : EquipmentRows())
    row->RegisterIndexChangedHandler(Bind(&DebugPartySelector::OnEquipmentChanged));
  addSkill->RegisterAddFunc(Bind(&DebugPartySelector::OnSkillAdded));
  loader->RegisterLoadButtonClickedHandler(Bind(&DebugPartySelector::ReflectPartyInfo));
  closeButton->onClick.Add(Bind(&DebugPartySelector::OnCloseButtonClicked));
  // While the hero row has no ids, a preset has nothing to match, so it is left for SetActivation
  // to apply once a refill brings ids.
  if (!hero->MasterIds().empty()) ReflectPartyInfo(loader->GetPartyInfo());
  UIWidget::Init();
  SetActivation(false);
}

void DebugPartySelector::SetActivation(bool flag) {
  if (flag) {
    // Must be read before the refill, which fills the ids. The preset is applied only on the
    // change from no ids to some, so showing the selector again does not overwrite choices made
    // since.
    const bool hadNoTables = hero->MasterIds().empty();
    for (const Ref<DebugPartySelectorMasterBase>& row : Rows()) row->FillOptions();
    if (hadNoTables && !hero->MasterIds().empty()) ReflectPartyInfo(loader->GetPartyInfo());
  }
  GetRect().SetAnchoredPosition(flag ? Vector2::Zero : Vector2{HiddenOffset, 0});
}

// The comparison is exact, so it relies on SetActivation placing a shown selector at precisely
// Vector2::Zero.
bool DebugPartySelector::IsShown() const { return GetRect().AnchoredPosition() == Vector2::Zero; }

std::vector<Ref<DebugPartySelectorMasterBase>> DebugPartySelector::Rows() const {
  std::vector<Ref<DebugPartySelectorMasterBase>> rows{hero, ally, addSkill};
  for (const auto& row : EquipmentRows()) rows.emplace_back(row);
  return rows;
}

std::vector<Ref<DebugPartySelectorEquip>> DebugPartySelector::EquipmentRows() const {
  std::vector<Ref<DebugPartySelectorEquip>> rows;
  for (const auto& row : bodies) rows.emplace_back(row);
  for (const auto& row : heads) rows.emplace_back(row);
  for (const auto& row : accessories) rows.emplace_back(row);
  return rows;
}

void DebugPartySelector::ReflectPartyInfo(const DebugPartyInfo& info) {
  hero->SetInfo(info.HeroInfo);
  ally->SetInfo(info.AllyInfo);
  // Rows beyond the record's entries keep their choice, and their skills stay out of the list; entries beyond the
  // rows are left out.
  std::vector<DebugSkillInfo> skills;
  // With three body rows and two entries, rows 0 and 1 are set and row 2 is untouched. SetInfo
  // comes before TryGetSkillInfo because the skill is looked up from the row's current choice.
  const auto reflect = [&skills](const auto& rows, const std::vector<DebugCollectiveEquipsInfo>& entries) {
    for (std::size_t i = 0; i < std::min(rows.size(), entries.size()); ++i) {
      rows[i]->SetInfo(entries[i]);
      if (const auto skill = rows[i]->TryGetSkillInfo()) skills.push_back(*skill);
    }
  };
  reflect(bodies, info.BodyEquipCollections);
  reflect(heads, info.HeadEquipCollections);
  reflect(accessories, info.AccessoryEquipCollections);
  // Setting a row may run OnEquipmentChanged, which lists the skills of all rows; updating after
  // the last row makes the record's own list the one that stays.
  skillList->UpdateEquipmentSkillInfo(skills);
  skillList->UpdateAdditionalSkillInfo(info.EquipSkills);
}

// Rows are written in order, so entry i belongs to row i, and rows on None keep their place.
// EquipSkills takes only the additional skills; those that come with equipment are derived again
// from the rows. Description stays empty.
DebugPartyInfo DebugPartySelector::GetPartyInfo() const {
  DebugPartyInfo party{.HeroInfo = hero->GetInfo(), .AllyInfo = ally->GetInfo()};
  for (const auto& row : bodies) party.BodyEquipCollections.push_back(row->GetInfo());
  for (const auto& row : heads) party.HeadEquipCollections.push_back(row->GetInfo());
  for (const auto& row : accessories) party.AccessoryEquipCollections.push_back(row->GetInfo());
  party.EquipSkills = skillList->GetAdditionalSkillInfo();
  return party;
}

// Rebuilds the list from all equipment rows, not just the changed one. After a preset that set two
// of three body rows, the next change therefore brings in the third row's skill too.
void DebugPartySelector::OnEquipmentChanged() {
  std::vector<DebugSkillInfo> skills;
  for (const auto& row : EquipmentRows()) {
    if (const auto skill = row->TryGetSkillInfo()) skills.push_back(*skill);
  }
  skillList->UpdateEquipmentSkillInfo(skills);
}

void DebugPartySelector::OnSkillAdded(int skillId, int count) { AddSkillForList(skillId, count, true); }

// Entries are not merged: adding one skill with count 2 and then with count 3 leaves two entries.
void DebugPartySelector::AddSkillForList(int skillId, int count, bool isAdditionalSkill) {
  skillList->AddItem(skillId, count, isAdditionalSkill);
}

}  // namespace devtools
