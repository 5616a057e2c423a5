// The debug menu's PlayFab and ServerData pages: calls to the back end that the game makes nowhere else, the mirror of
// the player's server-side state, and the records that would change it.

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "backend/commands/function_commands.h"
#include "backend/commands/login/auth_service.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/refresh_command.h"
#include "backend/commands/state/command_module.h"
#include "backend/commands/state/communication_local_storage.h"
#include "backend/contract/constants.h"
#include "data/master/master_loader.h"
#include "data/master/rows/characters.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/offers.h"
#include "data/save/models.h"
#include "devtools/debugmenu/debug_menu.h"
#include "engine/core/enum_names.h"
#include "engine/core/field_values.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text.h"
#include "home/refresh/home_server_refresh.h"
#include "platform/service/playfab_client_api.h"
#include "ui/dialogs/common/pop_common_scroll_window.h"
#include "ui/dialogs/ui_pop_window.h"

namespace devtools {
namespace {

using Mirror = CommunicationLocalStorage;

// A missing queue counts as busy, so the handlers that ask here first send nothing in that case.
bool IsQueueBusy() {
  const auto queue = CommunicationManager::Instance();
  return !queue || queue->IsExecuting();
}

/// "3,5" gives 3 and 5; anything that is not a list of whole numbers gives none.
std::optional<std::vector<int>> ParseIdList(std::string_view text) {
  std::vector<int> ids;
  for (const std::string_view piece : Split(text, ',')) {
    const auto id = ParseInt(piece);
    // One bad piece drops the ids already read: "3,x" gives none, not 3. Callers therefore never
    // act on half a list. Duplicates are kept.
    if (!id) return std::nullopt;
    ids.push_back(*id);
  }
  return ids;
}

template <class Number>
std::string Bracketed(Number value) {
  // A template because the values shown differ in width, the login time being 64-bit. 1200 becomes
  // 【 1200 】.
  return fmt::format("【 {} 】", value);
}

void OpenScrollDialog(std::string text, std::string title) {
  UIPopWindow::PopCommonScrollInstance()->StartWindow(std::move(text), std::move(title));
}

int HeroMaxRarity() { return MasterLoader::LoadGameParameter()->heroMaxRarity; }

}  // namespace

// PlayFab page.

void DebugMenu::OnPlayFabLogin() {
  // A stored guid is used again, so the login reaches the same account; a new one is generated
  // only when the save has none.
  std::string guid = LocalModelLoader::Instance().Player()->PlayerGuid();
  if (guid.empty()) guid = PlayFabAuthService::GeneratePlayerGuid();
  PlayFabAuthService::Instance().AuthenticateGuid(
      guid, /*createAccount=*/true, Bind([this](const std::optional<LoginResult>& login) {
        // Without a login result the text and the saved player id stay as they were.
        if (!login) return;
        playFabIdFiend->SetText("PlayFabId: " + login->PlayFabId);
        // The Info page reads the player id from this save, so it shows the new id the next time
        // it is filled.
        LocalModelLoader::Instance().Player()->SetPlayerId(login->PlayFabId);
      }),
      [](const PlayFabError&) {});
}

void DebugMenu::OnPlayFabExecuteLoginBonus() {
  if (!IsQueueBusy()) SendCommand<PlayFabExecuteLoginBonusCommand>(nullptr);
}

void DebugMenu::OnPlayFabGetVirtualCurrency() {
  if (IsQueueBusy()) return;
  SendCommand<PlayFabRefreshUserDataAndInventoryCommand>(
      RefreshType::All, Bind([this](const PlayFabRefreshUserDataAndInventoryResponse& response) {
        // A successful response may still carry no inventory, so both are tested before the
        // balance is read.
        if (!response.IsSuccess() || !response.inventoryResult) return;
        const auto& held = response.inventoryResult->VirtualCurrency;
        // Looked up with find, so a currency missing from the reply leaves the old text in place
        // and does not show a zero.
        if (const auto gems = held.find(ContentsData::VIRTUAL_CURRENCY_PRIMARY); gems != held.end()) {
          moneyDisplayFiled->SetText(fmt::format(" 所持ジェム: {}", gems->second));
        }
      }));
}

void DebugMenu::OnPlayFabSetMission() {
  if (IsQueueBusy()) return;
  const std::string_view text = Trim(clearMissionInput->GetText());
  if (text.empty()) return;
  // Sends either the whole list or nothing. The ids are not compared with the mission table here,
  // unlike in OnServerAddMissionId.
  if (auto ids = ParseIdList(text)) SendCommand<PlayFabExecuteClearMissionCommand>(std::move(*ids), nullptr);
}

// Calls the client API directly and not through the command queue, so IsQueueBusy would not notice
// it. Its own flag keeps a second purchase from starting before the first has answered.
void DebugMenu::PlayFabAddTestPresent(const std::string& itemId) {
  if (_addTestPresentConnecting) return;
  _addTestPresentConnecting = true;
  // The price is what the buyer expects to pay, and PlayFab refuses a purchase whose price differs
  // from the catalog's. The item must therefore cost 0 there.
  const PurchaseItemRequest request{.CatalogVersion = ContentsData::CATALOG_VERSION,
                                    .ItemId = itemId,
                                    .Price = 0,
                                    .VirtualCurrency = ContentsData::VIRTUAL_CURRENCY_PRIMARY};
  platform::PlayFabClientAPI::Call(
      request, Bind([this, itemId](const platform::Outcome<PurchaseItemResult>& outcome) {
        // Cleared before the outcome is looked at, so a failed purchase can be tried again.
        _addTestPresentConnecting = false;
        if (outcome.error) {
          Log::Warning(fmt::format("{} was not sold: {}", itemId, outcome.error->ErrorMessage));
        }
      }));
}

// ServerData page.

void DebugMenu::ReflashServerDataText() {
  // Shows the local mirror and asks the server for nothing; OnServerDataRefresh fetches new values
  // first and then calls this.
  const Mirror& mirror = Mirror::Instance();
  const auto show = [this](DebugServerDataChange row, const std::string& text) {
    // The enum's value is the row's position in the template's list, so the two orders must match.
    // A list that is too short throws from at, while a row without a text is skipped.
    if (const auto current = serverChangeContents.at(static_cast<int>(row)).currentText) current->SetText(text);
  };
  using enum DebugServerDataChange;
  show(Jem, Bracketed(mirror.PaidAmount()));
  show(GachaTicket, Bracketed(mirror.GachaTicket()));
  show(GachaPoint, Bracketed(mirror.GachaPoint()));
  show(ContinueTicket, Bracketed(mirror.ContinueTicket()));
  show(LoginCount, Bracketed(mirror.TotalLoginCount()));
  // In UTC whatever the machine's zone, since the login day is a UTC day.
  const std::tm lastLogin = fmt::gmtime(static_cast<std::time_t>(mirror.LastLoginTime()));
  // The raw seconds come first, in the form that the row's input takes, then the date. 86400 gives
  // 【 86400 】 and, on the next line, (1970/01/02 00:00:00).
  show(LoginTime, fmt::format("{}\n ({:%Y/%m/%d %H:%M:%S})", Bracketed(mirror.LastLoginTime()), lastLogin));
}

// A row without an input reads as empty text, which spares the callers a null check.
std::string DebugMenu::RowInput(DebugServerDataChange row) const {
  const auto input = serverChangeContents.at(static_cast<int>(row)).inputField;
  return input ? input->GetText() : "";
}

void DebugMenu::OnServerChangeVirtualCurrency(DebugServerDataChange row) {
  using enum DebugServerDataChange;
  // The row selects both the input to read and the currency code. Rows that are not listed, Jem
  // among them, build no record.
  switch (row) {
    case GachaTicket: return ChangeVirtualCurrencyAmount(row, ContentsData::VIRTUAL_CURRENCY_TICKET);
    case GachaPoint: return ChangeVirtualCurrencyAmount(row, ContentsData::VIRTUAL_CURRENCY_GACHA_POINT);
    case ContinueTicket: return ChangeVirtualCurrencyAmount(row, ContentsData::VIRTUAL_CURRENCY_CONTINUE_TICKET);
    default: return;
  }
}

void DebugMenu::ChangeVirtualCurrencyAmount(DebugServerDataChange row, const char* currency) {
  const auto amount = ParseInt(RowInput(row));
  // Zero is accepted. Text that is not a number, or a negative amount, ends here and leaves the
  // last record as it was.
  if (!amount || *amount < 0) return;
  Execute(DebugCommandTarget::ChangeVirtualCurrency,
          DebugChangeCurrency{.virtualCurrency = currency, .toAmount = *amount});
}

void DebugMenu::OnServerChangeLoginCount() {
  const auto count = ParseInt(RowInput(DebugServerDataChange::LoginCount));
  if (!count || *count < 0) return;
  // The record holds the count and the time together, so the value that is not being edited is
  // taken from the mirror.
  const std::int64_t time = Mirror::Instance().LastLoginTime();
  Execute(DebugCommandTarget::ChangeLoginInfo, DebugChangeLoginInfo{.toLoginCount = *count, .toLastLoginTime = time});
  // Execute only logs and keeps the record. What changes in the game is the save's login data,
  // written here.
  const auto manages = LocalModelLoader::Instance().ServerManages();
  manages->SetTotalLoginCount(*count);
  manages->SetLastLoginTime(time);
}

void DebugMenu::OnServerChangeLoginTime() {
  // Parsed as 64 bits because seconds since 1970 outgrow a 32-bit int: 2147483648, in 2038, would
  // no longer fit.
  const auto time = ParseInt64(RowInput(DebugServerDataChange::LoginTime));
  if (!time || *time < 0) return;
  const int count = Mirror::Instance().TotalLoginCount();
  Execute(DebugCommandTarget::ChangeLoginInfo, DebugChangeLoginInfo{.toLoginCount = count, .toLastLoginTime = *time});
  const auto manages = LocalModelLoader::Instance().ServerManages();
  manages->SetTotalLoginCount(count);
  manages->SetLastLoginTime(*time);
}

void DebugMenu::OnServerAddMissionId() {
  const auto ids = ParseIdList(RowInput(DebugServerDataChange::MissionClearId));
  // A single unknown id rejects the whole input. The test for a parsed list must come first, since
  // the second test dereferences it.
  if (!ids || !std::ranges::all_of(*ids, [](int id) { return MasterLoader::FindMission(id) != nullptr; })) return;
  Execute(DebugCommandTarget::AddMissionIds, DebugAddMissionIds{.addClearIds = *ids});
}

void DebugMenu::OnServerChangeHaveCharacter() {
  const auto heroId = ParseInt(RowInput(DebugServerDataChange::HaveCharacter));
  const auto rarityInput =
      serverChangeContents.at(static_cast<int>(DebugServerDataChange::HaveCharacter)).OptionalInputField;
  // A missing or unreadable rarity counts as 0.
  const int rarity = rarityInput ? ParseInt(rarityInput->GetText()).value_or(0) : 0;
  // The id is tested before it is dereferenced, then must belong to a hero. The rarity may equal
  // the game's maximum but not pass it: with a maximum of 5, 6 is refused.
  if (!heroId || !MasterLoader::FindHero(*heroId) || rarity > HeroMaxRarity()) return;
  Execute(DebugCommandTarget::ChangeHaveCharacter,
          DebugChangeHaveCharacter{.haveCharacters = {{.characterId = *heroId, .rarity = rarity}}});
}

// Adds only heroes missing from the mirror, at rarity 1, so the rarity of owned ones is not
// touched. With heroes 1, 2 and 3 and only 2 owned, the record lists 1 and 3.
void DebugMenu::OnServerAllHaveCharacterRelease() {
  const auto& owned = Mirror::Instance().HaveCharacterList();
  DebugChangeHaveCharacter record;
  for (const int id : MasterLoader::GetHeroIdList()) {
    if (std::ranges::find(owned, id, &HaveCharacter::charaId) == owned.end()) {
      record.haveCharacters.push_back({.characterId = id, .rarity = 1});
    }
  }
  // When every hero is owned there is nothing to change, and the previous record remains the last
  // one.
  if (!record.haveCharacters.empty()) Execute(DebugCommandTarget::ChangeHaveCharacter, record);
}

// Lists owned heroes too, unlike OnServerAllHaveCharacterRelease, because their rarity is to be
// raised as well.
void DebugMenu::OnServerAllHaveCharacterReleaseAndRareMax() {
  DebugChangeHaveCharacter record;
  for (const int id : MasterLoader::GetHeroIdList()) {
    record.haveCharacters.push_back({.characterId = id, .rarity = HeroMaxRarity()});
  }
  Execute(DebugCommandTarget::ChangeHaveCharacter, record);
}

// Defined in this source file and not in the header, so it can be used for new record types only
// from here. It turns the typed record into text, after which one plain method serves all targets.
template <class Record>
void DebugMenu::Execute(DebugCommandTarget target, const Record& record) {
  ExecuteDebugCommand(target, ToJsonText(record));
}

void DebugMenu::ExecuteDebugCommand(DebugCommandTarget target, std::string jsonString) {
  // No server function takes these records: the developer reads them in the log.
  Log::Info(fmt::format("Debug command {} (not sent): {}", NameOf(target), jsonString));
  // Must come after the log line, since the string is moved from here. A later record replaces the
  // earlier one.
  lastDebugCommand.emplace(target, std::move(jsonString));
}

void DebugMenu::OnDisplayClearedMissionId() {
  std::string text;
  for (const int id : Mirror::Instance().ClearMissionId()) {
    // Ids without a mission row are left out of the text.
    if (const auto mission = MasterLoader::FindMission(id)) {
      text += fmt::format("【{}】 {}\n", id, MasterLoader::GetLocalizedText(mission->conditionsTextId));
    }
  }
  if (Mirror::Instance().ClearMissionId().empty()) text = "クリア済み達成報酬無し";
  Hide();
  OpenScrollDialog(std::move(text), "クリア済み達成報酬リスト");
}

void DebugMenu::OnDisplayHaveCharacter() {
  std::string text;
  for (const HaveCharacter& owned : Mirror::Instance().HaveCharacterList()) {
    // An owned id without a hero row is skipped. Each remaining line gives the id, name, rarity
    // and total held.
    if (const auto hero = MasterLoader::FindHero(owned.charaId)) {
      text += fmt::format("【{}】{}, レア: {} (当選総数: {}) \n", owned.charaId,
                          MasterLoader::GetLocalizedText(hero->heroNameTextId), owned.rarity, owned.totalHave);
    }
  }
  Hide();
  OpenScrollDialog(std::move(text), "所持キャラクター情報");
}

// Fetches the player's whole state and packs it into the reply type of a debug command, so that
// SetCommunicationLocalStorage can write it to the mirror. A failed response changes nothing.
void DebugMenu::OnServerDataRefresh() {
  if (IsQueueBusy() || debugServerConnecting) return;
  SendCommand<PlayFabRefreshUserDataAndInventoryCommand>(
      RefreshType::All, Bind([this](const PlayFabRefreshUserDataAndInventoryResponse& response) {
        if (!response.IsSuccess()) return;
        ExecuteDebugCommandReturn reply;
        // The explicit optional gives both branches one type; a bare map and nullopt have none in
        // common.
        reply.updatedVirtualCurrency =
            response.inventoryResult ? std::optional(response.inventoryResult->VirtualCurrency) : std::nullopt;
        reply.updatedLoginInfo = response.ReadOnlyRecord<LoginInfo>(PlayerData::LOGIN_INFO_KEY);
        // The server's record wraps the list, while the reply holds the bare list. If the record
        // is absent, the reply's field stays unset and the mirror keeps its characters.
        if (const auto owned = response.ReadOnlyRecord<HaveCharacterInfo>(PlayerData::HAVE_CHARACTERS_INFO)) {
          reply.updatedHaveCharacters = owned->haveList;
        }
        reply.updatedClearMissionIds = response.ReadOnlyRecord<std::vector<int>>(PlayerData::CLEARED_MISSION_KEY);
        // Has to run before the page is redrawn, because ReflashServerDataText reads the mirror.
        SetCommunicationLocalStorage(reply);
        // Passes the owned characters on separately, as the call above writes them only to the
        // mirror.
        if (reply.updatedHaveCharacters) home::SyncHaveCharacterList(*reply.updatedHaveCharacters);
        ReflashServerDataText();
      }));
}

// Each part of the reply is optional, and an absent login, mission or character part leaves the
// mirror's value alone.
void DebugMenu::SetCommunicationLocalStorage(const ExecuteDebugCommandReturn& debugReturn) {
  Mirror& mirror = Mirror::Instance();
  // Handed over as an optional without a test here, so the absent case is left to the command
  // module.
  PlayFabCommandModule::SetStorageVirtualCurrency(debugReturn.updatedVirtualCurrency);
  if (const auto& login = debugReturn.updatedLoginInfo) {
    mirror.SetTotalLoginCount(login->totalLogin);
    mirror.SetLastLoginTime(login->lastloginTime);
  }
  if (debugReturn.updatedClearMissionIds) mirror.SetClearMissionId(*debugReturn.updatedClearMissionIds);
  if (debugReturn.updatedHaveCharacters) mirror.SetHaveCharacterList(*debugReturn.updatedHaveCharacters);
}

}  // namespace devtools
