/*
 * Forwards the questions and changes of field code to the current progress record. It keeps no
 * values of its own, so once the record is swapped, the next call already answers from the new
 * one. Scores, event flags, portal choices and the stories already played all live in that record.
 * The plain setters write a single field, while the named operations leave the work to the record.
 */
#pragma once

#include "data/save/run/local_field_info.h"

namespace data {

/// The run's progress as field code sees it. It stays the same object while the record behind it is replaced floor by
/// floor; `LocalFieldInfo` explains each operation.
class LocalLogicFieldInfo {
 public:
  // The record must not be null: no method here checks before using it.
  explicit LocalLogicFieldInfo(std::shared_ptr<LocalFieldInfo> record) : info(std::move(record)) {}

  // A caller that holds on to this pointer keeps the old record after a swap, and changes made
  // through it no longer reach this facade.
  std::shared_ptr<LocalFieldInfo> CurrentFieldInfoData() const { return info; }
  // Swaps the record here only. Go through LocalLogicField::SetFieldInfo(), which also replaces it
  // in the run.
  void SetLocalFieldInfo(std::shared_ptr<LocalFieldInfo> record) { info = std::move(record); }
  // Gives a record, not a second facade; this one goes on with the record it has.
  std::shared_ptr<LocalFieldInfo> Copy() const { return info->Copy(); }

  int MasterStageId() const { return info->masterStageId; }
  int CurrentFloorIndex() const { return info->currentFloorIndex; }
  int PrevFloorIndex() const { return info->prevFloorIndex; }
  int MasterFieldId() const { return info->masterFieldId; }
  int StageLoopCount() const { return info->stageLoopCount; }
  // The type is written with `data::` because inside the class FloorElement means this method.
  data::FloorElement FloorElement() const { return info->floorElement; }
  // Writes the index and nothing else; the previous index has its own setter. Next() instead hands
  // the whole move to the record.
  void SetCurrentFloorIndex(int value) { info->currentFloorIndex = value; }
  void SetPrevFloorIndex(int value) { info->prevFloorIndex = value; }
  void SetMasterFieldId(int value) { info->masterFieldId = value; }
  void SetStageLoopCount(int value) { info->stageLoopCount = value; }
  void SetFloorElement(data::FloorElement value) { info->floorElement = value; }
  void Next(int stageId, int floorIndex) { info->Next(stageId, floorIndex); }
  // Numbers and indexes are separate values with separate calls, both plain ints, so take care not
  // to pass one for the other.
  int GetCurrentFloorNumber() const { return info->GetCurrentFloorNumber(); }
  int GetPrevFloorNumber() const { return info->GetPrevFloorNumber(); }
  int GetSteppingOverFloor() const { return info->GetSteppingOverFloor(); }
  bool IsComebackField() const { return info->IsComebackField(); }

  int FloorKillScore() const { return info->floorKillScore; }
  int StageKillScore() const { return info->stageKillScore; }
  int FloorTimeScore() const { return info->floorTimeScore; }
  int StageTimeScore() const { return info->stageTimeScore; }
  int FloorDamagedScore() const { return info->floorDamagedScore; }
  int StageDamagedScore() const { return info->stageDamagedScore; }
  int FloorCompleteScore() const { return info->floorCompleteScore; }
  int StageCompleteScore() const { return info->stageCompleteScore; }
  int ContinueScore() const { return info->continueScore; }
  // Totals are asked of the record at each call and not stored here, so they need no refresh after
  // a score changes.
  int FloorTotalScore() const { return info->FloorTotalScore(); }
  int StageTotalScore() const { return info->StageTotalScore(); }
  // Takes the number of continues, not a score; ContinueScore() reads back the score held by the
  // record.
  void SetContinueScore(int continueCount) { info->SetContinueScore(continueCount); }
  void AddKillScore(int score) { info->AddKillScore(score); }

