// The debug menu itself: its making, its gesture, its pages, its stored switches and run selections, and its edits of
// the saves. The Gacha and Info pages are in debug_menu_pages.cpp, the back-end pages in debug_menu_server.cpp.

#include "devtools/debugmenu/debug_menu.h"
#include "engine/scene/component_type.h"

#include <fmt/format.h>

#include "backend/commands/queue/communication_manager.h"
#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/stages.h"
#include "data/rules/characters/local_logic_field_hero.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "data/save/models.h"
#include "devtools/party/debug_party_selector.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/core/stored_settings.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/combat/characters/field_ally_controller.h"
#include "field/combat/characters/field_player_controller.h"
#include "field/run/events/field_next_floor_controller.h"
#include "field/run/field_manager.h"
#include "frame/boot/game_main.h"
#include "frame/diagnostics/dps_checker.h"
#include "frame/scenes/game_scene_manager.h"
#include "frame/widgets/game_toast.h"
#include "frame/widgets/ui_manager.h"
#include "ui/runscreens/story/story_manager.h"

namespace devtools {

REGISTER_COMPONENT(DebugMenuEntry)
REGISTER_COMPONENT(DebugMenu)

/// A flag of the field or interface code that the menu keeps in the stored settings.
struct DebugMenu::DebugSwitch {
  // The menu button that flips this flag. OnEntryClicked finds the row by it.
  DebugMenuEntryType entry;
  const char* key;
  const char* label;
  // Whether a press also hides the menu, which lets a paused run go on.
  bool closesMenu;
  // Plain function pointers, so the lambdas in the table can capture nothing and have to reach
  // their flag through a static or an instance getter.
  bool (*get)();
  void (*set)(bool);
};

namespace {

PerBoot<Ref<DebugMenu>> instance;
PerBoot<DebugMenu::RunSelections> selections;

constexpr const char* MenuTemplate = "Debug/DebugMenu";
// Read at the menu's making, to no effect.
constexpr std::array UnusedKeys{"DebugMenu-PlayerPrefsKeyFPSMode", "DebugMenu-PlayerPrefsKeyForceGoHomeMode",
                                "DebugMenu-PlayerPrefsKeyNotEquipmentHaveWarning"};

FieldBattleManager::DebugSwitches& Battle() { return *FieldBattleManager::debugSwitches; }

// Does nothing when there is no toast widget, so callers need no check of their own.
void Toast(std::string_view message) {
  if (const auto toast = GameToast::Instance()) toast->ShowMessage(message);
}

// Looked up anew at each call and not kept, as a run may have begun or ended since the last one.
// The answer can be null, which Show and Hide check.
Ref<FieldManager> RunManager() { return World::FindComponent<FieldManager>(); }

}  // namespace

// One row for each stored switch. ApplyStoredSwitches, OnEntryClicked and OnSwitchClicked all work
// from this table, so a new switch needs a row here and no case in OnEntryClicked.
const std::array<DebugMenu::DebugSwitch, 14>& DebugMenu::Switches() {
  using enum DebugMenuEntryType;
  // The size is written out, here and in the return type, and must match the number of rows: a row
  // too few would leave an element with null functions, which ApplyStoredSwitches would call.
  static const std::array<DebugSwitch, 14> switches{{
      {AttackArea, "DebugMenu-PlayerPrefsKeyAttackArea", "Show Attack Area ", true,
       [] { return Battle().showAttackAreaDebug; }, [](bool on) { Battle().showAttackAreaDebug = on; }},
      {SceneLoadingTime, "DebugMenu-PlayerPrefsKeyShowLoadingTime", "Show loading time ", true,
       [] { return *FieldManager::ShowLoadingTime; }, [](bool on) { *FieldManager::ShowLoadingTime = on; }},
      {ScoreViewing, "DebugMenu-PlayerPrefsKeyScoreViewing", "View Field Score Mode ", true,
       [] { return *FieldManager::showScoreDebug; }, [](bool on) { *FieldManager::showScoreDebug = on; }},
      {AllysSpearMode, "DebugMenu-PlayerPrefsKeyAllysSpearMode", "Allys Hoko Mode ", false,
       [] { return Battle().isAllysSpearMode; }, [](bool on) { Battle().isAllysSpearMode = on; }},
      {AllysShieldMode, "DebugMenu-PlayerPrefsKeyAllysShieldMode", "Allys Tate Mode ", false,
       [] { return Battle().isAllysShieldMode; }, [](bool on) { Battle().isAllysShieldMode = on; }},
      {EnemiesSpearMode, "DebugMenu-PlayerPrefsKeyEnemiesSpearMode", "Enemies Hoko Mode ", false,
       [] { return Battle().isEnemiesSpearMode; }, [](bool on) { Battle().isEnemiesSpearMode = on; }},
      {EnemiesShieldMode, "DebugMenu-PlayerPrefsKeyEnemiesShieldMode", "Enemies Tate Mode ", false,
       [] { return Battle().isEnemiesShieldMode; }, [](bool on) { Battle().isEnemiesShieldMode = on; }},
      {DenyHeroAttackMode, "DebugMenu-PlayerPrefsKeyDenyHeroAttackMode", "Deny Hero Attack Mode ", false,
       [] { return *FieldPlayerController::isDenyHeroAttack; },
       [](bool on) { *FieldPlayerController::isDenyHeroAttack = on; }},
      {DenyAllyAttackMode, "DebugMenu-PlayerPrefsKeyDenyAllyAttackMode", "Deny Ally Attack Mode ", false,
       [] { return *FieldAllyController::isDenyAllyAttack; },
       [](bool on) { *FieldAllyController::isDenyAllyAttack = on; }},
      {DPSCheckMode, "DebugMenu-PlayerPrefsKeyDpsMode", "DPS Check Mode ", false,
       [] { return DPSChecker::Instance()->IsOn(); },
       [](bool on) {
         const auto recorder = DPSChecker::Instance();
         if (on) return recorder->On();
         // Switching off also saves what the recorder holds. This runs for a stored 0 as well,
         // when ApplyStoredSwitches sets every switch at the menu's making.
         recorder->Off();
         recorder->Save();
       }},
      {AllowSkipFloor, "DebugMenu-PlayerPrefsKeyAllowSkipFloor", "Always floor skip ", true,
       [] { return *FieldNextFloorController::AlwaysSkip; },
       [](bool on) { *FieldNextFloorController::AlwaysSkip = on; }},
      {NoPlayStory, "DebugMenu-PlayerPrefsKeyNoPlayStory", "No Play Story ", true, StoryManager::NoPlayStory,
       StoryManager::SetNoPlayStory},
      {ScrollTest, "DebugMenu-PlayerPrefsKeyScrollTest", "Scroll Test ", true, UIManager::ScrollTest,
       UIManager::SetScrollTest},
      {DynamicCamera, "DebugMenu-PlayerPrefsKeyDynamicCameraMode", "Limitbreak action sequence count ", false,
       [] { return *LocalLogicFieldHero::isLimitbreakActionSeqCount; },
       [](bool on) { *LocalLogicFieldHero::isLimitbreakActionSeqCount = on; }},
  }};
  return switches;
}

Ref<DebugMenu> DebugMenu::Instance() { return *instance; }
DebugMenu::RunSelections& DebugMenu::Selections() { return *selections; }

void DebugMenu::CreateInstance() {
  // A second call keeps the menu that is there, so its listeners are not bound twice.
  if (*instance) return;
  const auto widgets = UIManager::Instance();
  *instance = widgets->CreateUIWidget<DebugMenu>(MenuTemplate, widgets->DebugContainer());
  (*instance)->Init();
}

void DebugMenu::CopyForClipboard(std::string_view copyText) {
  // Text that is empty or only blanks leaves the clipboard as it was. What is copied is the text
  // as given, not the trimmed one.
  if (!Trim(copyText).empty()) Device::SetClipboard(copyText);
}

// The order matters: the first page is chosen and the stored values are filled in before
// BindControls adds the edit handlers, so filling the fields runs none of them. Hide comes last,
// so the menu starts closed with its page already chosen.
void DebugMenu::Init(Action<> /*initializedCallback*/) {
  for (const DebugTabCategory& tab : tabs) {
    tab.tabButton->onValueChanged.Add(Bind([this, category = tab.category](bool on) {
      // A change of tab can notify both the toggle that goes on and the one that goes off. Only
      // the one that goes on picks a page.
      if (on) OnChangeDebugCategory(category);
    }));
  }
  const auto first = std::ranges::find_if(menus, &DebugMenuCategory::isFirstViewing);
  // With no page marked as the first, none is chosen here and Show skips the page's entry action
  // until a tab is pressed.
  if (first != menus.end()) OnChangeDebugCategory(first->category);
  LoadRunSelections();
  ApplyStoredSwitches();
  BindControls();
  UIWidget::Init();
  Hide();
}

void DebugMenu::LoadRunSelections() {
  RunSelections& chosen = Selections();
  // The stored values are taken as they are. The checks against the master data run only when a
  // field is edited, in the handlers below.
  chosen.DebugFieldId = StoredSettings::GetInt(DebugFieldIdKey, DefaultFieldId);
  chosen.DebugStageId = StoredSettings::GetInt(DebugStageIdKey, 1);
  chosen.DebugFloorNum = StoredSettings::GetInt(DebugFloorNumKey, 0);
  chosen.DebugLoopCount = StoredSettings::GetInt(DebugLoopCountKey, 0);
  chosen.DebugElement = StoredSettings::GetInt(DebugElementKey, 0);
  debugFieldSelector->SetTextWithoutNotify(std::to_string(chosen.DebugFieldId));
  debugStageSelector->SetTextWithoutNotify(std::to_string(chosen.DebugStageId));
  debugFloorSelector->SetTextWithoutNotify(std::to_string(chosen.DebugFloorNum));
  debugCountSelector->SetTextWithoutNotify(std::to_string(chosen.DebugLoopCount));
  debugElementSelector->SetValueWithoutNotify(chosen.DebugElement);

  const std::pair<Ref<Toggle>, const char*> useToggles[] = {
      {SelectFieldToggle, SelectFieldToggleKey},     {SelectStageToggle, SelectStageToggleKey},
      {SelectFloorToggle, SelectFloorToggleKey},     {SelectCountToggle, SelectCountToggleKey},
      {SelectElementToggle, SelectElementToggleKey}, {CustomPartyToggle, CustomPartyToggleKey}};
  for (const auto& [toggle, key] : useToggles) {
    // The stored value is set without notifying and before the listener is added, so loading never
    // writes the setting back. Any number but 0 counts as on.
    toggle->SetOnWithoutNotify(StoredSettings::GetInt(key) != 0);
    // The listener copies the key's pointer and not the pair, because the array of pairs is gone
    // once this method returns.
    toggle->onValueChanged.Add([key](bool on) { StoredSettings::SetInt(key, on ? 1 : 0); });
  }
}

void DebugMenu::ApplyStoredSwitches() {
  // Every switch is set, those stored as off too, so a flag that was on by default ends up off
  // when its stored value is 0.
  for (const DebugSwitch& entry : Switches()) entry.set(StoredSettings::GetInt(entry.key) != 0);
  for (const char* key : UnusedKeys) StoredSettings::GetInt(key);
}

void DebugMenu::BindControls() {
  // Ties an input field to a handler without arguments. The text that the event passes is dropped,
  // since each handler reads its own field.
  const auto onEndEdit = [this](const Ref<InputField>& input, void (DebugMenu::*edit)()) {
    input->onEndEdit.Add(Bind([this, edit](const std::string&) { (this->*edit)(); }));
  };
  onEndEdit(debugFieldSelector, &DebugMenu::OnDebugFieldSelectorEndEdit);
  onEndEdit(debugStageSelector, &DebugMenu::OnDebugStageSelectorEndEdit);
  onEndEdit(debugFloorSelector, &DebugMenu::OnDebugFloorSelectorEndEdit);
  onEndEdit(debugCountSelector, &DebugMenu::OnDebugLoopCountSelectorEndEdit);
  debugElementSelector->onValueChanged.Add(Bind([this](int) { OnDebugElementSelectorEndEdit(); }));

  // Init has chosen a page by now and switched the other panels off, so inactive nodes have to be
  // included. Without that, the buttons on the hidden pages would never answer a press.
  for (const Ref<DebugMenuEntry>& entry : basePanel->GetComponentsInChildren<DebugMenuEntry>(Inactive::Include)) {
    // The type is read once, here, and copied into the listener. Each entry's node needs a Button
    // beside the DebugMenuEntry.
    entry->GetNode().GetComponent<Button>()->onClick.Add(Bind([this, type = entry->Type()] { OnEntryClicked(type); }));
  }

  productionContents.gachaDropdown->onValueChanged.Add(Bind([this](int) { SetDropdownList(true); }));
  productionContents.fusionBaseLevelSlider->onValueChanged.Add(Bind([this](float) { SetFusionBaseLevel(); }));
  InfoTabButton->onClick.Add(Bind([this] { OnInfoTabButtonClicked(); }));
  // The text is read at the press and not at the binding, so it is the one shown at that moment.
  // The label is never blank, so something is copied even while the text is empty: "PlayerId " and
  // a line break.
  const auto copy = [this](const Ref<Button>& button, const char* label, const Ref<Text>& text) {
    button->onClick.Add(Bind([label, text] { CopyForClipboard(label + text->GetText() + "\n"); }));
  };
  copy(InfoAppVersionButton, "AppVersion ", InfoAppVersionText);
  copy(InfoBuildGUIDButton, "BuildGUID ", InfoBuildGUIDText);
  copy(InfoMasterVersionButton, "MasterVersion ", InfoMasterVersionText);
  copy(InfoPlayerIdButton, "PlayerId ", InfoPlayerIDText);

  const auto serverErrors = [](const Ref<Toggle>& toggle, void (CommunicationManager::*set)(int)) {
    toggle->onValueChanged.Add([set](bool on) {
      // The queue is looked up at each change, as there may be none, and then the change is
      // dropped. These toggles are not kept in the stored settings, unlike the switches.
      if (const auto queue = CommunicationManager::Instance()) ((*queue).*set)(on ? 1 : 0);
    });
  };
  serverErrors(serverErrorToggleForce, &CommunicationManager::SetDebugServerErrorForce);
  serverErrors(serverErrorToggleRandom, &CommunicationManager::SetDebugServerErrorRandom);
  serverErrors(serverErrorToggleDelay, &CommunicationManager::SetDebugServerErrorDelay);
  serverErrors(serverErrorToggleUpdateOnly, &CommunicationManager::SetDebugServerErrorUpdateOnly);

  using enum DebugServerDataChange;
  // Rows whose change needs no argument, each with its own handler. The currency rows further down
  // share one handler and pass it their row.
  const std::pair<DebugServerDataChange, void (DebugMenu::*)()> rows[] = {
      {LoginCount, &DebugMenu::OnServerChangeLoginCount},
      {LoginTime, &DebugMenu::OnServerChangeLoginTime},
      {MissionClearId, &DebugMenu::OnServerAddMissionId},
      {HaveCharacter, &DebugMenu::OnServerChangeHaveCharacter}};
  for (const auto& [row, change] : rows) {
    // A row without a button is passed over, so a template may leave it out.
    if (const auto button = serverChangeContents.at(static_cast<int>(row)).button) {
      button->onClick.Add(Bind([this, change] { (this->*change)(); }));
    }
  }
  for (const auto row : {GachaTicket, GachaPoint, ContinueTicket}) {
    if (const auto button = serverChangeContents.at(static_cast<int>(row)).button) {
      button->onClick.Add(Bind([this, row] { OnServerChangeVirtualCurrency(row); }));
    }
  }
}

void DebugMenu::OnEntryClicked(DebugMenuEntryType entry) {
  using enum DebugMenuEntryType;
  const auto& switches = Switches();
  // The switches are tried first, so the cases below are only the entries that perform an action
  // once. A case for an entry that is also in the table would never be reached.
  if (const auto found = std::ranges::find(switches, entry, &DebugSwitch::entry); found != switches.end()) {
    return OnSwitchClicked(*found);
  }
  switch (entry) {
    case Localize: return OnLocalizeButtonClicked();
    case AddEquipment: return OnAddEquipmentButtonClicked();
    case AddItem: return OnAddItemButtonClicked();
    case ReleaseCharacter: return OnReleaseCharacterButtonClicked();
    case MaxCharaEquip: return OnMaxCharaEquipButtonClicked();
    case AppRestart: return OnAppRestartButtonClicked();
    case CustomPartyEdit: return OnCustomPartyEditButtonClicked();
    case HeroChange: return OnHeroChangeButtonClicked();
    case AllyChange: return OnAllyChangeButtonClicked();
    case GachaProduction: return StartGachaProdcution();
    case FusionProduction: return StartFusionProdcution();
    case PlayFabLogin: return OnPlayFabLogin();
    case PlayFabExecuteLoginBonus: return OnPlayFabExecuteLoginBonus();
    case PlayFabGetVirtualCurrency: return OnPlayFabGetVirtualCurrency();
    case PlayFabSetMission: return OnPlayFabSetMission();
    // The three test presents differ only in the id that is passed on.
    case AddTestPresent1: return PlayFabAddTestPresent("new-gift-test");
    case AddTestPresent2: return PlayFabAddTestPresent("new-gift-test-no-empty");
    case AddTestPresent3: return PlayFabAddTestPresent("new-gift-test-chara");
    case ServerDataRefresh: return OnServerDataRefresh();
    case DisplayClearedMissionId: return OnDisplayClearedMissionId();
    case DisplayHaveCharacter: return OnDisplayHaveCharacter();
    case AllHaveCharacterRelease: return OnServerAllHaveCharacterRelease();
    case AllHaveCharacterReleaseAndRareMax: return OnServerAllHaveCharacterReleaseAndRareMax();
    case CloseMenu: return Hide();
    // An entry with neither a row in the table nor a case does nothing when pressed.
    default: return;
  }
}

void DebugMenu::OnSwitchClicked(const DebugSwitch& entry) {
  // The new value comes from the live flag and not from the stored one. If other code has turned a
  // flag on while 0 is stored, a press turns it off and stores 0 again.
  const bool on = !entry.get();
  entry.set(on);
  StoredSettings::SetInt(entry.key, on ? 1 : 0);
  // The labels end in a space, which gives for example "Show Attack Area True".
  Toast(fmt::format("{}{}", entry.label, on ? "True" : "False"));
  // This entry's row drives the count of limit break action sequences, whatever its name says. Its
  // press also shows the processor's clock and the graphics device, whether it went on or off.
  if (entry.entry == DebugMenuEntryType::DynamicCamera) {
    Toast(std::to_string(Device::ProcessorMegahertz()));
    Toast(Device::GraphicsName());
  }
  if (entry.closesMenu) Hide();
}

void DebugMenu::EachFrame() {
  if (waitTime > 0) waitTime -= Time::Delta();
  // More touches than GestureTouches count as well. While the cool-down runs, touches are ignored,
  // so one gesture does not open and close the menu in successive frames. Fingers that stay down
  // switch it again once the time is over.
  if (waitTime > 0 || Input::TouchCount() < GestureTouches) return;
  waitTime = GestureCoolDown;
  IsOpen() ? Hide() : Show();
}

bool DebugMenu::IsOpen() const { return basePanel->IsActiveSelf(); }

void DebugMenu::Show() {
  basePanel->SetActive(true);
  if (const auto run = RunManager()) run->PauseByDebug();
  // The page's entry action runs at each opening and not only at a change of tab, so a page that
  // fills itself there is filled again after the menu was closed.
  if (currentMenu) RunPageEntryAction(currentMenu->category);
}

void DebugMenu::Hide() {
  basePanel->SetActive(false);
  // The run is told to resume at each call, also when the menu was not open, as at the end of
  // Init. It pairs with PauseByDebug in Show, so closing the menu by switching basePanel off
  // directly would leave a run paused.
  if (const auto run = RunManager()) run->ResumeByDebug();
}

void DebugMenu::OnChangeDebugCategory(DebugCategory selectCategory) {
  for (const DebugMenuCategory& menu : menus) {
    const bool chosen = menu.category == selectCategory;
    menu.panel->SetActive(chosen);
    if (!chosen) continue;
    // Kept so that Show can run the same page's entry action at the next opening.
    currentMenu = menu;
    RunPageEntryAction(menu.category);
  }
  // Set without notifying, because the tabs' own listeners call this method and would enter it
  // again. All tabs are set, so the right one is marked also when the page was chosen by code, as
  // in Init.
  for (const DebugTabCategory& tab : tabs) tab.tabButton->SetOnWithoutNotify(tab.category == selectCategory);
}

void DebugMenu::RunPageEntryAction(DebugCategory category) {
  switch (category) {
    case DebugCategory::Gacha: return OnEnableGacha();
    case DebugCategory::Info: return OnEnableInfo();
    case DebugCategory::ServerData: return OnEnableServerData();
    // The other pages need nothing done when they are shown.
    default: return;
  }
}

bool DebugMenu::CheckScene(GameSceneType type) {
  const auto scenes = GameSceneManager::Instance();
  // With no scene manager the answer is false too, with the same toast that names the screen to go
  // to.
  if (scenes && scenes->IsCurrentScene(type)) return true;
  Toast(fmt::format("Please run from {} screen", NameOf(type)));
  return false;
}

// Run selections.

void DebugMenu::KeepSelection(int RunSelections::*member, const char* key, InputField& input, int value) {
  // The value goes to three places that must agree: the selection in memory, the stored setting
  // and the field. Writing the field back shows the number that was really taken, for example
  // after a clamp, and does so without notifying.
  Selections().*member = value;
  StoredSettings::SetInt(key, value);
  input.SetTextWithoutNotify(std::to_string(value));
}

void DebugMenu::OnDebugFieldSelectorEndEdit() {
  // Text that is no number falls back to the current selection, which then goes through the same
  // check as a typed one.
  int id = ParseInt(debugFieldSelector->GetText()).value_or(Selections().DebugFieldId);
  if (!MasterLoader::FindField(id)) {
    id = DefaultFieldId;
    // An unknown field also ends the use of the chosen field. SetOn is used here and not
    // SetOnWithoutNotify, so that the listener from LoadRunSelections stores the toggle as off.
    if (SelectFieldToggle->IsOn()) SelectFieldToggle->SetOn(false);
  }
  KeepSelection(&RunSelections::DebugFieldId, DebugFieldIdKey, *debugFieldSelector, id);
}

void DebugMenu::OnDebugStageSelectorEndEdit() {
  int id = ParseInt(debugStageSelector->GetText()).value_or(Selections().DebugStageId);
  if (!MasterLoader::FindStage(id)) {
    const auto startup = MasterLoader::LoadStartupData();
    // An unknown stage becomes the one in the startup data, or stage 1 when that data cannot be
    // had.
    id = startup ? startup->stageId : 1;
  }
  KeepSelection(&RunSelections::DebugStageId, DebugStageIdKey, *debugStageSelector, id);
  // The floors depend on the stage, so the floor is checked again. This has to come after
  // KeepSelection, because the floor's handler reads the stage from the selections.
  OnDebugFloorSelectorEndEdit();
}

void DebugMenu::OnDebugFloorSelectorEndEdit() {
  int floor = ParseInt(debugFloorSelector->GetText()).value_or(Selections().DebugFloorNum);
  const auto stage = MasterLoader::FindStage(Selections().DebugStageId);
  const int last = stage ? static_cast<int>(stage->floorIds.size()) - 1 : 0;
  // Floors count from 0: in a stage with 10 floors the last is 9, so 12 becomes 9 and -3 becomes
  // 0. A stage without floors gives a last of -1, which is raised to 0 because std::clamp must not
  // get an upper bound below the lower one.
  floor = std::clamp(floor, 0, std::max(last, 0));
  KeepSelection(&RunSelections::DebugFloorNum, DebugFloorNumKey, *debugFloorSelector, floor);
}

void DebugMenu::OnDebugLoopCountSelectorEndEdit() {
  // Any number is taken, since there is no master data to check it against. Text that is no number
  // keeps the current count.
  const int count = ParseInt(debugCountSelector->GetText()).value_or(Selections().DebugLoopCount);
  KeepSelection(&RunSelections::DebugLoopCount, DebugLoopCountKey, *debugCountSelector, count);
}

void DebugMenu::OnDebugElementSelectorEndEdit() {
  // KeepSelection is not used, as it writes to an input field and the dropdown already shows its
  // value.
  Selections().DebugElement = debugElementSelector->Value();
  StoredSettings::SetInt(DebugElementKey, Selections().DebugElement);
}

// Edits of the saves.

void DebugMenu::OnLocalizeButtonClicked() {
  const auto settings = LocalModelLoader::Instance().GameSettings();
  const LocalizeMode mode =
      settings->LocalizeMode() == LocalizeMode::English ? LocalizeMode::Japanease : LocalizeMode::English;
  // Any mode other than English switches to English, so presses alternate between the two. The
  // mode is kept in the settings model and also in the stored settings, and both have to change
  // together.
  settings->ChangeLocalizeMode(mode);
  StoredSettings::SetInt(LocalizeKey, static_cast<int>(mode));
  Toast(fmt::format("Localize {}", NameOf(mode)));
  Hide();
}

void DebugMenu::OnAddEquipmentButtonClicked() {
  const auto box = LocalModelLoader::Instance().CollectiveEquipBox();
  box->Unlock(/*forceAdd=*/true);
  box->Save();
  Log::Info("OnAddEquipmentButtonClicked : Done.");
}

void DebugMenu::OnAddItemButtonClicked() {
  const auto box = LocalModelLoader::Instance().ItemBox();
  box->FillItem(999, /*isAdd=*/true);
  box->Save();
  Log::Info("OnAddItemButtonClicked : Done.");
}

void DebugMenu::OnReleaseCharacterButtonClicked() {
  LocalLogicHeroBox heroes(LocalModelLoader::Instance().HeroBox());
  heroes.Boot();
  heroes.Save();
  Log::Info("OnFullCharacterButtonClicked : Done.");
}

void DebugMenu::OnMaxCharaEquipButtonClicked() {
  LocalLogicHeroBox heroes(LocalModelLoader::Instance().HeroBox());
  // The logic object works on the hero box of the save models. Boot and MaxRarity run before the
  // one Save, so the heroes are saved with both changes.
  heroes.Boot();
  heroes.MaxRarity();
  heroes.Save();

  const auto box = LocalModelLoader::Instance().CollectiveEquipBox();
  box->Unlock(/*forceAdd=*/false);
  for (const auto& piece : box->CollectiveEquipList()) {
    if (const auto row = MasterLoader::FindCollectiveEquip(piece->MasterCollectiveEquipId())) {
      // The top level depends on the rarity in the piece's master row. A piece whose row is not
      // found keeps its level. The loop comes after Unlock, so it goes over the list as Unlock
      // left it, and the box is saved once at the end.
      piece->SetLevel(MasterLoader::GetEquipmentMaxLevelByRarity(row->rarity));
    }
  }
  box->Save();
  Log::Info("OnMaxCharaEquipButtonClicked : Done.");
}

void DebugMenu::OnAppRestartButtonClicked() { GameMain::Instance()->Restart(/*withClearCache=*/false); }

void DebugMenu::OnHeroChangeButtonClicked() { Log::Info("omit"); }

void DebugMenu::OnAllyChangeButtonClicked() { Log::Info("omit"); }

void DebugMenu::OnCustomPartyEditButtonClicked() {
  if (const auto selector = DebugPartySelector::Instance()) selector->SetActivation(true);
  // The menu closes even when there is no selector, and a run that it had paused goes on.
  Hide();
}

}  // namespace devtools
