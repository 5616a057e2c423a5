/*
 * Keeps three panels alive through the run and makes two windows, the continue dialog and the
 * conversation, only when they are asked for. Init creates the panels and stores the callbacks.
 * SetUp then readies the panels for a floor, the run's numbers flow into them, and button presses
 * flow back out through the stored callbacks. The forwarding methods use the panels without a null
 * check, so Init has to finish first, while Reset and Destroy check and can run without panels.
 */
#include "field/run/field_ui_controller.h"

#include "data/master/master_loader.h"
#include "data/save/models.h"
#include "frame/widgets/ui_manager.h"
#include "ui/runscreens/hud/field_interaction_panel.h"
#include "ui/runscreens/menus/field_continue_window.h"
#include "ui/runscreens/menus/field_pose_panel.h"
#include "ui/runscreens/reels/field_skill_select_panel.h"
#include "ui/runscreens/story/conversation_window.h"
#include "ui/toolkit/icons/ui_icon_pool.h"

namespace field {
namespace {

// In the front container, below the covers.
constexpr int ReelsSiblingIndex = 0;
constexpr int PauseMenuSiblingIndex = 1;

template <class Widget>
void DestroyWidget(Ref<Widget>& widget) {
  // The member is already null when the manager destroys the widget, so code that runs during the
  // destruction finds no widget there.
  UIManager::Instance()->DestroyUIWidget(std::exchange(widget, nullptr));
}

}  // namespace

// Both parameters are taken by value because the coroutine outlives the call: a reference could
// dangle once it has suspended.
Routine FieldUIController::Init(std::vector<int> equipmentMasterSkillIds, Callbacks handedOver) {
  UIIconPool::Instance()->Initialize();
  CreatePanels(equipmentMasterSkillIds);
  co_await Until([this] { return interactionPanel->IsInitialized(); });
  for (const int skillId : equipmentMasterSkillIds) {
    // A skill that already has an icon in the pool gets no further one here; EquipSkill adds more
    // as the run goes on.
    if (UIIconPool::Instance()->GetPoolingCountBySkillId(skillId) <= 0)
      UIIconPool::Instance()->PoolBySkillId(skillId, 1);
  }

  // The parameter is empty after this move, so the registrations below have to read the member.
  callbacks = std::move(handedOver);
  // The gauge is handed the pause menu's SetLevelAndExp directly, so the menu's level follows it
  // without passing through this class. The pause menu must exist by now, which CreatePanels has
  // seen to.
  interactionPanel->RegisterCallbacks(callbacks.drag, callbacks.release, callbacks.changeButton,
                                      Bind(&FieldUIController::OpenMenu), Bind(&FieldUIController::OnPartyLevelUp),
                                      pauseMenuPanel->Bind(&FieldPosePanel::SetLevelAndExp));
  interactionPanel->RegisterBossSubjugationCallbacks(callbacks.bossDefeatWaitStart, callbacks.bossDefeatBeginEnding,
                                                     callbacks.bossDefeatComplete);
}

void FieldUIController::CreatePanels(const std::vector<int>& equipmentMasterSkillIds) {
  const auto widgets = UIManager::Instance();
  interactionPanel = widgets->CreateUIWidget<FieldInteractionPanel>(widgets->BaseContainer(), 0);
  interactionPanel->Init(widgets->BaseContainer().DynamicCanvas());

  skillSelectPanel = widgets->CreateUIWidget<FieldSkillSelectPanel>(widgets->FrontContainer(), ReelsSiblingIndex);
  skillSelectPanel->Init();
  // IsShowingLottery reads this active state, so the panel starts hidden for the answer to be
  // false before the first lottery.
  skillSelectPanel->GetNode().SetActive(false);

  pauseMenuPanel = widgets->CreateUIWidget<FieldPosePanel>(widgets->FrontContainer(), PauseMenuSiblingIndex);
  pauseMenuPanel->Init(equipmentMasterSkillIds);
  pauseMenuPanel->RegisterClickGoHomeButtonCallback(Bind(&FieldUIController::GoHome));
  // The panel reports its own closing here, which is how isMenuOpened is cleared after a normal
  // close.
  pauseMenuPanel->RegisterCloseCallback(Bind(&FieldUIController::CloseMenu));
}

Routine FieldUIController::SetUp(int floorNum, int levelExp, bool isComeback) {
  // A resumed floor that was not won is fought again from its first wave, and its gates stay shut until the win, which
  // brings the hint like any other's. Only one taken up already won has its gates open from the start.
  const auto saved = LocalModelLoader::Instance().Field()->FieldInfo();
  interactionPanel->SetUp(floorNum, levelExp, isComeback && saved && saved->isBattleEventCompleted);
  skillSelectPanel->GetNode().SetActive(false);
  pauseMenuPanel->SetLevelAndExp(levelExp);
  // Cleared without calling menuClosed: a new floor starts with the menu shut, and a late close
  // report from the panel is then ignored.
  isMenuOpened = false;
  co_return;
}

void FieldUIController::Pause() { interactionPanel->Pause(); }

void FieldUIController::Resume() { interactionPanel->Resume(); }

void FieldUIController::Reset() {
  if (interactionPanel) interactionPanel->Reset();
  if (pauseMenuPanel) pauseMenuPanel->Reset();
  // Its touch block would otherwise lie over whatever comes next.
  DropConversation();
  isMenuOpened = false;
}

// Each panel drops its own events or contents before the UI manager destroys it. Since the members
// become null, a repeated call skips the widgets already gone. DestroyComponent comes last because
// it ends this component itself.
void FieldUIController::Destroy() {
  if (interactionPanel) {
    interactionPanel->Clear();
    DestroyWidget(interactionPanel);
  }
  if (skillSelectPanel) {
    skillSelectPanel->ButtonEventClear();
    DestroyWidget(skillSelectPanel);
  }
  if (pauseMenuPanel) {
    pauseMenuPanel->Destroy();
    DestroyWidget(pauseMenuPanel);
  }
  DestroyContinueDialog();
  DropConversation();
  isMenuOpened = false;
  DestroyComponent();
}

void FieldUIController::SetAchievement(int score, bool isBestScore, int floorNum, bool isBestFloorNum) {
  SetAchievementScore(score, isBestScore);
  pauseMenuPanel->SetFloor(floorNum, isBestFloorNum);
}

// The score appears both in the running display and in the pause menu, but only the menu is told
// whether it is a best.
void FieldUIController::SetAchievementScore(int score, bool isBestScore) {
  interactionPanel->SetScore(score);
  pauseMenuPanel->SetScore(score, isBestScore);
}

// The gauge answers through OnPartyLevelUp, registered in Init, when the experience brings a
// level-up.
void FieldUIController::ApplyPartyLevelExp(int exp) { interactionPanel->AddExp(exp); }

void FieldUIController::EquipSkill(int masterSkillId) {
  // Each equip adds one icon until PoolMaxCount is reached: with 3 pooled a fourth is added, with
  // 4 none. The skill is shown in the menu either way.
  if (UIIconPool::Instance()->GetPoolingCountBySkillId(masterSkillId) < PoolMaxCount)
    UIIconPool::Instance()->PoolBySkillId(masterSkillId, 1);
  pauseMenuPanel->EquipSkill(masterSkillId);
}

void FieldUIController::SetupBossHpGauge(const std::string& name, int hp, int maxHp) {
  interactionPanel->SetupBossGauge(name, hp, maxHp);
  // PlayBossSubjugation takes no name, so the boss's name has to be handed over here, before
  // ShowBossSubjugation.
  interactionPanel->SetupBossSubjugation(name);
}

void FieldUIController::ChangeBossHpRatio(const std::string& name, int hp, int maxHp, int value) {
  interactionPanel->ChangeHBossHpRatio(name, hp, maxHp, value);
}

void FieldUIController::ShowBossSubjugation() { interactionPanel->PlayBossSubjugation(); }

void FieldUIController::ShowNextFloorAdvertize() { interactionPanel->EnableNextFloorAdvertize(); }

void FieldUIController::IntroduceMusic(int soundId) { interactionPanel->IntroduceMusic(soundId); }

void FieldUIController::OpenMenu() {
  // A second press while the menu is open returns here, so menuOpened is called once for each
  // opening.
  if (std::exchange(isMenuOpened, true)) return;
  callbacks.menuOpened();
  pauseMenuPanel->Open();
}

void FieldUIController::CloseMenu() {
  // Calls menuClosed only if the menu was marked open, so repeated close reports reach the manager
  // once.
  if (std::exchange(isMenuOpened, false)) callbacks.menuClosed();
}

void FieldUIController::ShowContinueDialog(int currentScore, int bestScore, int currentFloor, int bestFloor) {
  // Removes a dialog that is still up, so that there is at most one. Cancelling only goes home and
  // leaves the window in place, until this call or Destroy removes it.
  DestroyContinueDialog();
  continueUI = UIManager::Instance()->CreateUIWidget<FieldContinueWindow>();
  continueUI->Init(currentScore, bestScore, currentFloor, bestFloor, Bind(&FieldUIController::OnCancelContinue),
                   Bind(&FieldUIController::OnContinueBattle));
}

void FieldUIController::OnContinueBattle() {
  LocalModelLoader::Instance().ComebackField()->ResetServerContinueState();
  callbacks.continueGame();
  DestroyContinueDialog();
}

void FieldUIController::DestroyContinueDialog() {
  if (!continueUI) return;
  // The buttons are disconnected first, so the window has no way back into this class while it
  // goes.
  continueUI->ButtonEventClear();
  DestroyWidget(continueUI);
}

void FieldUIController::ShowConversationWindow(FieldConversation& conversation, Action<> onClosed) {
  DropConversation();
  conversationUI = UIManager::Instance()->CreateUIWidget<ConversationWindow>();
  conversationUI->Init(conversation, Bind([this, onClosed] {
                         // The window goes before onClosed runs, so that onClosed may open the
                         // next conversation. In the other order, this line would destroy the
                         // window just opened.
                         DestroyWidget(conversationUI);
                         onClosed();
                       }));
}

// Takes the window down from outside. Unlike a normal close, this does not itself call the
// onClosed that was handed over.
void FieldUIController::DropConversation() {
  if (!conversationUI) return;
  conversationUI->Destroy();
  DestroyWidget(conversationUI);
}

bool FieldUIController::IsShowingLottery() const { return skillSelectPanel->GetNode().IsActiveSelf(); }

void FieldUIController::ShowSkillLottery(const std::string& title, const std::string& text, int chooseCount,
                                         const Lineup& lineupList, Action<int> onSelected) {
  skillSelectPanel->GetNode().SetActive(true);
  // The panel is reset and hidden before onSelected runs, so IsShowingLottery is already false
  // there and onSelected can start another lottery. Hiding it afterwards would hide that new one.
  skillSelectPanel->Setup(title, text, chooseCount, lineupList, Bind([this, onSelected](int index) {
                            skillSelectPanel->Reset();
                            skillSelectPanel->GetNode().SetActive(false);
                            onSelected(index);
                          }));
}

void FieldUIController::ShowSkillLottery(int titleTextId, int textId, int chooseCount, const Lineup& lineupList,
                                         Action<int> onSelected) {
  // Resolves both text ids and passes on to the public overload. The five variants below differ
  // only in the ids they give.
  ShowSkillLottery(MasterLoader::GetLocalizedText(titleTextId), MasterLoader::GetLocalizedText(textId), chooseCount,
                   lineupList, std::move(onSelected));
}

void FieldUIController::ShowSkillLotteryByCamp(int chooseCount, const Lineup& lineupList, Action<int> onSelected) {
  ShowSkillLottery(TextId::SkillLetteryByCampMainText, TextId::SkillLetteryByCampSubText, chooseCount, lineupList,
                   std::move(onSelected));
}

void FieldUIController::ShowSkillLotteryByAngel(int chooseCount, const Lineup& lineupList, Action<int> onSelected) {
  ShowSkillLottery(TextId::SkillLetteryByAngelMainText, TextId::SkillLetteryByAngelSubText, chooseCount, lineupList,
                   std::move(onSelected));
}

void FieldUIController::ShowSkillLotteryByLevelUp(int chooseCount, const Lineup& lineupList, Action<int> onSelected) {
  ShowSkillLottery(TextId::SkillLetteryByLevelUpMainText, TextId::SkillLetteryByLevelUpSubText, chooseCount, lineupList,
                   std::move(onSelected));
}

void FieldUIController::ShowSkillLotteryByDevil(int chooseCount, const Lineup& lineupList, Action<int> onSelected) {
  ShowSkillLottery(TextId::SkillLetteryByDevillMainText, TextId::SkillLetteryByDevilSubText, chooseCount, lineupList,
                   std::move(onSelected));
}

void FieldUIController::ShowSkillLotteryByGod(int chooseCount, const Lineup& lineupList, Action<int> onSelected) {
  ShowSkillLottery(TextId::SkillLetteryByGodMainText, TextId::SkillLetteryByGodSubText, chooseCount, lineupList,
                   std::move(onSelected));
}

}  // namespace field
