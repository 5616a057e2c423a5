#pragma once

#include "data/save/store/local_model.h"

namespace data {

/// One hero's bests over all runs. Each `Update...` stores only a better value, and answers whether it did.
class LocalAchievementHero {
 public:
  explicit LocalAchievementHero(int masterHeroId = 0) : masterHeroId(masterHeroId) {}

  int MasterHeroId() const { return masterHeroId; }
  int MaxFloor() const { return maxFloor; }
  int MaxScore() const { return maxScore; }
  int MaxPartyLevel() const { return maxPartyLevel; }
  int MaxDamagedScore() const { return maxDamagedScore; }
  int MaxTimeScore() const { return maxTimeScore; }

  bool UpdateMaxFloor(int floor) { return Raise(maxFloor, floor); }
  bool UpdateMaxScore(int score) { return Raise(maxScore, score); }
  bool UpdateMaxPartyLevel(int partyLevel) { return Raise(maxPartyLevel, partyLevel); }
  bool UpdateMaxDamagedScore(int score) { return Raise(maxDamagedScore, score); }
  bool UpdateMaxTimeScore(int score) { return Raise(maxTimeScore, score); }

 private:
  static bool Raise(Masked<int>& best, int value);

  Masked<int> masterHeroId;
  Masked<int> maxFloor = 1;
  Masked<int> maxScore, maxPartyLevel, maxDamagedScore, maxTimeScore;
  FIELDS(masterHeroId, maxFloor, maxScore, maxPartyLevel, maxDamagedScore, maxTimeScore)
};

enum class AcquisitionHistoryType { Equipment };

/// How many times one thing has been acquired.
class LocalAchievementAcquisitionHistory {
 public:
  LocalAchievementAcquisitionHistory() = default;
  LocalAchievementAcquisitionHistory(AcquisitionHistoryType type, int masterId) : type(type), masterId(masterId) {}

  AcquisitionHistoryType Type() const { return type; }
  int MasterId() const { return masterId; }
  int AcquiredCount() const { return acquiredCount; }
  void CountUp(int count) { acquiredCount += count; }

 private:
  Masked<AcquisitionHistoryType> type;
  Masked<int> masterId, acquiredCount;
  FIELDS(type, masterId, acquiredCount)
};

/// The player's lifetime records, which missions are measured against.
class LocalAchievement : public LocalModel<LocalAchievement> {
 public:
  static constexpr std::string_view Name = "LocalAchievement";
  static constexpr std::string_view FileName = "TMJ8qH2yzAciPszZ.bin";

  /// Adds a record for each hero that has none.
  void Setup(const std::vector<int>& masterHeroIds);
  const Records<LocalAchievementHero>& AchievementHeroes() const { return achievementHeroes; }
  /// Null for a hero without a record, for whom the updates do nothing.
  std::shared_ptr<LocalAchievementHero> FindHero(int masterHeroId) const;

  void UpdateMaxFloor(int masterHeroId, int floor);
  void UpdateMaxScore(int masterHeroId, int score);
  void UpdateMaxPartyLevel(int masterHeroId, int partyLevel);
  void UpdateMaxTimeScore(int masterHeroId, int score);
  void UpdateMaxDamagedScore(int masterHeroId, int score);
  int GetMaxScoreInAllHero() const { return BestOfAllHeroes(&LocalAchievementHero::MaxScore); }
  int GetMaxFloorInAllHero() const { return BestOfAllHeroes(&LocalAchievementHero::MaxFloor); }
  /// The best floor as a run shows it: a record starts at floor 1, also for a player who has never climbed, so 0
  /// stands for it until the first climb has ended.
  int BestFloorSoFar() const;

  const Records<LocalAchievementAcquisitionHistory>& AcquisitionHistory() const { return acquisitionHistory; }
  int GetCountEquipmentHistory(int masterId) const;
  std::shared_ptr<LocalAchievementAcquisitionHistory> AddEquipmentAcquisitionHistory(int masterId, int add);

  const std::vector<int>& PlayStoryGroupID() const { return playStoryGroupID; }
  const std::vector<int>& PlayConversationID() const { return playConversationID; }
  void UpdatePlayStoryGroupID(std::vector<int> ids) { playStoryGroupID = std::move(ids); }
  void UpdatePlayConversationID(std::vector<int> ids) { playConversationID = std::move(ids); }
  bool IsPlayStoryGroupID(int storyGroupID) const { return std::ranges::count(playStoryGroupID, storyGroupID) > 0; }

  int EquipmentPowerUpCount() const { return equipmentPowerUpCount; }
  int EquipmentFusionCount() const { return equipmentFusionCount; }
  int TotalConsumeGem() const { return totalConsumeGem; }
  int ContinueCount() const { return continueCount; }
  int FloorEnterCount() const { return floorEnterCount; }
  void CountUpEquipmentPowerUpCount(int add) { equipmentPowerUpCount += add; }
  void CountUpEquipmentFusionCount(int add) { equipmentFusionCount += add; }
  /// Stops at the largest `int`, as the balances that it follows do.
  void CountUpTotalConsumeGem(int add);
  void CountUpContinueCount(int add) { continueCount += add; }
  void CountUpFloorEnterCount(int add) { floorEnterCount += add; }

 private:
  int BestOfAllHeroes(int (LocalAchievementHero::*best)() const) const;
  std::shared_ptr<LocalAchievementAcquisitionHistory> FindEquipmentHistory(int masterId) const;

  Records<LocalAchievementHero> achievementHeroes;
  Records<LocalAchievementAcquisitionHistory> acquisitionHistory;
  std::vector<int> playStoryGroupID, playConversationID;
  Masked<int> equipmentPowerUpCount, equipmentFusionCount, totalConsumeGem, continueCount, floorEnterCount;
  FIELDS(achievementHeroes, acquisitionHistory, playStoryGroupID, playConversationID, equipmentPowerUpCount,
         equipmentFusionCount, totalConsumeGem, continueCount, floorEnterCount)
};

}  // namespace data
