/*
 * Offers skills on spinning reels at level-ups and at the angel, camp, devil and god shrines, and
 * applies what the player picks. Offers made during play wait in waitingOffers and open one at a
 * time, when no other reel or conversation is in the way. An offer draws its skills, requests a
 * pause and gives the cards to uiController, whose callback receives the chosen index. The
 * callback equips the skill, saves checkpoints and resumes the field. Throughout, the choices come
 * first in a lineup, so that index also finds the skill in skillIds.
 */
#include <fmt/ranges.h>

#include "data/master/ids/lottery_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/game_parameter.h"
#include "data/rules/run/local_logic_field.h"
#include "data/save/models.h"
#include "engine/core/pending.h"
#include "engine/core/trace.h"
#include "field/combat/battle/field_battle_manager.h"
#include "field/combat/bullets/field_bullet_manager.h"
#include "field/run/events/field_event_manager.h"
#include "field/run/field_manager.h"
#include "field/run/field_ui_controller.h"
#include "field/run/independent/field_independent_action_manager.h"
#include "field/run/rosters/field_enemy_manager.h"
#include "field/run/rosters/field_party_manager.h"
#include "ui/runscreens/reels/field_skill_select_element.h"
#include "ui/toolkit/icons/icon_resource.h"

namespace field {
namespace {

constexpr int BaseLevelUpChoices = 3;
// The angel's last reel heals, and the devil's refuses.
constexpr int AngelSkills = 2, AngelChoices = AngelSkills + 1;
constexpr int DevilSkills = 1, DevilChoices = DevilSkills + 1;
constexpr int GodChoices = 2;
constexpr int CampChoices = 1;

// Picks one of the skill box's two lotteries: level-ups and the angel draw from Normal, the devil,
// the god and the camp from Special.
enum class Draw { Normal, Special };

/// The skills to choose from, followed by those that only spin past. `reservedSymbols` are left for the caller's own.
std::optional<std::vector<int>> DrawSkills(LocalLogicField& run, Draw draw, int count, int reservedSymbols = 0) {
  const auto& box = *run.LocalLogicFieldLotterySkillBoxData();
  auto skillIds = draw == Draw::Normal ? box.TryLineUpSkillOfNormalLottery(run, count)
                                       : box.TryLineUpSkillOfSpecialLottery(run, count);
  if (!skillIds) return std::nullopt;
  Trace::Write("reel", "offers {}", fmt::join(*skillIds, ","));
  // Each reel shows ReelInnerSkillCount symbols, and the caller's own cards take up some of them.
  // If that count were 5, the angel's 2 skills and 1 reserved card would give 3 * 5 - 1 = 14
  // symbols: 2 drawn skills and 12 fillers. The heal card then completes the 15.
  const int symbols = (count + reservedSymbols) * FieldManager::ReelInnerSkillCount - reservedSymbols;
  const auto fillers = box.GetDecorationDisplaySkill(symbols - static_cast<int>(skillIds->size()));
  // Fillers go to the end, so that indices below the number of drawn skills keep pointing at real
  // choices.
  skillIds->insert(skillIds->end(), fillers.begin(), fillers.end());
  return skillIds;
}

FieldSkillSelectElementParameter Card(int masterIconId, std::string title, std::string description) {
  return {masterIconId, IconResource::CreateIconTryPool(nullptr, masterIconId), std::move(title),
          std::move(description)};
}

FieldSkillSelectElementParameter Card(int masterIconId, int titleTextId, int descriptionTextId) {
  return Card(masterIconId, MasterLoader::GetLocalizedText(titleTextId),
              MasterLoader::GetLocalizedText(descriptionTextId));
}

// Keeps the order of the ids, since the callbacks use a card's index to look up its skill.
FieldUIController::Lineup CardsOf(const std::vector<int>& skillIds) {
  FieldUIController::Lineup cards;
  for (const int id : skillIds) {
    cards.push_back(Card(MasterLoader::MasterSkillIdToMasterIconId(id),
                         MasterLoader::GetMasterSkillNameLocalizedText(id),
                         MasterLoader::GetMasterSkillDescriptionLocalizedText(id)));
  }
  return cards;
}

}  // namespace

// The lottery box, the party and the UI each keep their own record of equipped skills, so all
// three have to be told.
void FieldManager::EquipSkill(int masterSkillId) {
  auto& party = *LocalLogicFieldPartyData();
  Trace::Write("reel", "takes {}", masterSkillId);
  LocalLogicFieldLotterySkillBox()->EquipSkill(masterSkillId);
  party.EquipSkill(masterSkillId);
  uiController->EquipSkill(masterSkillId);

  const auto skill = MasterLoader::RequireSkill(masterSkillId);
  // A skill with the default target changes no character, so it ends here, before UpdatePartyInfo.
  // Callbacks that need the refresh in either case call it themselves.
  if (skill->applyTarget == MasterSkillApplyTarget{}) return;
  party.LocalLogicFieldHero()->EquipSkill(*skill);
  if (const auto ally = party.TryGetAlly()) ally->EquipSkill(*skill);
  partyManager->UpdatePartyInfo();
}

// A hero whose skills add 1 choice gets 1 + 3 = 4 reels.
int FieldManager::GetPartyLevelupSkillCount() const {
  return LocalLogicFieldPartyData()->LocalLogicFieldHero()->SkillCountLevelupSkillCount() + BaseLevelUpChoices;
}

// Tries at once, so an offer opens within this call if nothing blocks it. Otherwise UpdateManagers
// tries again every frame in which the field runs.
void FieldManager::QueueOffer(Action<> offer) {
  waitingOffers.push_back(std::move(offer));
  ShowDueOffer();
}

void FieldManager::ShowDueOffer() {
  // Reels over the boss-defeat banner would stand between the player and the tap that the banner waits for.
  if (waitingOffers.empty() || uiController->IsShowingLottery() || CanConversationUpdate() || isIgnoreMove) return;
  // Taken out of the queue before it runs, so that an offer which queues another, or leads back
  // here, does not meet itself again.
  const Action<> offer = waitingOffers.front();
  waitingOffers.pop_front();
  offer();
}

void FieldManager::OfferLevelUp(Action<> onChosen) {
  const int choices = GetPartyLevelupSkillCount();
  const auto skillIds = DrawSkills(*run, Draw::Normal, choices);
  // With nothing to draw, the level-up counts as chosen. Both callers wait for onChosen, and
  // without this call they would never go on.
  if (!skillIds) return onChosen();
  uiController->ShowSkillLotteryByLevelUp(choices, CardsOf(*skillIds), Bind([this, skillIds, onChosen](int index) {
                                            EquipSkill(skillIds->at(index));
                                            onChosen();
                                          }));
}

// Settles the level-ups still owed when a floor begins. With 2 owed, the player gets two reels and
// two heals one after the other, followed by a single save.
Routine FieldManager::ChooseOverdueLevelUps() {
  if (levelUpCountInBeginState <= 0) co_return;
  partyManager->ShowLevelUpText(nullptr);
  for (; levelUpCountInBeginState > 0; --levelUpCountInBeginState) {
    const Pending<> chosen;
    OfferLevelUp(chosen);
    co_await chosen;
    partyManager->ApplyLevelupHeal(/*withUI=*/false);
  }
  SaveCheckpoints();
}

void FieldManager::OnPartyLevelUp(int exp, int expRemaining) {
  partyManager->Appeal();
  // Otherwise the experience stays pending, and the next floor begins with this level-up.
  if (!CanFieldUpdate()) return;
  // The pause is part of the offer, so the field keeps running during the level-up text and while
  // the offer waits its turn.
  const auto offer = [this, exp, expRemaining] {
    Pause();
    OfferLevelUp(Bind([this, exp, expRemaining] { FinishLevelUp(exp, expRemaining); }));
  };
  partyManager->ShowLevelUpText(Bind([this, offer] { QueueOffer(offer); }));
}

// Also reached straight from OfferLevelUp when no skill could be drawn. Resume then withdraws the
// pause request before it takes effect.
void FieldManager::FinishLevelUp(int exp, int expRemaining) {
  partyManager->ApplyLevelupHeal(/*withUI=*/true);
  auto& party = *LocalLogicFieldPartyData();
  // The gauge knows nothing of the pickups that have not reached the hero yet.
  const int earned = party.LevelExp() + party.DropLevelExp();
  party.SetPartyExp(exp);
  // Keeps experience picked up since the level-up was announced. With 80 held and 50 pending,
  // earned is 130; if exp is 100 and expRemaining 10, then 30 stays pending instead of 10.
  party.SetDropPartyExp(std::max(expRemaining, earned - exp));
  SaveCheckpoints();
  Resume();
  // The battle may have been completed by the time the skill is chosen, in which case the door is
  // opened here, after the field has resumed.
  if (battleManager->IsBattleCompleted()) battleManager->OpenDoor();
}

void FieldManager::Angel() {
  QueueOffer([this] { AfterConversation(&FieldManager::AngelSkill); });
}

void FieldManager::Camp() {
  QueueOffer([this] { AfterConversation(&FieldManager::CampSkill); });
}

void FieldManager::Devil() { QueueOffer(Bind(&FieldManager::DevilSkill)); }

void FieldManager::God() { QueueOffer(Bind(&FieldManager::GodSkill)); }

// Without an enabled conversation the reel opens directly. Otherwise it opens from the window's
// callback, and CanConversationUpdate holds back other offers while the conversation is updating.
void FieldManager::AfterConversation(void (FieldManager::*offer)()) {
  if (!CanConversationEnable()) return (this->*offer)();
  uiController->ShowConversationWindow(eventManager->Conversation(), Bind(offer));
}

void FieldManager::AngelSkill() {
  const auto skillIds = DrawSkills(*run, Draw::Normal, AngelSkills, /*reservedSymbols=*/1);
  // Leaves before Pause, because without a reel no callback would come to resume the field.
  if (!skillIds) return;
  auto cards = CardsOf(*skillIds);
  // Goes right behind the two skills, which keep indices 0 and 1, and pushes the fillers back by
  // one.
  cards.insert(cards.begin() + AngelSkills,
               Card(IconId::AngelHeal, TextId::SkillLetteryByAngelPanel, TextId::SkillLetteryByAngelPanelInfo));
  const auto onChosen = [this, skillIds](int index) {
    // Index 0 or 1 takes a skill, and index 2 is the heal card inserted above.
    index < AngelSkills ? EquipSkill(skillIds->at(index))
                        : partyManager->ApplyAngleHeal(masterGameParameter->amountOfHealOfAngel);
    partyManager->UpdatePartyInfo();
    FinishShrine(&LocalLogicFieldInfo::CompleteAngelEvent, &FieldBattleManager::CompleteAngelEvent);
  };
  Pause();
  uiController->ShowSkillLotteryByAngel(AngelChoices, cards, Bind(onChosen));
}

void FieldManager::DevilSkill() {
  const auto skillIds = DrawSkills(*run, Draw::Special, DevilSkills, /*reservedSymbols=*/1);
  if (!skillIds) return;
  auto cards = CardsOf(*skillIds);
  cards.insert(cards.begin() + DevilSkills,
               Card(IconId::DevilRefuse, TextId::SkillLetteryByDevilPanel, TextId::SkillLetteryByDevilPanelInfo));
  const auto onChosen = [this, skillIds](int index) {
    // Index 0 accepts and index 1 refuses. Either answer finishes the shrine.
    if (index < DevilSkills) AcceptDevil(skillIds->at(index));
    FinishShrine(&LocalLogicFieldInfo::CompleteDevilEvent, &FieldBattleManager::CompleteDevilEvent);
  };
  Pause();
  uiController->ShowSkillLotteryByDevil(DevilChoices, cards, Bind(onChosen));
}

void FieldManager::AcceptDevil(int masterSkillId) {
  auto& hero = *LocalLogicFieldPartyData()->LocalLogicFieldHero();
  // HP is read before the skill and the decay are applied and set again after both, so whatever
  // they do to the current HP is overridden by the earlier value.
  const int hp = hero.GetHp();
  EquipSkill(masterSkillId);
  hero.ApplyHpBonusRatio(masterGameParameter->DevilHpDecayRate);
  hero.SetHp(hp);
  partyManager->UpdatePartyInfo();
}

void FieldManager::GodSkill() {
  // No symbols are reserved, as every choice here is a skill and can be looked up without a check
  // on the index.
  const auto skillIds = DrawSkills(*run, Draw::Special, GodChoices);
  if (!skillIds) return;
  const auto onChosen = [this, skillIds](int index) {
    EquipSkill(skillIds->at(index));
    partyManager->UpdatePartyInfo();
    FinishShrine(&LocalLogicFieldInfo::CompleteGodEvent, &FieldBattleManager::CompleteGodEvent);
  };
  Pause();
  uiController->ShowSkillLotteryByGod(GodChoices, CardsOf(*skillIds), Bind(onChosen));
}

void FieldManager::CampSkill() {
  // On floor 1 with no tutorial progress the lineup is fixed. CampChoices is 1, so TutorialChoice,
  // the first entry, is the one that can be taken.
  const bool isTutorial = LocalModelLoader::Instance().Player()->TutorialProgress() == 0 &&
                          LocalLogicFieldInfoData()->GetCurrentFloorNumber() == 1;
  const auto skillIds = isTutorial
                            ? std::vector{SkillId::TutorialChoice, SkillId::TutorialFiller1, SkillId::TutorialFiller2}
                            : DrawSkills(*run, Draw::Special, CampChoices);
  if (!skillIds) return;
  const auto onChosen = [this, skillIds](int index) {
    EquipSkill(skillIds->at(index));
    // Cleanup follows the equipping, because what is still needed is worked out from the party as
    // it is after the new skill.
    enemyManager->TrashUnusedEnemiesActionEffects();
    independentActionManager->TrashUnusedEffects(*partyManager, *LocalLogicFieldPartyData());
    bulletManager->TrashUnusedBullets(*partyManager, *LocalLogicFieldPartyData());
    FinishShrine(&LocalLogicFieldInfo::CompleteCampEvent, &FieldBattleManager::CompleteCampEvent);
  };
  Pause();
  uiController->ShowSkillLotteryByCamp(CampChoices, CardsOf(*skillIds), Bind(onChosen));
}

// The shrine is recorded before the save, so that the checkpoint holds the completed shrine
// together with its reward. The battle manager hears of it only after the field has resumed. The
// two member pointers let all shrines share this order.
void FieldManager::FinishShrine(void (LocalLogicFieldInfo::*record)(), void (FieldBattleManager::*complete)()) {
  std::invoke(record, *LocalLogicFieldInfoData());
  SaveCheckpoints();
  Resume();
  std::invoke(complete, *battleManager);
  uiController->ShowNextFloorAdvertize();
}

}  // namespace field
