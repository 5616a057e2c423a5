#pragma once

#include <string>
#include <vector>

#include "frame/vocabulary.h"

namespace ui {
class ConversationWindow;
class FieldContinueWindow;
class FieldInteractionPanel;
class FieldPosePanel;
class FieldSkillSelectPanel;
struct FieldSkillSelectElementParameter;
}  // namespace ui

namespace field {

class FieldConversation;

/// The field manager's one way to the run's screens: it makes them, passes the run's numbers on to them, and turns
/// their buttons into the manager's callbacks.
class FieldUIController final : public Component {
 public:
  /// Icons kept ready for one skill.
  static constexpr int PoolMaxCount = 4;

  using Lineup = std::vector<FieldSkillSelectElementParameter>;

  struct Callbacks {
    Action<Vector2, float> drag;
    Action<> release;
    Action<> changeButton;
    Action<> menuOpened;
    Action<> menuClosed;
    /// Told whether the game is over.
    Action<bool> goHome;
    Action<> continueGame;
    /// Told the experience that the gauge shows, and what it has yet to add.
    Action<int, int> partyLevelUp;
    Action<> bossDefeatWaitStart;
    Action<Action<bool>> bossDefeatBeginEnding;
    Action<> bossDefeatComplete;
  };

  Routine Init(std::vector<int> equipmentMasterSkillIds, Callbacks handedOver);
  /// For each floor; `isComeback` marks the first floor of a resumed run.
  Routine SetUp(int floorNum, int levelExp, bool isComeback);
  void Pause();
  void Resume();
  void Reset();
  void Destroy();

  void SetAchievement(int score, bool isBestScore, int floorNum, bool isBestFloorNum);
  void SetAchievementScore(int score, bool isBestScore);
  void ApplyPartyLevelExp(int exp);
  void OnPartyLevelUp(int exp, int expRemaining) { callbacks.partyLevelUp(exp, expRemaining); }
  void EquipSkill(int masterSkillId);
  void SetupBossHpGauge(const std::string& name, int hp, int maxHp);
  void ChangeBossHpRatio(const std::string& name, int hp, int maxHp, int value);
  void ShowBossSubjugation();
  void ShowNextFloorAdvertize();
  void IntroduceMusic(int soundId);

  void OpenMenu();
  void CloseMenu();
  void GoHome() { callbacks.goHome(/*isGameOver=*/true); }

  void ShowContinueDialog(int currentScore, int bestScore, int currentFloor, int bestFloor);
  void OnCancelContinue() { GoHome(); }
  void OnContinueBattle();

  /// The window is destroyed when it closes.
  void ShowConversationWindow(FieldConversation& conversation, Action<> onClosed);

  bool IsShowingLottery() const;
  /// The first `chooseCount` entries are the choices; `onSelected` is told which was taken.
  void ShowSkillLottery(const std::string& title, const std::string& text, int chooseCount, const Lineup& lineupList,
                        Action<int> onSelected);
  void ShowSkillLotteryByCamp(int chooseCount, const Lineup& lineupList, Action<int> onSelected);
  void ShowSkillLotteryByAngel(int chooseCount, const Lineup& lineupList, Action<int> onSelected);
  void ShowSkillLotteryByLevelUp(int chooseCount, const Lineup& lineupList, Action<int> onSelected);
  void ShowSkillLotteryByDevil(int chooseCount, const Lineup& lineupList, Action<int> onSelected);
  void ShowSkillLotteryByGod(int chooseCount, const Lineup& lineupList, Action<int> onSelected);

 private:
  void CreatePanels(const std::vector<int>& equipmentMasterSkillIds);
  void ShowSkillLottery(int titleTextId, int textId, int chooseCount, const Lineup& lineupList, Action<int> onSelected);
  void DestroyContinueDialog();
  void DropConversation();

  Ref<FieldInteractionPanel> interactionPanel;
  Ref<FieldPosePanel> pauseMenuPanel;
  Ref<FieldSkillSelectPanel> skillSelectPanel;
  Ref<FieldContinueWindow> continueUI;
  Ref<ConversationWindow> conversationUI;
  Callbacks callbacks;
  bool isMenuOpened = false;
};

}  // namespace field
