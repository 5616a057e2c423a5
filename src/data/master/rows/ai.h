/*
 * Describes how computer-steered characters behave, as plain rows of data with no decision logic
 * of their own. A MasterAiList names MasterAi rows by id and gives each a weight, and a MasterAi
 * in turn points by index at the action sequence to play. Most times, distances and chances are
 * stored as whole thousandths, and the accessor with the same name in upper camel case returns the
 * converted float. Code that reads a raw field instead of its accessor gets a number a thousand
 * times larger.
 */
#pragma once

#include "data/master/rows/master_data_model.h"

namespace data {

enum class MasterAiType {
  None,
  Patrol,
  Tracking,
  LookAt,
  PatrolWarp,
  FixedTransform,
  PatrolTracking,
  SpawnDirectionPatrol,
  SpawnDirectionPatrolWarp,
  /// Tracks like `Tracking`, but keeps near the hero.
  GeneralAlly,
};
enum class MasterAiTargetType { None, Random, Near, Far, HpMin, HpMax };

/// One behaviour, which can be chosen while the character's HP and level are within its bounds.
struct MasterAi : MasterDataModel {
  /// Into the monster's `masterActionSequenceIds`.
  int masterActionSequenceIdsIndex = 0;
  // Both HP bounds are plain fractions, not thousandths, so they have no accessor. The defaults 0
  // and 1 span the whole HP range.
  float maxRemainHpRatio = 1;
  float minRemainHpRatio = 0;
  int maxLevel = 100000000;
  int minLevel = 0;
  MasterAiType aiType = MasterAiType::Patrol;
  MasterAiTargetType targetType = MasterAiTargetType::Random;
  // In thousandths in spite of the name: the default 500 reads as 0.5 through
  // PercentOfTargetingPlayer(), and certainty is 1000, not 100. The same holds for actionPercent.
  int percentOfTargetingPlayer = 500;
  int intervalToRetarget = 5000;
  int firstActionDelay = 1000;
  int firstActionDelayFluctuation = 3000;
  int actionBrainSpan = 5000;
  int actionBrainSpanFluctuation = 2000;
  int actionPercent = 500;
  int stopTimeAfterAction = 1250;
  // Whole degrees, which the accessors return unconverted; the defaults 0 to 359 cover a full
  // turn. The patrol distances below are thousandths again, so 10000 reads as 10.
  int patrolAngleMin = 0;
  int patrolAngleMax = 359;
  int patrolDistanceMin = 10000;
  int patrolDistanceMax = 15000;
  int waitingDurationForNextPatrol = 1000;
  bool IsTurningInDirectionOfTargetOnArrivaInPatrol = false;
  int trakingSpan = 300;
  int appropriateMinDistance = 0;
  int appropriateMaxDistance = 0;

  float PercentOfTargetingPlayer() const { return FromThousandths(percentOfTargetingPlayer); }
  float IntervalToRetarget() const { return FromThousandths(intervalToRetarget); }
  float FirstActionDelay() const { return FromThousandths(firstActionDelay); }
  float FirstActionDelayFluctuation() const { return FromThousandths(firstActionDelayFluctuation); }
  float ActionBrainSpan() const { return FromThousandths(actionBrainSpan); }
  float ActionBrainSpanFluctuation() const { return FromThousandths(actionBrainSpanFluctuation); }
  float ActionPercent() const { return FromThousandths(actionPercent); }
  float StopTimeAfterAction() const { return FromThousandths(stopTimeAfterAction); }
  int PatrolAngleMin() const { return patrolAngleMin; }
  int PatrolAngleMax() const { return patrolAngleMax; }
  float PatrolDistanceMin() const { return FromThousandths(patrolDistanceMin); }
  float PatrolDistanceMax() const { return FromThousandths(patrolDistanceMax); }
  float WaitingDurationForNextPatrol() const { return FromThousandths(waitingDurationForNextPatrol); }
  float TrakingSpan() const { return FromThousandths(trakingSpan); }
  float AppropriateMinDistance() const { return FromThousandths(appropriateMinDistance); }
  float AppropriateMaxDistance() const { return FromThousandths(appropriateMaxDistance); }

  FIELDS_WITH(MasterDataModel, masterActionSequenceIdsIndex, maxRemainHpRatio, minRemainHpRatio, maxLevel, minLevel,
              aiType, targetType, percentOfTargetingPlayer, intervalToRetarget, firstActionDelay,
              firstActionDelayFluctuation, actionBrainSpan, actionBrainSpanFluctuation, actionPercent,
              stopTimeAfterAction, patrolAngleMin, patrolAngleMax, patrolDistanceMin, patrolDistanceMax,
              waitingDurationForNextPatrol, IsTurningInDirectionOfTargetOnArrivaInPatrol, trakingSpan,
              appropriateMinDistance, appropriateMaxDistance)
};

enum class MasterAiListChooseType { Random, RandomAll, Sequential };

/// A choice among behaviours.
struct MasterAiList : MasterDataModel {
  MasterAiListChooseType chooseType = MasterAiListChooseType::Random;
  // An id and its weight share a position in the two lists, so adding, removing or moving an id
  // here means the same change in lotteryWeights.
  std::vector<int> masterAiIds;
  /// One per behaviour.
  std::vector<int> lotteryWeights;
  FIELDS_WITH(MasterDataModel, chooseType, masterAiIds, lotteryWeights)
};

}  // namespace data
