/*
 * Keeps the position, scores and portals of a run up to date. Next opens a floor and clears what
 * belonged to the last one, while the stage sums run on. Kill scores come in one by one and the
 * other scores when the battle is completed, each going to a floor value and a stage value. Floor
 * numbers are worked out from the index and the number of passes.
 */
#include "data/save/run/local_field_info.h"

#include "data/master/master_loader.h"

namespace data {
namespace {

using Score = LocalFieldInfo::Score;

constexpr int ScoreScale = 10;

// Widens before multiplying: 300,000,000 times 10 does not fit an int, but as 64 bits it reaches
// Score intact and is cut to 999,999,999 there.
Score Tenfold(int score) { return std::int64_t{score} * ScoreScale; }

}  // namespace

void LocalFieldInfo::Next(int stageId, int floorIndex) {
  masterStageId = stageId;
  // Must come before the next assignment, which overwrites the index that is being left.
  prevFloorIndex = currentFloorIndex;
  currentFloorIndex = floorIndex;
  floorKillScore = floorTimeScore = floorDamagedScore = floorCompleteScore = 0;
  easyNextMasterFieldId = normalNextMasterFieldId = hardNextMasterFieldId = 0;
  // Fire is only a resting value here. Whether a portal exists is told by its skipping count,
  // which is 0 after this.
  easyNextFloorElement = normalNextFloorElement = hardNextFloorElement = FloorElement::Fire;
  easyPortalSkippingFloorCount = normalPortalSkippingFloorCount = hardPortalSkippingFloorCount = 0;
  ClearEventFlag();
}

void LocalFieldInfo::ClearEventFlag() {
  isBattleEventCompleted = isCampEventCompleted = isAngelEventCompleted = false;
  isDevilEventCompleted = isGodEventCompleted = isFloorEventCompleted = false;
}

PerPortal<int> LocalFieldInfo::SkippingFloorCounts() const {
  return {easyPortalSkippingFloorCount, normalPortalSkippingFloorCount, hardPortalSkippingFloorCount};
}

PerPortal<FloorElement> LocalFieldInfo::PortalElements() const {
  return {easyNextFloorElement, normalNextFloorElement, hardNextFloorElement};
}

void LocalFieldInfo::SetSkippingFloorCount(int easy, int normal, int hard) {
  // Counts of 0, 0 and 3 are stored as 1, 0 and 3, so there is a way onward even when no portal
  // was asked for.
  easyPortalSkippingFloorCount = std::max(easy, 1);
  normalPortalSkippingFloorCount = normal;
  hardPortalSkippingFloorCount = hard;
}

int LocalFieldInfo::GetFloorIndexOfPortal(int min, int max, int portalSkipCount) const {
  // Both bounds can be reached, and max is applied last, so it wins if the two conflict. From
  // index 4, a skip of 3 with max 5 gives 5.
  return std::min(std::max(currentFloorIndex + portalSkipCount, min), max);
}

int LocalFieldInfo::GetFloorIndexOfEasyPortal(int min, int max) const {
  return GetFloorIndexOfPortal(min, max, easyPortalSkippingFloorCount);
}

int LocalFieldInfo::GetFloorIndexOfNormalPortal(int min, int max) const {
  return GetFloorIndexOfPortal(min, max, normalPortalSkippingFloorCount);
}

int LocalFieldInfo::GetFloorIndexOfHardPortal(int min, int max) const {
  return GetFloorIndexOfPortal(min, max, hardPortalSkippingFloorCount);
}

int LocalFieldInfo::FloorTotalScore() const { return Score(std::int64_t{floorCompleteScore} + floorKillScore); }

int LocalFieldInfo::StageTotalScore() const {
  // Completion 500 and kills 120 are held as 5000 and 1200; with 2 continues the total is 6202.
  return Score(std::int64_t{stageCompleteScore} + stageKillScore + continueScore);
}

// Not multiplied by ten, and held to 9 at most so that it cannot spill into the tens: 12 continues
// count as 9.
void LocalFieldInfo::SetContinueScore(int continueCount) { continueScore = std::min(continueCount, ScoreScale - 1); }

void LocalFieldInfo::AddKillScore(int score) {
  floorKillScore += Tenfold(score);
  stageKillScore += Tenfold(score);
}

// Call it once per floor: a second call would replace the floor's scores but add to the stage's
// again. Kills are left out because AddKillScore has already counted them.
void LocalFieldInfo::CompleteBattleEvent(int timeScore, int damagedScore, int completeScore) {
  floorTimeScore = Tenfold(timeScore);
  floorDamagedScore = Tenfold(damagedScore);
  floorCompleteScore = Tenfold(completeScore);
  stageTimeScore += floorTimeScore;
  stageDamagedScore += floorDamagedScore;
  stageCompleteScore += floorCompleteScore;
  isBattleEventCompleted = true;
}

int LocalFieldInfo::GetCurrentFloorNumber() const { return FloorNumber(currentFloorIndex, stageLoopCount); }

int LocalFieldInfo::GetPrevFloorNumber() const {
  // Indices rise within a pass, so a previous index that is not lower belongs to the pass before.
  // With 10 floors, going from index 9 to index 0 of the second pass gives 10 for the previous
  // floor and 11 for the current one.
  const bool wasInLastPass = prevFloorIndex >= currentFloorIndex;
  return FloorNumber(prevFloorIndex, stageLoopCount - (wasInLastPass ? 1 : 0));
}

int LocalFieldInfo::FloorNumber(int floorIndex, int passes) const {
  // The stage is looked up only after a full pass. Index -1 with no passes therefore gives 0,
  // which IsComebackField reads as no run.
  const auto stage = passes > 0 ? MasterLoader::FindStage(masterStageId) : nullptr;
  const int floorsPerPass = stage ? static_cast<int>(stage->floorIds.size()) : 0;
  return floorsPerPass * passes + floorIndex + 1;
}

void LocalFieldInfo::AddPlayStoryGroupID(int id) {
  // Skips known ids, so replaying a story does not lengthen the list.
  if (!IsPlayStoryGroupID(id)) playStoryGroupID->push_back(id);
}

void LocalFieldInfo::AddPlayConversationID(int id) {
  if (!IsPlayConversationID(id)) playConversationID->push_back(id);
}

}  // namespace data
