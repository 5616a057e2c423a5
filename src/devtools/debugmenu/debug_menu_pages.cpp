// The debug menu's Gacha page, which previews the two productions, and its Info page.

#include <fmt/format.h>

#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/stages.h"
#include "data/rules/characters/local_logic_field_ally.h"
#include "data/rules/characters/local_logic_field_hero.h"
#include "data/rules/run/local_logic_field_info.h"
#include "data/rules/run/local_logic_field_party.h"
#include "data/save/models.h"
#include "devtools/debugmenu/debug_menu.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "field/run/field_manager.h"
#include "frame/boot/app_version.h"
#include "frame/widgets/ui_manager.h"
#include "home/gacha/gacha_production.h"
#include "home/refine/fusion_production.h"
#include "platform/app_info.h"
#include "platform/service/playfab_client_api.h"

namespace devtools {
namespace {

/// The equipment that a fusion can raise, in table order.
std::vector<int> FusableEquipmentIds() {
  // The Gacha page fills its fusion dropdown from this list, and StartFusionProdcution indexes a
  // newly built one with the dropdown's value. Both have to use the same order and the same
  // filter, or the preview would show another item than the one picked.
  std::vector<int> ids;
  for (const int id : MasterLoader::GetCollectiveEquipIdList()) {
    const auto row = MasterLoader::FindCollectiveEquip(id);
    // A row whose next id is 0 or less has no higher rarity to go to, so it is left out, as is an
    // id without a row.
    if (row && row->nextRarityCollectiveEquipId > 0) ids.push_back(id);
  }
  return ids;
}

/// None for an index past the end.
template <class T>
std::optional<T> At(const std::vector<T>& list, int index) {
  // std::ssize is signed, so a negative index is compared as it is. In a list of three, 2 gives
  // the last element while 3 and -1 give none.
  if (index < 0 || index >= std::ssize(list)) return std::nullopt;
  return list[static_cast<std::size_t>(index)];
}

// Gives empty text for an id without a hero row. The Info page also uses it for the ally, whose id
// is looked up in the same hero table.
std::string HeroName(int heroId) {
  const auto hero = MasterLoader::FindHero(heroId);
  return hero ? MasterLoader::GetLocalizedText(hero->heroNameTextId) : "";
}

}  // namespace

// The dropdown holds a position, not an id: value 2 means the third id of the sorted list, the
// order in which SetDropdownList adds the options. None when there is no gacha at that position.
std::optional<int> DebugMenu::ChosenGachaId() const {
  return At(MasterLoader::GetSortedGachaIdList(), productionContents.gachaDropdown->Value());
}

// Refills the page from the master data. With true the gacha dropdown keeps its options, which
// suits a change of the chosen gacha; the prizes, cost types and fusion items are rebuilt either
// way.
void DebugMenu::SetDropdownList(bool changeGachaIdOnly) {
  const ProductionContents& page = productionContents;
  const std::vector<int> gachaIds = MasterLoader::GetSortedGachaIdList();
  // Read before the gacha options are cleared further down, so that the same position can be put
  // back after the refill.
  const int chosen = page.gachaDropdown->Value();

  page.prizeDropdown->ClearOptions();
  page.costTypeDropdown->ClearOptions();
  // Without a gacha at this position the prize dropdown stays empty, and StartGachaProdcution
  // returns at its own check of the id.
  if (const auto gachaId = At(gachaIds, chosen)) {
    for (const auto& prize : MasterLoader::GetGachaTableDataByGachaId(*gachaId)) {
      // Options follow the order of the gacha's table, since StartGachaProdcution turns the
      // position back into a prize by indexing that table.
      page.prizeDropdown->AddOption(
          fmt::format("[{}] {}", prize->GetMasterId(), MasterLoader::GetGachaTableItemName(prize->GetMasterId())));
    }
  }
  for (const DebugCostType& cost : costTypeList) page.costTypeDropdown->AddOption(cost.label);

  if (!changeGachaIdOnly) {
    page.gachaDropdown->ClearOptions();
    for (const int id : gachaIds) page.gachaDropdown->AddOption(std::to_string(id));
    // Set without a notification, so that restoring the position does not count as a new choice.
    page.gachaDropdown->SetValueWithoutNotify(chosen);
  }

  page.fusionDropdown->ClearOptions();
  for (const int id : FusableEquipmentIds()) {
    const auto row = MasterLoader::RequireCollectiveEquip(id);
    page.fusionDropdown->AddOption(fmt::format("{}: {}", id, MasterLoader::GetLocalizedText(row->equipNameTextId)));
  }
  // Brings the level label in line with the slider even if nobody has moved it yet.
  SetFusionBaseLevel();
}

// Turns the dropdown positions back into master data and plays the production with them.
// Everything is resolved before a widget is made, so an early return leaves the menu on screen.
void DebugMenu::StartGachaProdcution() {
  const ProductionContents& page = productionContents;
  const auto gachaId = ChosenGachaId();
  if (!gachaId) return;
  const auto prize = At(MasterLoader::GetGachaTableDataByGachaId(*gachaId), page.prizeDropdown->Value());
  // At takes a vector, so the fixed array is copied into one. Position 1 gives the ticket.
  const auto cost = At(std::vector(costTypeList.begin(), costTypeList.end()), page.costTypeDropdown->Value());
  if (!prize || !cost) return;
  // The dropdown counts from 0 and rarities from 1: the third option has value 2 and gives rarity
  // 3.
  const int rarity = page.rarityLevelDropdown->Value() + 1;

  const auto widgets = UIManager::Instance();
  // Kept in a member because the callback below needs the widget after this method has returned.
  debugGachaProductionPanel = widgets->CreateUIWidget<home::GachaProduction>(widgets->PopupContainer());
  ShowPreview(debugGachaProductionPanel);
  debugGachaProductionPanel->InitDebug(*gachaId, cost->type, (*prize)->GetMasterId(), rarity, page.newFlag->IsOn(),
                                       Bind([this] {
                                         debugGachaProductionPanel->Destroy();
                                         // The exchange empties the member while handing the
                                         // widget over, so the menu keeps no reference to an ended
                                         // preview.
                                         ClosePreview(std::exchange(debugGachaProductionPanel, nullptr));
                                       }));
}

void DebugMenu::StartFusionProdcution() {
  const auto equipmentId = At(FusableEquipmentIds(), productionContents.fusionDropdown->Value());
  if (!equipmentId) return;
  const auto row = MasterLoader::RequireCollectiveEquip(*equipmentId);
  // Every material is a copy of the equipment itself: if its rarity needs two, the list is the id
  // twice. The round parentheses matter, as they mean a count and a value, not two elements.
  const std::vector<int> materials(static_cast<std::size_t>(MasterLoader::GetFusionMaterialNumByRarity(row->rarity)),
                                   *equipmentId);
  const int maxLevel = MasterLoader::GetEquipmentMaxLevelByRarity(row->rarity);
  // The cast drops the slider's fraction, then the level is held between 1 and the rarity's
  // maximum: with a maximum of 40, 55.5 becomes 40. The inner max keeps the upper bound at 1 or
  // more, because std::clamp is undefined when its bounds are reversed.
  const int level =
      std::clamp(static_cast<int>(productionContents.fusionBaseLevelSlider->Value()), 1, std::max(maxLevel, 1));

  const auto widgets = UIManager::Instance();
  debugFusionProductionPanel = widgets->CreateUIWidget<home::FusionProduction>(widgets->PopupContainer());
  ShowPreview(debugFusionProductionPanel);
  debugFusionProductionPanel->InitDebug(*equipmentId, level, materials, Bind([this] {
    debugFusionProductionPanel->Destroy();
    ClosePreview(std::exchange(debugFusionProductionPanel, nullptr));
  }));
}

// Hides the menu's own node, whichever production is shown. ClosePreview must follow, or the menu
// stays inactive.
void DebugMenu::ShowPreview(Ref<UIWidget> /*production*/) { GetNode().SetActive(false); }

void DebugMenu::ClosePreview(Ref<UIWidget> production) {
  UIManager::Instance()->DestroyUIWidget(production);
  GetNode().SetActive(true);
}

// Drops the fraction in the same way as StartFusionProdcution, so 12.7 is shown as 12.
void DebugMenu::SetFusionBaseLevel() {
  const float value = productionContents.fusionBaseLevelSlider->Value();
  productionContents.fusionSliderValueText->SetText(std::to_string(static_cast<int>(value)));
}

void DebugMenu::OnEnableInfo() {
  InfoAppVersionText->SetText(AppVersion::GetAppVersion());
  InfoBuildGUIDText->SetText(std::string(platform::AppInfo::BuildGuid()));
  InfoMasterVersionText->SetText("Local");
  InfoPlayerIDText->SetText(LocalModelLoader::Instance().Player()->PlayerId());
  InfoPlayFabTitleIdText->SetText(platform::PlayFabClientAPI::Settings().titleId);

  // These stay empty outside a run and are still written at the end, which clears what an earlier
  // run left on the page.
  std::string hero, ally, stageFloor, field, background, level;
  // Both tests are needed: a field manager may exist before it has logic data, and the party and
  // info data are dereferenced without a further check.
  if (const auto run = World::FindComponent<FieldManager>(); run && run->CurrentLogicFieldData()) {
    const auto& party = *run->LocalLogicFieldPartyData();
    const auto& info = *run->LocalLogicFieldInfoData();
    const int heroId = party.LocalLogicFieldHero()->MasterHeroId();
    if (MasterLoader::FindHero(heroId)) hero = fmt::format("{}:{}", heroId, HeroName(heroId));
    // An ally id of 0 or less means there is no ally, and the line stays empty.
    if (const int allyId = party.LocalLogicFieldAlly()->MasterAllyId(); allyId > 0) {
      ally = fmt::format("{}:{}", allyId, HeroName(allyId));
    }
    if (const auto stage = MasterLoader::FindStage(info.MasterStageId()); stage && info.MasterStageId() > 0) {
      // The floor index is a position in the stage's list. With floors 31 and 32, index 1 shows
      // FloorId:32; an index past the end shows FloorId:0.
      const auto floorId = At(stage->floorIds, info.CurrentFloorIndex());
      stageFloor = fmt::format("StageId:{} FloorId:{} Loop:{}", info.MasterStageId(), floorId.value_or(0),
                               info.StageLoopCount());
    }
    field = fmt::format("FieldId:{}", info.MasterFieldId());
    // The field id is shown even when it has no row; only the background and level names then stay
    // empty.
    if (const auto row = MasterLoader::FindField(info.MasterFieldId())) {
      background = row->bgId;
      level = row->levelId;
    }
  }
  InfoControlCharacterIdText->SetText(hero);
  InfoAllyCharacterIdText->SetText(ally);
  InfoStageFloorIdText->SetText(stageFloor);
  InfoFieldIdText->SetText(field);
  InfoBGNameText->SetText(background);
  InfoLevelNameText->SetText(level);
}

// Copies what the texts show now and reads no data again, so OnEnableInfo has to have filled them.
void DebugMenu::OnInfoTabButtonClicked() const {
  const std::pair<const char*, Ref<Text>> lines[] = {
      {"AppVersion ", InfoAppVersionText},       {"BuildGUID ", InfoBuildGUIDText},
      {"MasterVersion ", InfoMasterVersionText}, {"PlayerId ", InfoPlayerIDText},
      {"Hero ", InfoControlCharacterIdText},     {"Ally ", InfoAllyCharacterIdText},
      {"Stage ", InfoStageFloorIdText},          {"Field ", InfoFieldIdText},
      {"Background ", InfoBGNameText},           {"Level ", InfoLevelNameText}};
  std::string copied;
  // An empty value still leaves its label on a line, so the result is never blank and
  // CopyForClipboard does not ignore it.
  for (const auto& [label, text] : lines) copied += label + text->GetText() + "\n";
  CopyForClipboard(copied);
}

}  // namespace devtools
