#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/contract/debug_function.h"
#include "data/master/rows/offers.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "frame/scenes/game_scene_base.h"
#include "frame/widgets/ui_widget.h"

namespace home {
class FusionProduction;
class GachaProduction;
}  // namespace home

namespace devtools {

enum class DebugCategory { Battle, Home, PlayFab, ServerData, Info, Gacha };

/// What a button of the menu's template does. Each button names its entry with a `DebugMenuEntry`.
enum class DebugMenuEntryType {
  // The stored switches, in the order in which making the menu applies them.
  AttackArea,
  SceneLoadingTime,
  ScoreViewing,
  AllysSpearMode,
  AllysShieldMode,
  EnemiesSpearMode,
  EnemiesShieldMode,
  DenyHeroAttackMode,
  DenyAllyAttackMode,
  DPSCheckMode,
  AllowSkipFloor,
  NoPlayStory,
  ScrollTest,
  DynamicCamera,
  // Home.
  Localize,
  AddEquipment,
  AddItem,
  ReleaseCharacter,
  MaxCharaEquip,
  AppRestart,
  CustomPartyEdit,
  HeroChange,
  AllyChange,
  // Gacha.
  GachaProduction,
  FusionProduction,
  // Back end.
  PlayFabLogin,
  PlayFabExecuteLoginBonus,
  PlayFabGetVirtualCurrency,
  PlayFabSetMission,
  AddTestPresent1,
  AddTestPresent2,
  AddTestPresent3,
  ServerDataRefresh,
  DisplayClearedMissionId,
  DisplayHaveCharacter,
  AllHaveCharacterRelease,
  AllHaveCharacterReleaseAndRareMax,
  CloseMenu,
};

/// Marks a button of the debug menu's template with what it does.
class DebugMenuEntry final : public Component {
 public:
  DebugMenuEntryType Type() const { return entry; }

 private:
  DebugMenuEntryType entry = DebugMenuEntryType::AttackArea;
  FIELDS(entry)
};

/// The developer overlay that a touch of four fingers opens and closes over any scene: switches of the field code,
/// the run selections, edits of the saves, previews of the productions, the back end's state and the build's facts.
/// Only the developer build makes it, once, in the debug container; it lives as long as the interface.
class DebugMenu final : public UIWidget {
 public:
  /// The run selections. Nothing outside the menu reads them.
  struct RunSelections {
    int DebugFieldId = 1;
    int DebugStageId = 1;
    int DebugFloorNum = 0;
    int DebugLoopCount = 0;
    int DebugElement = 0;
  };

  struct DebugMenuCategory {
    Ref<Node> panel;
    /// The page shown when the menu is made.
    bool isFirstViewing = false;
    DebugCategory category = DebugCategory::Battle;
    FIELDS(panel, isFirstViewing, category)
  };

  struct DebugTabCategory {
    Ref<Toggle> tabButton;
    DebugCategory category = DebugCategory::Battle;
    FIELDS(tabButton, category)
  };

  /// The Gacha page's controls.
  struct ProductionContents {
    Ref<Dropdown> gachaDropdown, prizeDropdown, costTypeDropdown, rarityLevelDropdown;
    Ref<Toggle> newFlag;
    Ref<Dropdown> fusionDropdown;
    Ref<Slider> fusionBaseLevelSlider;
    Ref<Text> fusionSliderValueText;
    FIELDS(gachaDropdown, prizeDropdown, costTypeDropdown, rarityLevelDropdown, newFlag, fusionDropdown,
           fusionBaseLevelSlider, fusionSliderValueText)
  };

  /// The rows of the ServerData page, by `DebugServerDataChange`.
  enum class DebugServerDataChange {
    Jem,
    GachaTicket,
    GachaPoint,
    ContinueTicket,
    LoginCount,
    LoginTime,
    MissionClearId,
    HaveCharacter
  };
  static constexpr int ServerDataChangeCount = 8;

  struct ServerChangeContents {
    OptionalRef<InputField> inputField;
    OptionalRef<Text> currentText;
    OptionalRef<Button> button;
    /// The rarity of the owned-character row.
    OptionalRef<InputField> OptionalInputField;
    FIELDS(inputField, currentText, button, OptionalInputField)
  };

