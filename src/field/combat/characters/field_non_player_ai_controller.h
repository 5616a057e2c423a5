/*
 * Keeps the current AI row and hands out its values. The getters read the row anew on each call,
 * so what they return can change as soon as `ChangeNextAi` has run. Callers that need a steady
 * value over several frames, such as a countdown, have to store it.
 */
#pragma once

#include <memory>
#include <vector>

#include "data/master/rows/ai.h"
#include "field/combat/combat_types.h"

namespace data {
class IFieldCharacterData;
}

namespace field {

/// Chooses the AI row that drives a character, from its lists and by its HP and level, anew after each attack.
/// A character without lists gets a row that neither moves nor acts.
class FieldNonPlayerAiController {
 public:
  FieldNonPlayerAiController();

  // Appends to the lists, so it is meant to run once per controller. The character's data is
  // shared rather than copied by value, which lets later choices see the HP of that moment.
  void Init(const FieldCharacter& character, const std::vector<int>& masterAiListIds);
  /// Takes the rows that fit from the first list, counting round from `start`, that has any.
  void BuildCandidateAiList(int start);
  // Leaves the current row in place when there are no candidates.
  void SelectCurrentAi();
  void ChangeNextAi();

  const std::shared_ptr<IFieldCharacterData>& ControlCharacterData() const { return characterData; }

  int GetMasterActionSequenceIdsIndex() const { return currentMasterAi->masterActionSequenceIdsIndex; }
  MasterAiType GetAIType() const { return currentMasterAi->aiType; }
  MasterAiTargetType GetAITargetType() const { return currentMasterAi->targetType; }
  float GetTargetingPlayerPercent() const { return currentMasterAi->PercentOfTargetingPlayer(); }
  float GetIntervalToRetarget() const { return currentMasterAi->IntervalToRetarget(); }
  float GetFirstActionDelay() const { return currentMasterAi->FirstActionDelay(); }
  // Draws a new random extra on each call, so the result belongs in a timer and not in a repeated
  // comparison.
  float GetFirstActionDelayWithFluctuation() const;
  float GetActionBrainSpan() const { return currentMasterAi->ActionBrainSpan(); }
  float GetActionBrainSpanWithFluctuation() const;
  float GetActionPercent() const { return currentMasterAi->ActionPercent(); }
  float GetStopTimeAfterAction() const { return currentMasterAi->StopTimeAfterAction(); }
  float GetPatrolAngleMin() const { return static_cast<float>(currentMasterAi->PatrolAngleMin()); }
  float GetPatrolAngleMax() const { return static_cast<float>(currentMasterAi->PatrolAngleMax()); }
  float GetPatrolDistanceMin() const { return currentMasterAi->PatrolDistanceMin(); }
  float GetPatrolDistanceMax() const { return currentMasterAi->PatrolDistanceMax(); }
  float GetWaitingDurationForNextPatrol() const { return currentMasterAi->WaitingDurationForNextPatrol(); }
  float GetTrackingSpan() const { return currentMasterAi->TrakingSpan(); }
  // These two distances decide where a tracker goes. Whether it is near enough to act is judged by
  // the distances in the character's data.
  float GetAppropriateMinDistance() const { return currentMasterAi->AppropriateMinDistance(); }
  float GetAppropriateMaxDistance() const { return currentMasterAi->AppropriateMaxDistance(); }
  bool IsTurningInDirectionOfTargetOnArrivaInPatrol() const {
    return currentMasterAi->IsTurningInDirectionOfTargetOnArrivaInPatrol;
  }

 private:
  struct Candidate {
    std::shared_ptr<const MasterAi> ai;
    // Counts only in a weighted draw; a Sequential list ignores it and takes the rows in order.
    int weight;
  };

  void CollectCandidates(const MasterAiList& list);
  bool FitsHp(const MasterAi& ai) const;
  int DrawCandidateIndex() const;

  std::shared_ptr<IFieldCharacterData> characterData;
  std::vector<std::shared_ptr<const MasterAiList>> masterAiLists;
  std::shared_ptr<const MasterAiList> currentMasterAiList;
  // Position of the list that `candidates` came from; the next rebuild starts one after it.
  int aiListIdListIndex = 0;
  // Rows of the current list that are still to be played.
  std::vector<Candidate> candidates;
  std::shared_ptr<const MasterAi> currentMasterAi;
};

}  // namespace field
