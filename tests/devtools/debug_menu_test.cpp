/*
 * Checks the developer tools in a running game: that they are absent from a plain session, and how
 * the debug menu, log viewer, scroll window and party selector behave in one started with dev on.
 * The DevTools fixture restarts the player and plays through to the title, so that the master
 * tables can be read. Tests mix played taps and keys with direct calls on the tools' single
 * instances. They then compare the selections, the stored settings, the last debug command built
 * and the local mirror of server data. Input goes through Enter and OpenMenu, which count on the
 * menu's tab and row names.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/commands/state/communication_local_storage.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/stages.h"
#include "devtools/debugmenu/debug_log_menu.h"
#include "devtools/debugmenu/debug_menu.h"
#include "devtools/debugmenu/debug_scroll_window.h"
#include "devtools/party/debug_party_preset_list.h"
#include "devtools/party/debug_party_selector.h"
#include "devtools/party/debug_party_selector_rows.h"
#include "engine/assets/text_asset.h"
#include "engine/core/field_values.h"
#include "engine/core/log.h"
#include "engine/core/stored_settings.h"
#include "engine/device/device.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "field/run/events/field_next_floor_controller.h"
#include "frame/diagnostics/dps_checker.h"
#include "frame/widgets/game_toast.h"
#include "frame/widgets/ui_manager.h"
#include "platform/service/playfab_client_api.h"
#include "playtest/screen_view.h"
#include "support/game_test.h"
#include "support/local_zone.h"

namespace devtools {
namespace {

using backend::DebugCommandTarget;

using WithoutDev = test::GameTest;

TEST_F(WithoutDev, NoDeveloperToolIsThere) {
  // F4 is held for 0.2 s, longer than the 0.1 s that opens the menu when dev is on, so a menu that
  // existed would have had time to react.
  Play("include common/title.play\nkey F4 0.2\nkey F3 1.5");
  EXPECT_FALSE(DebugMenu::Instance());
  EXPECT_FALSE(DebugLogMenu::Instance());
  EXPECT_FALSE(DebugPartySelector::Instance());
  EXPECT_FALSE(GameToast::Instance());
  EXPECT_FALSE(World::FindByName("DebugMenu"));
  EXPECT_FALSE(Log::IsEnabled());
}

/// The game with --dev, at the title, the tables downloaded.
class DevTools : public test::GameTest {
 protected:
  // The base class starts its player without dev, so that session is replaced by one over the same
  // data folder. The title script runs next, since the tests read the tables straight away.
  DevTools() {
    player.reset();
    player.emplace(playtest::PlayerConfig{.game = {.dataFolder = dataFolder.Path(), .language = "en", .dev = true}});
    Play("include common/title.play");
  }

  // Dereferences the instance, which exists only in a dev session.
  static DebugMenu& Menu() { return *DebugMenu::Instance(); }

  /// Replaces an input's text, as a player would, and ends the edit.
  void Enter(std::string_view input, std::string_view text) {
    // End puts the caret after the last character, so that the backspaces remove the whole text.
    // Twelve of them clear at most twelve characters; a longer value would keep its beginning.
    std::string lines = fmt::format("tap {}\nkey End\n", input);
    for (int i = 0; i < 12; ++i) lines += "key Backspace\n";
    // With empty text no type line is added, and the input is simply left cleared.
    if (!text.empty()) lines += fmt::format("type {}\n", text);
    Play(lines + "key Enter");
  }

  void OpenMenu(std::string_view tab) {
    // F4 toggles, so pressing it while the menu is open would close it.
    if (!Menu().IsOpen()) Play("key F4 0.1\nuntil DebugMenu/BasePanel/Tabs");
    Play(fmt::format("tap Tabs/{}\nwait 0.2", tab));
  }
};

TEST_F(DevTools, FourFingersToggleTheMenuOncePerSecond) {
  EXPECT_FALSE(Menu().IsOpen());
  Play("key F4 0.1");
  EXPECT_TRUE(Menu().IsOpen());
  // This press ends about 0.6 s after the menu opened, still inside the one-second cool-down.
  Play("key F4 0.5");
  EXPECT_TRUE(Menu().IsOpen()) << "within the cool-down";
  // The wait brings the time since opening to about 1.2 s (0.1 + 0.5 + 0.6), so this press counts
  // again.
  Play("wait 0.6\nkey F4 0.1");
  EXPECT_FALSE(Menu().IsOpen());
  Play("key F4 2.5");
  EXPECT_FALSE(Menu().IsOpen()) << "held for 2.5 s it toggles three times";
}

TEST_F(DevTools, RunSelectionsFallBackInsteadOfFailing) {
  OpenMenu("Battle");
  // Floors are numbered from zero, so the highest valid number is one less than the count of floor
  // ids.
  const int lastFloor = static_cast<int>(MasterLoader::RequireStage(1)->floorIds.size()) - 1;
  const int startStage = MasterLoader::LoadStartupData()->stageId;
  Play("tap UseField");
  Enter("FieldId/Input", "1001");
  EXPECT_EQ(DebugMenu::Selections().DebugFieldId, 1001);
  // Two kinds of bad input part here. "abc" is no number and leaves 1001 in place, while 99999
  // parses but names no field and falls back to the default.
  Enter("FieldId/Input", "abc");
  EXPECT_EQ(DebugMenu::Selections().DebugFieldId, 1001) << "unparsable input keeps the value";
  Enter("FieldId/Input", "99999");
  EXPECT_EQ(DebugMenu::Selections().DebugFieldId, DebugMenu::DefaultFieldId);
  EXPECT_EQ(StoredSettings::GetInt(DebugMenu::SelectFieldToggleKey), 0) << "an unknown field turns its use off";

  // Floor numbers are clamped instead of refused: 700 becomes the last floor and -3 becomes 0.
  Enter("FloorNum/Input", "700");
  EXPECT_EQ(DebugMenu::Selections().DebugFloorNum, lastFloor);
  Enter("FloorNum/Input", "-3");
  EXPECT_EQ(DebugMenu::Selections().DebugFloorNum, 0);
  // Puts the floor back at its upper end, so that the stage change below has a high floor to check
  // again.
  Enter("FloorNum/Input", "700");
  Enter("StageId/Input", "99999");
  EXPECT_EQ(DebugMenu::Selections().DebugStageId, startStage);
  EXPECT_EQ(StoredSettings::GetInt(DebugMenu::DebugStageIdKey), startStage);
  EXPECT_LE(DebugMenu::Selections().DebugFloorNum, lastFloor) << "the stage re-checks the floor";
  // Falling back must be handled quietly, without an error being thrown and caught on the way.
  EXPECT_EQ(CaughtErrors::Count(), 0);
}

TEST_F(DevTools, SwitchesAreStoredAndAppliedThroughTheirSetters) {
  OpenMenu("Battle");
  EXPECT_FALSE(DPSChecker::Instance()->IsOn());
  // One click has to reach both the running recorder and the stored setting; either alone would
  // leave the two out of step.
  Menu().OnEntryClicked(DebugMenuEntryType::DPSCheckMode);
  EXPECT_TRUE(DPSChecker::Instance()->IsOn());
  EXPECT_EQ(StoredSettings::GetInt("DebugMenu-PlayerPrefsKeyDpsMode"), 1);
  EXPECT_TRUE(Menu().IsOpen()) << "the DPS switch keeps the menu open";
  Menu().OnEntryClicked(DebugMenuEntryType::AllowSkipFloor);
  EXPECT_TRUE(*FieldNextFloorController::AlwaysSkip);
  EXPECT_FALSE(Menu().IsOpen()) << "the floor-skip switch closes it";
  // The menu was closed by the entry before, yet the entry's handler still works when called
  // directly.
  Menu().OnEntryClicked(DebugMenuEntryType::DPSCheckMode);
  EXPECT_FALSE(DPSChecker::Instance()->IsOn());
  EXPECT_EQ(StoredSettings::GetInt("DebugMenu-PlayerPrefsKeyDpsMode"), 0);
}

TEST_F(DevTools, ChangeRowsBuildOnlyValidRecords) {
  OpenMenu("ServerData");
  // An empty json means that the row must build no command. Lists are refused as a whole:
  // "101,,103" and "101,x" give nothing, although 101 alone is valid.
  const struct {
    const char* input;
    const char* text;
    std::optional<std::string> json;
  } cases[] = {
      {"MissionRow/Input", "101,103", R"({"addClearIds":[101,103]})"},
      {"MissionRow/Input", "101,,103", std::nullopt},
      {"MissionRow/Input", "101,x", std::nullopt},
      {"MissionRow/Input", "99999", std::nullopt},
      {"TicketRow/Input", "7", R"({"virtualCurrency":"TK","toAmount":7})"},
      {"TicketRow/Input", "-1", std::nullopt},
      {"CharacterRow/Input", "99999", std::nullopt},
      {"CharacterRow/Input", "2", R"({"haveCharacters":[{"characterId":2,"rarity":0}]})"},
  };
  for (const auto& c : cases) {
    Enter(c.input, c.text);
    // The part before the slash names the row, so "TicketRow/Input" leads to a tap on
    // TicketRow/Change.
    const std::string row(std::string_view(c.input).substr(0, std::string_view(c.input).find('/')));
    // The last command stays until another is built, so refused input is recognized by an
    // unchanged value, not by an absent one. The text is copied before the tap, because the tap
    // may replace it.
    const std::optional<std::string> before =
        Menu().LastDebugCommand() ? std::optional(Menu().LastDebugCommand()->second) : std::nullopt;
    Play(fmt::format("tap {}/Change", row));
    const auto& made = Menu().LastDebugCommand();
    if (c.json) {
      ASSERT_TRUE(made) << c.input << " " << c.text;
      EXPECT_EQ(made->second, *c.json) << c.text;
    } else {
      EXPECT_EQ(made ? std::optional(made->second) : std::nullopt, before) << c.input << " " << c.text;
    }
  }

  // The id input still holds 2 from the last case, which built a valid record, so the rarity, one
  // above the maximum, is the only reason left to refuse.
  Enter("CharacterRow/Rarity", std::to_string(MasterLoader::LoadGameParameter()->heroMaxRarity + 1));
  const auto before = Menu().LastDebugCommand();
  Play("tap CharacterRow/Change");
  EXPECT_EQ(Menu().LastDebugCommand(), before) << "a rarity above the maximum builds nothing";
}

TEST_F(DevTools, AllCharactersBuildsNothingWhenEveryHeroIsOwned) {
  auto& mirror = backend::CommunicationLocalStorage::Instance();
  std::vector<backend::HaveCharacter> owned;
  // Fills the mirror with each hero in the table, so that none is missing and the call has nothing
  // to build.
  for (const int id : MasterLoader::GetHeroIdList()) owned.push_back({.charaId = id, .rarity = 1, .totalHave = 1});
  mirror.SetHaveCharacterList(owned);
  Menu().OnServerAllHaveCharacterRelease();
  EXPECT_FALSE(Menu().LastDebugCommand());

  // Dropping the last hero leaves exactly one missing. The command must name that id alone, with
  // rarity 1; the doubled braces in the expected text are fmt's escapes for single ones.
  owned.pop_back();
  mirror.SetHaveCharacterList(owned);
  Menu().OnServerAllHaveCharacterRelease();
  ASSERT_TRUE(Menu().LastDebugCommand());
  EXPECT_EQ(Menu().LastDebugCommand()->first, DebugCommandTarget::ChangeHaveCharacter);
  EXPECT_EQ(Menu().LastDebugCommand()->second, fmt::format(R"({{"haveCharacters":[{{"characterId":{},"rarity":1}}]}})",
                                                           MasterLoader::GetHeroIdList().back()));
}

TEST_F(DevTools, LoginTimeShowsTheUtcDate) {
  // HST10 is ten hours behind UTC, where time 0 falls on 1969/12/31 at 14:00. A date made in local
  // time would therefore differ from the expected 1970/01/01 00:00:00.
  const test::LocalZone honolulu("HST10");
  backend::CommunicationLocalStorage::Instance().SetLastLoginTime(0);
  OpenMenu("ServerData");
  Play("expect LoginTimeRow/Current 【 0 】*\nexpect LoginTimeRow/Current *(1970/01/01 00:00:00)");
}

TEST_F(DevTools, ATestGiftIsBoughtOnceWhilePressedTwice) {
  Play("tap TitleMainPanel/Start\nuntil-gone TitleMainPanel 60");
  Menu().PlayFabAddTestPresent("new-gift-test");
  // The second call comes while the first is still running and has to be ignored, not queued.
  Menu().PlayFabAddTestPresent("new-gift-test");
  EXPECT_TRUE(Menu().IsAddingTestPresent());
  RunUntil([] { return !Menu().IsAddingTestPresent(); });
  // The inventory is read back from the service, not from the menu's own state, so a second
  // purchase would show as a count of 2.
  const auto read = platform::PlayFabClientAPI::Call(protocol::GetUserInventoryRequest());
  RunUntil([&read] { return read.IsFilled(); });
  ASSERT_TRUE(read.Value().result);
  EXPECT_EQ(
      std::ranges::count(read.Value().result->Inventory, std::string("new-gift-test"), &protocol::ItemInstance::ItemId),
      1);
}

TEST_F(DevTools, TheLogViewerListsNewestFirstAndCopiesATab) {
  DebugLogMenu& viewer = *DebugLogMenu::Instance();
  // Clicking a tab also copies its text. A known clipboard value shows that an empty tab leaves
  // the clipboard alone.
  Device::SetClipboard("kept");
  viewer.OnTabClicked(DebugLogMenu::Tab::Warning);
  EXPECT_EQ(Device::Clipboard(), "kept") << "an empty tab copies nothing";

  Log::Info("first");
  Log::Warning("careful");
  viewer.OnLogMessage("", "", LogLevel::Error);
  // An exception is listed in the Error tab under the Error label, with its stack trace on the
  // line below the message.
  viewer.OnLogMessage("broken", "at Step()", LogLevel::Exception);
  Log::Info("second");
  using enum DebugLogMenu::Tab;
  EXPECT_TRUE(viewer.TabText(Normal).starts_with("<color=white>Log:second</color>\n<color=white>Log:first</color>"));
  // Message and stack trace are joined by a newline. The trace is empty here, so the newline
  // stands right before the closing tag.
  EXPECT_TRUE(viewer.TabText(Warning).starts_with("<color=yellow>Warning:careful\n</color>"));
  EXPECT_TRUE(viewer.TabText(Error).starts_with("<color=red>Error:broken\nat Step()</color>\n"));
  // The All tab merges the levels by time: "second" was logged after the exception and so comes
  // first.
  EXPECT_TRUE(viewer.TabText(All).starts_with("<color=white>Log:second</color>\n<color=red>Error:broken"));

  viewer.OnTabClicked(Error);
  EXPECT_EQ(Device::Clipboard(), viewer.TabText(Error));
}

TEST_F(DevTools, AScrollWindowShowsItsTextsAndClosesByItsButtonOnlyWhileItShows) {
  // Builds a window the way a tool would. The node is named so that the played scripts can find it
  // by path, and Init runs before any text is set.
  const auto open = [] {
    const auto widgets = UIManager::Instance();
    const auto window =
        widgets->CreateUIWidget<DebugScrollWindow>(DebugScrollWindow::TemplatePath, widgets->DebugContainer());
    window->GetNode().SetName("DebugScrollWindow");
    window->Init();
    return window;
  };
  auto window = open();
  // Captures the window variable by reference, so paths are looked up in whichever window it holds
  // at the time.
  const auto part = [&window](std::string_view path) { return window->GetNode().Find(path); };
  const auto text = [&part](std::string_view path) { return std::string(part(path)->GetComponent<Text>()->GetText()); };
  constexpr std::string_view Title = "Frame/Ribbon/Title",
                             Description = "Frame/Page/Scroll/Viewport/Content/Description";

  window->SetText("line 1\nline 2", "Hits");
  // An empty optional leaves that part as it was: this call changes only the title, and the later
  // one only the description.
  window->SetText(std::nullopt, "Damage");
  EXPECT_EQ(text(Title), "Damage");
  EXPECT_EQ(text(Description), "line 1\nline 2");
  window->SetText("the rest", std::nullopt);
  EXPECT_EQ(text(Title), "Damage");
  EXPECT_EQ(text(Description), "the rest");
  Play("wait 0.5\nshot debug-scroll-window.png");

  // The point is taken while the button still shows, so that the same spot can be tapped once it
  // is hidden.
  const auto closeAt = playtest::ReachablePoint(*part("Frame/Close"));
  ASSERT_TRUE(closeAt);
  window->HideCloseButton();
  EXPECT_FALSE(part("Frame/Close")->IsActiveSelf());
  player->Tap(*closeAt);
  Play("wait 0.5");
  EXPECT_TRUE(window) << "a hidden button is not there to tap";
  window->ShowCloseButton();
  Play("tap DebugScrollWindow/Frame/Close\nuntil-gone DebugScrollWindow 1");
  EXPECT_FALSE(window);

  // A fresh window covers the other way out, closing by call instead of by the button.
  window = open();
  window->CloseWindow();
  Play("until-gone DebugScrollWindow 1");
  EXPECT_FALSE(window);
  EXPECT_EQ(CaughtErrors::Count(), 0);
}

TEST_F(DevTools, ThePartySelectorShowsAPresetAndComposesAParty) {
  Play("key F4 0.1\ntap Tabs/Home\ntap EditParty\nuntil DebugPartySelector/Presets/Load");
  DebugPartySelector& selector = *DebugPartySelector::Instance();
  ASSERT_TRUE(selector.IsShown());
  // Picking an option only selects it; the party is read after Load, which also stores the chosen
  // index.
  Play("tap Presets/List\nwait 0.5\ntap Option1\ntap Presets/Load");
  EXPECT_EQ(StoredSettings::GetInt(DebugPartySelectorLoad::PlayerPrefsKeyLoadIndex), 1);

  const DebugPartyInfo party = selector.GetPartyInfo();
  EXPECT_EQ(party.HeroInfo.MasterId, 5);
  EXPECT_EQ(party.HeroInfo.RarityOrLevel, 7);
  // Stops the test here if the count is wrong, since the first element is read next.
  ASSERT_EQ(party.EquipSkills.size(), 2u);
  EXPECT_EQ(party.EquipSkills[0].Count, 3);
  // Skills brought by equipment are held apart from the additional ones, so both lists are checked
  // for each preset.
  const std::size_t equipmentSkills = selector.SkillList().GetEquipmentSkillInfo().size();
  EXPECT_GT(equipmentSkills, 0u);

  Play("tap Presets/List\nwait 0.5\ntap Option2\ntap Presets/Load");
  const DebugPartyInfo alone = selector.GetPartyInfo();
  // An id of -1 stands for none, both for the ally and for a piece of equipment.
  EXPECT_EQ(alone.AllyInfo.MasterId, -1);
  EXPECT_TRUE(std::ranges::all_of(alone.BodyEquipCollections,
                                  [](const auto& piece) { return piece.MasterCollectiveEquipId == -1; }));
  EXPECT_TRUE(selector.SkillList().GetEquipmentSkillInfo().empty()) << "None brings no skill";
  EXPECT_TRUE(alone.EquipSkills.empty()) << "loading replaces the additional skills";

  // The additional list was just emptied by the load, so two adds give exactly two rows and one
  // removal leaves one.
  Play("tap AddSkill/Add\ntap AddSkill/Add");
  ASSERT_EQ(selector.SkillList().GetAdditionalSkillInfo().size(), 2u);
  Play("tap Additional/Viewport/Content/SkillRow/Remove");
  EXPECT_EQ(selector.SkillList().GetAdditionalSkillInfo().size(), 1u);
  Play("tap DebugPartySelector/Close");
  EXPECT_FALSE(selector.IsShown());
}

TEST_F(DevTools, EveryPresetNamesRowsOfTheTables) {
  for (const auto& preset : DebugPartyPresetList::GetPresetList()) {
    const auto party = FromJsonText<DebugPartyInfo>(preset->Text(), ReadContext::Mode::Strict);
    EXPECT_TRUE(MasterLoader::FindHero(party.HeroInfo.MasterId)) << preset->Name();
    // Ally and equipment may be -1 for none, but the hero and each skill must be found in their
    // tables.
    EXPECT_TRUE(party.AllyInfo.MasterId == -1 || MasterLoader::FindAlly(party.AllyInfo.MasterId)) << preset->Name();
    // Pointers let one loop walk the three equipment lists without copying them.
    for (const auto* pieces :
         {&party.BodyEquipCollections, &party.HeadEquipCollections, &party.AccessoryEquipCollections}) {
      for (const auto& piece : *pieces) {
        EXPECT_TRUE(piece.MasterCollectiveEquipId == -1 ||
                    MasterLoader::FindCollectiveEquip(piece.MasterCollectiveEquipId))
            << preset->Name() << " " << piece.MasterCollectiveEquipId;
      }
    }
    for (const auto& skill : party.EquipSkills)
      EXPECT_TRUE(MasterLoader::FindSkill(skill.MasterSkillId)) << preset->Name();
  }
}

}  // namespace
}  // namespace devtools
