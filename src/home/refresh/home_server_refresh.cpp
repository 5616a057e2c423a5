/*
 * Brings the local save in line with the back end at boot. It first settles the login bonus when
 * one may be due, then fetches the player's state, derives the two notices from it and matches the
 * hero box to the list of owned heroes. The login report goes out last, because it reads the
 * mirrored state and the synced box. Requests are awaited one after the other, and a failed one
 * only skips the steps that need its answer.
 */
#include "home/refresh/home_server_refresh.h"

#include <fmt/chrono.h>

#include "backend/bridges/analytics_sender.h"
#include "backend/commands/function_commands.h"
#include "backend/commands/queue/communication_manager.h"
#include "backend/commands/refresh_command.h"
#include "backend/commands/state/communication_local_storage.h"
#include "backend/contract/constants.h"
#include "data/master/master_loader.h"
#include "data/master/rows/equipment.h"
#include "data/master/rows/game_parameter.h"
#include "data/master/rows/offers.h"
#include "data/rules/collection/local_logic_hero_box.h"
#include "data/save/models.h"
#include "frame/widgets/ui_manager.h"
#include "home/details/detail_login_bonus_panel.h"
#include "home/rewards/reward_grants.h"

namespace home {
namespace {

using Clock = std::chrono::system_clock;

bool IsNewDay(const std::tm& now) {
  const WallTime lastLogin = LocalModelLoader::Instance().ServerManages()->GetLastLoginTimeDate();
  const std::tm last = fmt::gmtime(Clock::to_time_t(lastLogin));
  return now.tm_mon != last.tm_mon || now.tm_mday != last.tm_mday;
}

bool IsUnreadGift(const ItemInstance& item) {
  return item.ItemClass == ContentsData::ITEM_CLASS_GIFT &&
         !LocalModelLoader::Instance().ServerManages()->ReadMessageInstanceIdExists(item.ItemInstanceId);
}

void ReportLogin(const std::tm& at) {
  const auto& saves = LocalModelLoader::Instance();
  const auto& mirror = CommunicationLocalStorage::Instance();
  const int consumedGems = saves.Achievement()->TotalConsumeGem();
  // The month counts from 0 and the year from 1900, hence the offsets. Nothing is padded: 5 March
  // 2024 at 09:07 becomes "2024/3/5_9:7".
  AnalyticsSender::InputLogin login{
      .totalLoginCount = mirror.TotalLoginCount(),
      .lastLoginTime =
          fmt::format("{}/{}/{}_{}:{}", at.tm_year + 1900, at.tm_mon + 1, at.tm_mday, at.tm_hour, at.tm_min),
      .haveCharacters = mirror.HaveCharacterList(),
      .totalGetGem = mirror.PaidAmount() + consumedGems,
      .totalConsumeGem = consumedGems,
  };
  for (const auto& piece : saves.CollectiveEquipBox()->CollectiveEquipList()) {
    const auto row = MasterLoader::FindCollectiveEquip(piece->MasterCollectiveEquipId());
    // A piece whose row is not found is still reported, with rarity 0.
    login.equipInformations.push_back({piece->MasterCollectiveEquipId(), row ? row->rarity : 0, piece->Level()});
  }
  AnalyticsSender::SendServer(login);
}

}  // namespace

// The start time is taken once, before any request, so the day check and the report agree even if
// the requests run past midnight.
Routine HomeServerRefresh::InitLoadServerData(bool firstBoot) {
  // The back end's login days are UTC days, and so is the stored last login.
  const std::tm startTime = fmt::gmtime(Clock::to_time_t(Time::UtcNow()));
  if (firstBoot || IsNewDay(startTime)) {
    const auto bonus = co_await Ask<PlayFabExecuteLoginBonusCommand>();
    if (bonus.IsSuccess() && bonus.loginReturn) ReceiveLoginBonus(*bonus.loginReturn);
  }

  const auto state = co_await Ask<PlayFabRefreshUserDataAndInventoryCommand>(RefreshType::All);
  // When the refresh fails, this is false, so no notice of a gift is shown.
  existNewNotice =
      state.IsSuccess() && state.inventoryResult && std::ranges::any_of(state.inventoryResult->Inventory, IsUnreadGift);
  existClearedMissionNotice = ExistCheckClearedMission();

  const auto& owned = CommunicationLocalStorage::Instance().HaveCharacterList();
  // An empty list is not applied, since syncing with it would lock every hero held.
  if (!owned.empty()) SyncHaveCharacterList(owned);
  ReportLogin(startTime);
}

void HomeServerRefresh::ReceiveLoginBonus(const ExecuteLoginReturn& login) {
  const auto handled = LocalModelLoader::Instance().ServerManages();
  // The login count guards against granting twice: with 12 already stored, an answer of 12 returns
  // here, and only 13 or more goes on.
  if (handled->TotalLoginCount() >= login.totalLoginCount) return;

  const int day = MasterLoader::LoadGameParameter()->LoginBonusDay(login.totalLoginCount);
  const std::vector<int> bonusIds = MasterLoader::GetLoginBonusIdByDay(day);
  const auto shown = bonusIds.empty() ? nullptr : MasterLoader::LoadLoginBonus(bonusIds.front());
  // The panel shows just the first reward of the day's first bonus, while the loop below grants
  // the rewards of every bonus of that day.
  if (shown && !shown->rewardMasterIds.empty()) ShowLoginBonus(shown->rewardMasterIds.front().Value(), day);
  for (const int bonusId : bonusIds) {
    const auto bonus = MasterLoader::RequireLoginBonus(bonusId);
    for (const Id<MasterReward> rewardId : bonus->rewardMasterIds) GrantRewardByMasterRewardId(rewardId.Value());
  }

  // The count is stored only after the rewards are granted, and a single save writes both. Saving
  // the count earlier could lose the rewards if the app stopped in between.
  handled->SetTotalLoginCount(login.totalLoginCount);
  handled->SetLastLoginTime(login.lastloginTime);
  LocalModelLoader::Instance().Save();
}

void HomeServerRefresh::ShowLoginBonus(int rewardId, int day) {
  // The panel is made on first use and kept for later bonuses, until `DestroyLoginBonusPanel`
  // drops it.
  if (!detailLoginBonusPanel) {
    const auto widgets = UIManager::Instance();
    detailLoginBonusPanel = widgets->CreateUIWidget<DetailLoginBonusPanel>(widgets->PopupContainer());
    detailLoginBonusPanel->Init();
  }
  detailLoginBonusPanel->GetNode().SetAsLastSibling();
  detailLoginBonusPanel->SetLoginBonus(rewardId, day);
  detailLoginBonusPanel->OpenWindow();
}

void HomeServerRefresh::DestroyLoginBonusPanel() {
  if (detailLoginBonusPanel) UIManager::Instance()->DestroyUIWidget(std::exchange(detailLoginBonusPanel, nullptr));
}

void SyncHaveCharacterList(const std::vector<HaveCharacter>& owned) {
  const auto box = LocalModelLoader::Instance().HeroBox();
  const auto party = LocalModelLoader::Instance().Party();
  // A copy from before the additions. Heroes added below come from `owned`, so only those held
  // earlier can turn out to be lost.
  const Records<LocalHero> heldBefore = box->HeroList();

  LocalLogicHeroBox rules(box);
  for (const HaveCharacter& character : owned) {
    // The rarity is set on known and newly added heroes alike, so the back end's value replaces
    // the local one.
    const auto held = rules.Find(character.charaId);
    (held ? held : rules.Add(character.charaId).hero)->SetRarity(character.rarity);
  }

  bool isHeroLost = false, isAllyLost = false;
  for (const auto& hero : heldBefore) {
    if (std::ranges::count(owned, hero->MasterHeroId(), &HaveCharacter::charaId) > 0) continue;
    // A lost hero is locked and not erased from the box, which is why the successor is searched
    // for by `IsUnlocked`.
    hero->Lock();
    isHeroLost |= hero->MasterHeroId() == party->PlayerHero()->MasterHeroId();
    isAllyLost |= hero->MasterHeroId() == party->Ally()->MasterAllyId();
  }

  // Only now is it known who stays unlocked.
  const auto successor = std::ranges::find_if(box->HeroList(), &LocalHero::IsUnlocked);
  // The first unlocked hero in box order takes over. If none is left unlocked, the party keeps its
  // former hero.
  if (isHeroLost && successor != box->HeroList().end()) party->PlayerHero()->Set((*successor)->MasterHeroId());
  // The ally is cleared also when only the player's hero was lost, as the successor may be the
  // very hero who served as ally.
  if (isHeroLost || isAllyLost) party->Ally()->Set(0);
}

}  // namespace home