  bool IsBattleEventCompleted() const { return info->isBattleEventCompleted; }
  bool IsAngelEventCompleted() const { return info->isAngelEventCompleted; }
  bool IsDevilEventCompleted() const { return info->isDevilEventCompleted; }
  bool IsGodEventCompleted() const { return info->isGodEventCompleted; }
  bool IsCampEventCompleted() const { return info->isCampEventCompleted; }
  bool IsFloorEventCompleted() const { return info->isFloorEventCompleted; }
  // The only completion that takes scores. The three are all ints and must keep this order: time,
  // damage taken, completion. Kill score is not among them, as it comes in through AddKillScore().
  void CompleteBattleEvent(int timeScore, int damagedScore, int completeScore) {
    info->CompleteBattleEvent(timeScore, damagedScore, completeScore);
  }
  void CompleteAngelEvent() { info->CompleteAngelEvent(); }
  void CompleteDevilEvent() { info->CompleteDevilEvent(); }
  void CompleteGodEvent() { info->CompleteGodEvent(); }
  void CompleteCampEvent() { info->CompleteCampEvent(); }
  void CompleteFloorEvent() { info->CompleteFloorEvent(); }

  // Field, element and skipped floors of one portal belong together, so read all three under the
  // same difficulty.
  int EasyNextMasterFieldId() const { return info->easyNextMasterFieldId; }
  int NormalNextMasterFieldId() const { return info->normalNextMasterFieldId; }
  int HardNextMasterFieldId() const { return info->hardNextMasterFieldId; }
  data::FloorElement EasyNextFloorElement() const { return info->easyNextFloorElement; }
  data::FloorElement NormalNextFloorElement() const { return info->normalNextFloorElement; }
  data::FloorElement HardNextFloorElement() const { return info->hardNextFloorElement; }
  int EasyPortalSkippingFloorCount() const { return info->easyPortalSkippingFloorCount; }
  int NormalPortalSkippingFloorCount() const { return info->normalPortalSkippingFloorCount; }
  int HardPortalSkippingFloorCount() const { return info->hardPortalSkippingFloorCount; }
  // The same choices grouped by portal, for code that handles the three portals alike.
  PerPortal<int> SkippingFloorCounts() const { return info->SkippingFloorCounts(); }
  PerPortal<data::FloorElement> PortalElements() const { return info->PortalElements(); }
  // The order is easy, normal, hard; swapped arguments would compile and give the portals each
  // other's counts.
  void SetSkippingFloorCount(int easy, int normal, int hard) { info->SetSkippingFloorCount(easy, normal, hard); }
  /// These three give an index into the stage's floors.
  int GetFloorNumberOfEasyPortal(int min, int max) const { return info->GetFloorIndexOfEasyPortal(min, max); }
  int GetFloorNumberOfNormalPortal(int min, int max) const { return info->GetFloorIndexOfNormalPortal(min, max); }
  int GetFloorNumberOfHardPortal(int min, int max) const { return info->GetFloorIndexOfHardPortal(min, max); }

  // There is no setter for this: the tutorial moves on only through ProgressTutorial().
  int TutorialProgress() const { return info->tutorialProgress; }
  void ProgressTutorial() { info->ProgressTutorial(); }
  // The reference belongs to the current record, so do not hold it across SetLocalFieldInfo().
  const std::vector<int>& PlayStoryGroupID() const { return info->PlayStoryGroupID(); }
  bool IsPlayStoryGroupID(int id) const { return info->IsPlayStoryGroupID(id); }
  // Marks the story as played. Asking with IsPlayStoryGroupID() marks nothing, so a caller needs
  // both steps.
  void AddPlayStoryGroupID(int id) { info->AddPlayStoryGroupID(id); }
  const std::vector<int>& PlayConversationID() const { return info->PlayConversationID(); }
  bool IsPlayConversationID(int id) const { return info->IsPlayConversationID(id); }
  void AddPlayConversationID(int id) { info->AddPlayConversationID(id); }

 private:
  // Shared with the run, which is how changes made here become part of its saved state.
  std::shared_ptr<LocalFieldInfo> info;
};

}  // namespace data
