/*
 * Picks the AI row that a character follows. `Init` resolves the lists, `BuildCandidateAiList`
 * fills `candidates` with the fitting rows of one list, and `SelectCurrentAi` takes one of them
 * out as the current row. `ChangeNextAi` uses up what is left before it goes on to the next list.
 */
#include "field/combat/characters/field_non_player_ai_controller.h"

#include "data/master/master_loader.h"
#include "data/rules/characters/field_character_data.h"
#include "engine/core/random.h"
#include "field/combat/characters/field_character.h"
#include "frame/core/debug_log.h"

namespace field {
namespace {

constexpr int DefaultWeight = 100;

// Stands in until a real row is selected, so the getters have a row to read even before `Init` or
// without lists.
RowPtr<MasterAi> MakeInertAi() {
  auto ai = std::make_shared<MasterAi>();
  ai->aiType = MasterAiType::None;
  ai->targetType = MasterAiTargetType::None;
  return ai;
}

}  // namespace

FieldNonPlayerAiController::FieldNonPlayerAiController() : currentMasterAi(MakeInertAi()) {}

void FieldNonPlayerAiController::Init(const FieldCharacter& character, const std::vector<int>& masterAiListIds) {
  // Set before the candidates are built, since the filter reads level and HP from it.
  characterData = character.CharacterData();
  for (const int id : masterAiListIds) masterAiLists.push_back(MasterLoader::RequireAiList(id));
  if (masterAiLists.empty()) DebugLog::LogError("Not found ai list data. " + character.GetNode().Name());
  BuildCandidateAiList(0);
  SelectCurrentAi();
}

void FieldNonPlayerAiController::BuildCandidateAiList(int start) {
  const int listCount = static_cast<int>(masterAiLists.size());
  if (listCount == 0) return;
  if (start >= listCount) start = 0;

  candidates.clear();
  for (int tried = 0; tried < listCount; ++tried) {
    // The index wraps round: with three lists and a start of 2, the order is 2, 0, 1.
    aiListIdListIndex = (start + tried) % listCount;
    currentMasterAiList = masterAiLists.at(aiListIdListIndex);
    CollectCandidates(*currentMasterAiList);
    if (!candidates.empty()) return;
  }

  // No list has a fitting row, so the first row of the first list is used whatever its HP and
  // level limits.
  aiListIdListIndex = 0;
  const std::vector<int>& firstIds = masterAiLists.front()->masterAiIds;
  if (!firstIds.empty()) candidates.push_back({MasterLoader::RequireAi(firstIds.front()), DefaultWeight});
}

void FieldNonPlayerAiController::CollectCandidates(const MasterAiList& list) {
  const int level = characterData->CharacterLevel();
  for (std::size_t index = 0; index < list.masterAiIds.size(); ++index) {
    const auto ai = MasterLoader::RequireAi(list.masterAiIds[index]);
    if (!FitsHp(*ai) || level < ai->minLevel || level > ai->maxLevel) continue;
    // A row without a weight of its own gets the default: two rows with weights {30} are entered
    // with 30 and 100.
    candidates.push_back({ai, index < list.lotteryWeights.size() ? list.lotteryWeights[index] : DefaultWeight});
  }
}

bool FieldNonPlayerAiController::FitsHp(const MasterAi& ai) const {
  const float ratio = characterData->RemainHpRatio();
  // Both limits are inclusive, so at a ratio of 0.5 a row for 0 to 0.5 and one for 0.5 to 1 both
  // fit.
  return ai.minRemainHpRatio <= ratio && ratio <= ai.maxRemainHpRatio;
}

void FieldNonPlayerAiController::SelectCurrentAi() {
  if (candidates.empty()) return;
  const bool isInOrder = currentMasterAiList->chooseType == MasterAiListChooseType::Sequential;
  const auto taken = candidates.begin() + (isInOrder ? 0 : DrawCandidateIndex());
  currentMasterAi = taken->ai;
  // Taking the row out keeps it from being chosen again until the candidates are rebuilt.
  candidates.erase(taken);
}

int FieldNonPlayerAiController::DrawCandidateIndex() const {
  int total = 0;
  for (const Candidate& candidate : candidates) total += candidate.weight;
  // With weights 30 and 70, a roll of 45 drops to 15 and then to -55, which picks index 1. If the
  // weights are all 0, the roll never falls below 0 and the first candidate is taken.
  int roll = Random::Range(0, total);
  for (int index = 0; index < std::ssize(candidates); ++index) {
    roll -= candidates[index].weight;
    if (roll < 0) return index;
  }
  return 0;
}

void FieldNonPlayerAiController::ChangeNextAi() {
  if (!currentMasterAiList) return;
  const bool playsOut = currentMasterAiList->chooseType != MasterAiListChooseType::Random;
  // A Random list drops its leftovers, so one row is played per visit. Other lists go on with the
  // rows that still fit the HP; the level is not tested again.
  std::erase_if(candidates, [&](const Candidate& candidate) { return !playsOut || !FitsHp(*candidate.ai); });
  if (candidates.empty()) BuildCandidateAiList(aiListIdListIndex + 1);
  SelectCurrentAi();
}

float FieldNonPlayerAiController::GetFirstActionDelayWithFluctuation() const {
  return GetFirstActionDelay() + Random::Range(0.0f, currentMasterAi->FirstActionDelayFluctuation());
}

float FieldNonPlayerAiController::GetActionBrainSpanWithFluctuation() const {
  return GetActionBrainSpan() + Random::Range(0.0f, currentMasterAi->ActionBrainSpanFluctuation());
}

}  // namespace field
