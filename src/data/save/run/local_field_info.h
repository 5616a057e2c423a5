#pragma once

#include <array>

#include "data/master/rows/stages.h"
#include "data/save/store/local_model.h"

namespace data {

/// One value each for the easy, the normal and the hard portal.
template <class T>
using PerPortal = std::array<T, 3>;

/// Where a run stands and how well it goes. Scores are ten times their value, which leaves the last digit of the
/// stage's total to the number of continues.
struct LocalFieldInfo {
  static constexpr int ReachableMaxScore = 999'999'999;

  /// A masked score that stops at `ReachableMaxScore`.
  class Score : public Masked<int> {
   public:
    Score(std::int64_t value = 0)
        : Masked(
              static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), ReachableMaxScore))) {}
    Score& operator+=(int amount) { return *this = std::int64_t{Get()} + amount; }
  };

  Masked<int> masterStageId;
  /// Into the stage's floors; -1 while no run is under way.
  Masked<int> currentFloorIndex = -1, prevFloorIndex = -1;
  Masked<FloorElement> floorElement;
  Masked<int> masterFieldId;
  Score floorKillScore, stageKillScore, floorTimeScore, stageTimeScore, floorDamagedScore, stageDamagedScore;
  Score floorCompleteScore, stageCompleteScore, continueScore;
  Masked<bool> isBattleEventCompleted, isAngelEventCompleted, isDevilEventCompleted, isGodEventCompleted;
  Masked<bool> isCampEventCompleted, isFloorEventCompleted;
  Masked<int> easyNextMasterFieldId, normalNextMasterFieldId, hardNextMasterFieldId;
  Masked<FloorElement> easyNextFloorElement, normalNextFloorElement, hardNextFloorElement;
  /// How many floors each portal advances; 0 when the floor has no such portal.
  Masked<int> easyPortalSkippingFloorCount, normalPortalSkippingFloorCount, hardPortalSkippingFloorCount;
  Masked<int> stageLoopCount, tutorialProgress;

  /// Shares the two played lists, so that the copy which is being readied for the next floor misses nothing.
  std::shared_ptr<LocalFieldInfo> Copy() const { return std::make_shared<LocalFieldInfo>(*this); }

  /// Moves to a floor and forgets the last one's scores, events and portals. Its field and element are the caller's.
  void Next(int stageId, int floorIndex);
  void ClearEventFlag();
  void CompleteCampEvent() { isCampEventCompleted = true; }
  void CompleteAngelEvent() { isAngelEventCompleted = true; }
  void CompleteDevilEvent() { isDevilEventCompleted = true; }
  void CompleteGodEvent() { isGodEventCompleted = true; }
  void CompleteFloorEvent() { isFloorEventCompleted = true; }
  void ProgressTutorial() { ++tutorialProgress; }

  PerPortal<int> SkippingFloorCounts() const;
  PerPortal<FloorElement> PortalElements() const;
  /// The easy portal always advances at least one floor.
  void SetSkippingFloorCount(int easy, int normal, int hard);
  int GetFloorIndexOfPortal(int min, int max, int portalSkipCount) const;
  int GetFloorIndexOfEasyPortal(int min, int max) const;
  int GetFloorIndexOfNormalPortal(int min, int max) const;
  int GetFloorIndexOfHardPortal(int min, int max) const;

  /// Completion and kills count towards the totals; time and damage do not.
  int FloorTotalScore() const;
  int StageTotalScore() const;
  void SetContinueScore(int continueCount);
  /// These two take plain scores.
  void AddKillScore(int score);
  void CompleteBattleEvent(int timeScore, int damagedScore, int completeScore);

  /// As shown to the player: from 1, and on through every pass of the stage.
  int GetCurrentFloorNumber() const;
  int GetPrevFloorNumber() const;
  /// The last floor that was fully passed.
  int GetSteppingOverFloor() const { return isBattleEventCompleted ? GetCurrentFloorNumber() : GetPrevFloorNumber(); }
  /// Whether a run is saved.
  bool IsComebackField() const { return GetCurrentFloorNumber() > 0; }

  const std::vector<int>& PlayStoryGroupID() const { return *playStoryGroupID; }
  const std::vector<int>& PlayConversationID() const { return *playConversationID; }
  bool IsPlayStoryGroupID(int id) const { return std::ranges::count(*playStoryGroupID, id) > 0; }
  bool IsPlayConversationID(int id) const { return std::ranges::count(*playConversationID, id) > 0; }
  void AddPlayStoryGroupID(int id);
  void AddPlayConversationID(int id);

 private:
  int FloorNumber(int floorIndex, int passes) const;

  std::shared_ptr<std::vector<int>> playStoryGroupID = std::make_shared<std::vector<int>>();
  std::shared_ptr<std::vector<int>> playConversationID = std::make_shared<std::vector<int>>();
  FIELDS(masterStageId, currentFloorIndex, prevFloorIndex, floorElement, masterFieldId, floorKillScore, stageKillScore,
         floorTimeScore, stageTimeScore, floorDamagedScore, stageDamagedScore, floorCompleteScore, stageCompleteScore,
         continueScore, isBattleEventCompleted, isAngelEventCompleted, isDevilEventCompleted, isGodEventCompleted,
         isCampEventCompleted, isFloorEventCompleted, easyNextMasterFieldId, normalNextMasterFieldId,
         hardNextMasterFieldId, easyNextFloorElement, normalNextFloorElement, hardNextFloorElement,
         easyPortalSkippingFloorCount, normalPortalSkippingFloorCount, hardPortalSkippingFloorCount, stageLoopCount,
         tutorialProgress, playStoryGroupID, playConversationID)
};

}  // namespace data
