/*
 * Keeps lifetime records per hero and for the player as a whole. `Setup` creates the hero records
 * that the updates look up, so it has to run before a hero's bests can be kept. Acquisition
 * histories need no setup, as the first addition creates them. Bests over all heroes are worked
 * out anew at each call.
 */
#include "data/save/player/local_achievement.h"

#include <algorithm>
#include <limits>

namespace data {

bool LocalAchievementHero::Raise(Masked<int>& best, int value) {
  // Equalling a best is not an improvement: against a best of 10, a 10 answers false and an 11 is
  // stored.
  if (value <= best) return false;
  best = value;
  return true;
}

// Can be called again when heroes are added: existing records keep their bests, and an id listed
// twice gets one record.
void LocalAchievement::Setup(const std::vector<int>& masterHeroIds) {
  for (const int id : masterHeroIds) {
    if (!FindHero(id)) achievementHeroes.push_back(std::make_shared<LocalAchievementHero>(id));
  }
}

void LocalAchievement::CountUpTotalConsumeGem(int add) {
  // Adds in 64 bits, since an `int` sum could overflow before the clamp. A total of 2147483000
  // plus 1000 is stored as 2147483647, and a negative result as 0.
  const std::int64_t total = std::int64_t{totalConsumeGem} + add;
  totalConsumeGem = static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

std::shared_ptr<LocalAchievementHero> LocalAchievement::FindHero(int masterHeroId) const {
  return FindRecord(achievementHeroes, &LocalAchievementHero::MasterHeroId, masterHeroId);
}

int LocalAchievement::BestFloorSoFar() const {
  const int best = GetMaxFloorInAllHero();
  // A best of 1 gives 0 while the enter count is 0, and 1 afterwards; a best of 5 is given as 5 in
  // both cases.
  return best == 1 && floorEnterCount == 0 ? 0 : best;
}

void LocalAchievement::UpdateMaxFloor(int masterHeroId, int floor) {
  if (const auto hero = FindHero(masterHeroId)) hero->UpdateMaxFloor(floor);
}

void LocalAchievement::UpdateMaxScore(int masterHeroId, int score) {
  if (const auto hero = FindHero(masterHeroId)) hero->UpdateMaxScore(score);
}

void LocalAchievement::UpdateMaxPartyLevel(int masterHeroId, int partyLevel) {
  if (const auto hero = FindHero(masterHeroId)) hero->UpdateMaxPartyLevel(partyLevel);
}

void LocalAchievement::UpdateMaxTimeScore(int masterHeroId, int score) {
  if (const auto hero = FindHero(masterHeroId)) hero->UpdateMaxTimeScore(score);
}

void LocalAchievement::UpdateMaxDamagedScore(int masterHeroId, int score) {
  if (const auto hero = FindHero(masterHeroId)) hero->UpdateMaxDamagedScore(score);
}

// Takes the getter to compare by, so one loop serves floors and scores. Without any records the
// answer is 0.
int LocalAchievement::BestOfAllHeroes(int (LocalAchievementHero::*best)() const) const {
  int highest = 0;
  for (const auto& hero : achievementHeroes) highest = std::max(highest, std::invoke(best, *hero));
  return highest;
}

int LocalAchievement::GetCountEquipmentHistory(int masterId) const {
  const auto history = FindEquipmentHistory(masterId);
  // Asking does not create a history.
  return history ? history->AcquiredCount() : 0;
}

std::shared_ptr<LocalAchievementAcquisitionHistory> LocalAchievement::AddEquipmentAcquisitionHistory(int masterId,
                                                                                                     int add) {
  auto history = FindEquipmentHistory(masterId);
  if (!history) {
    history = std::make_shared<LocalAchievementAcquisitionHistory>(AcquisitionHistoryType::Equipment, masterId);
    // The list shares this object, so the count added below is kept in it.
    acquisitionHistory.push_back(history);
  }
  history->CountUp(add);
  return history;
}

std::shared_ptr<LocalAchievementAcquisitionHistory> LocalAchievement::FindEquipmentHistory(int masterId) const {
  for (const auto& history : acquisitionHistory) {
    // The type has to match too, so that equal ids of different types would be counted apart.
    if (history->Type() == AcquisitionHistoryType::Equipment && history->MasterId() == masterId) return history;
  }
  return nullptr;
}

}  // namespace data