  // Stored settings, as integers and flags as 1 or 0.
  static constexpr const char* DebugFieldIdKey = "DebugMenu-DebugFieldIdKey";
  static constexpr const char* DebugStageIdKey = "DebugMenu-DebugStageID";
  static constexpr const char* DebugFloorNumKey = "DebugMenu-DebugFloorNumKey";
  static constexpr const char* DebugLoopCountKey = "DebugMenu-DebugLoopCountKey";
  static constexpr const char* DebugElementKey = "DebugMenu-DebugElementKey";
  static constexpr const char* SelectFieldToggleKey = "DebugMenu-PlayerPrefsKeySelectFieldToggle";
  static constexpr const char* SelectStageToggleKey = "DebugMenu-PlayerPrefsKeySelectStageToggle";
  static constexpr const char* SelectFloorToggleKey = "DebugMenu-PlayerPrefsKeySelectFloorToggle";
  static constexpr const char* SelectCountToggleKey = "DebugMenu-PlayerPrefsKeySelectCountToggle";
  static constexpr const char* SelectElementToggleKey = "DebugMenu-PlayerPrefsKeySelectElementToggle";
  static constexpr const char* CustomPartyToggleKey = "DebugMenu-PlayerPrefsKeyCustomPartyToggle";
  static constexpr const char* LocalizeKey = "DebugMenu-PlayerPrefsKeyLocalize";
  static constexpr int DefaultFieldId = 100;
  /// Seconds before the gesture may toggle the menu again.
  static constexpr float GestureCoolDown = 1;
  static constexpr int GestureTouches = 4;

  static Ref<DebugMenu> Instance();
  /// Does nothing while there is one. The caller has made the toast and the party selector first.
  static void CreateInstance();
  static RunSelections& Selections();
  /// Ignores a text that is empty or blank.
  static void CopyForClipboard(std::string_view copyText);

  void Init(Action<> initializedCallback = nullptr) override;
  bool IsOpen() const;
  void Show();
  void Hide();
  void OnChangeDebugCategory(DebugCategory selectCategory);
  /// Tells with a toast when the current scene is another.
  static bool CheckScene(GameSceneType type);
  /// Runs what the entry's button does.
  void OnEntryClicked(DebugMenuEntryType entry);

  // Run selections: each ends an edit of its input.
  void OnDebugFieldSelectorEndEdit();
  void OnDebugStageSelectorEndEdit();
  void OnDebugFloorSelectorEndEdit();
  void OnDebugLoopCountSelectorEndEdit();
  void OnDebugElementSelectorEndEdit();

  // Gacha page.
  void OnEnableGacha() { SetDropdownList(false); }
  void SetDropdownList(bool changeGachaIdOnly);
  void StartGachaProdcution();
  void StartFusionProdcution();
  void SetFusionBaseLevel();

  // Info page.
  void OnEnableInfo();
  void OnInfoTabButtonClicked() const;

  // Back-end pages (debug_menu_server.cpp).
  void OnPlayFabLogin();
  void OnPlayFabExecuteLoginBonus();
  void OnPlayFabGetVirtualCurrency();
  void OnPlayFabSetMission();
  void PlayFabAddTestPresent(const std::string& itemId);
  bool IsAddingTestPresent() const { return _addTestPresentConnecting; }
  void OnEnableServerData() { ReflashServerDataText(); }
  void ReflashServerDataText();
  void OnServerChangeVirtualCurrency(DebugServerDataChange row);
  void OnServerChangeLoginCount();
  void OnServerChangeLoginTime();
  void OnServerAddMissionId();
  void OnServerChangeHaveCharacter();
  void OnServerAllHaveCharacterRelease();
  void OnServerAllHaveCharacterReleaseAndRareMax();
  // Both close the menu, which would cover the dialog.
  void OnDisplayClearedMissionId();
  void OnDisplayHaveCharacter();
  void OnServerDataRefresh();
  static void SetCommunicationLocalStorage(const backend::ExecuteDebugCommandReturn& debugReturn);

  /// The record that the last change row built, as JSON, for the record's target; none before any.
  const std::optional<std::pair<backend::DebugCommandTarget, std::string>>& LastDebugCommand() const {
    return lastDebugCommand;
  }

 private:
  struct DebugSwitch;
  static const std::array<DebugSwitch, 14>& Switches();

  void EachFrame() override;

  void BindControls();
  void LoadRunSelections();
  void ApplyStoredSwitches();
  void OnSwitchClicked(const DebugSwitch& entry);
  void OnLocalizeButtonClicked();
  static void OnAddEquipmentButtonClicked();
  static void OnAddItemButtonClicked();
  static void OnReleaseCharacterButtonClicked();
  static void OnMaxCharaEquipButtonClicked();
  void OnAppRestartButtonClicked();
  void OnCustomPartyEditButtonClicked();
  // The menu offers no change of hero or ally: these two buttons only log that.
  static void OnHeroChangeButtonClicked();
  static void OnAllyChangeButtonClicked();
  void RunPageEntryAction(DebugCategory category);
  /// Stores a run selection and writes it back into its input.
  void KeepSelection(int RunSelections::*member, const char* key, InputField& input, int value);

  std::optional<int> ChosenGachaId() const;
  void ShowPreview(Ref<UIWidget> production);
  void ClosePreview(Ref<UIWidget> production);

  void ChangeVirtualCurrencyAmount(DebugServerDataChange row, const char* currency);
  void ExecuteDebugCommand(backend::DebugCommandTarget target, std::string jsonString);
  template <class Record>
  void Execute(backend::DebugCommandTarget target, const Record& record);
  std::string RowInput(DebugServerDataChange row) const;

  Ref<InputField> debugFieldSelector, debugStageSelector, debugFloorSelector, debugCountSelector;
  Ref<Dropdown> debugElementSelector;
  Ref<Text> playFabIdFiend, moneyDisplayFiled;
  Ref<Toggle> SelectFieldToggle, SelectStageToggle, SelectFloorToggle, SelectElementToggle, SelectCountToggle,
      CustomPartyToggle;
  std::vector<DebugMenuCategory> menus;
  std::vector<DebugTabCategory> tabs;
  Ref<Node> basePanel;
  ProductionContents productionContents;
  Ref<Text> InfoAppVersionText, InfoBuildGUIDText, InfoMasterVersionText, InfoPlayerIDText, InfoControlCharacterIdText,
      InfoAllyCharacterIdText, InfoStageFloorIdText, InfoFieldIdText, InfoBGNameText, InfoLevelNameText,
      InfoPlayFabTitleIdText;
  Ref<Button> InfoTabButton, InfoAppVersionButton, InfoBuildGUIDButton, InfoMasterVersionButton, InfoPlayerIdButton;
  Ref<Toggle> serverErrorToggleForce, serverErrorToggleRandom, serverErrorToggleDelay, serverErrorToggleUpdateOnly;
  std::vector<ServerChangeContents> serverChangeContents;
  Ref<InputField> clearMissionInput;
  FIELDS(debugFieldSelector, debugStageSelector, debugFloorSelector, debugCountSelector, debugElementSelector,
         playFabIdFiend, moneyDisplayFiled, SelectFieldToggle, SelectStageToggle, SelectFloorToggle,
         SelectElementToggle, SelectCountToggle, CustomPartyToggle, menus, tabs, basePanel, productionContents,
         InfoAppVersionText, InfoBuildGUIDText, InfoMasterVersionText, InfoPlayerIDText, InfoControlCharacterIdText,
         InfoAllyCharacterIdText, InfoStageFloorIdText, InfoFieldIdText, InfoBGNameText, InfoLevelNameText,
         InfoPlayFabTitleIdText, InfoTabButton, InfoAppVersionButton, InfoBuildGUIDButton, InfoMasterVersionButton,
         InfoPlayerIdButton, serverErrorToggleForce, serverErrorToggleRandom, serverErrorToggleDelay,
         serverErrorToggleUpdateOnly, serverChangeContents, clearMissionInput)

  std::optional<DebugMenuCategory> currentMenu;
  float waitTime = 0;
  Ref<home::GachaProduction> debugGachaProductionPanel;
  Ref<home::FusionProduction> debugFusionProductionPanel;
  bool _addTestPresentConnecting = false;
  /// Nothing sets it; the reload entry reads it.
  bool debugServerConnecting = false;
  std::optional<std::pair<backend::DebugCommandTarget, std::string>> lastDebugCommand;
};

/// The cost types that the Gacha page offers, in its order, with their labels.
struct DebugCostType {
  MasterGachaConsumeType type;
  const char* label;
};
inline constexpr std::array<DebugCostType, 3> costTypeList{{{MasterGachaConsumeType::Jem, "課金石"},
                                                            {MasterGachaConsumeType::Ticket, "ガチャチケット"},
                                                            {MasterGachaConsumeType::Point, "ガチャポイント"}}};

}  // namespace devtools
