/*
 * Checks the order in which a selector bound to one enemy picks AI rows from one or more lists. A
 * test fills lists with AddList and only then calls Begin, because Init is what hands the list ids
 * to the selector. Take then reads the current row and advances, so the selector already stands on
 * the following row when Take returns.
 */
#include "arena_test.h"

namespace field {
namespace {

using Choose = MasterAiListChooseType;

/// Rows are told apart by their sequence index, which is their id.
class AiSelection : public ArenaTest {
 protected:
  AiSelection() {
    for (const int id : {11, 12, 13, 14}) (rows[id] = AddRow<MasterAi>(id))->masterActionSequenceIdsIndex = id;
  }

  void AddList(Choose rule, std::vector<int> aiIds, std::vector<int> weights = {}) {
    listIds.push_back(100 + static_cast<int>(listIds.size()));
    const auto list = AddRow<MasterAiList>(listIds.back());
    list->chooseType = rule;
    list->masterAiIds = std::move(aiIds);
    list->lotteryWeights = std::move(weights);
  }

  void Begin() { selector.Init(*body, listIds); }

  /// The rows of the next attacks.
  std::vector<int> Take(int count) {
    std::vector<int> taken;
    // The row is read before advancing, so the first value is the one that Init itself chose.
    for (; count > 0; --count, selector.ChangeNextAi()) taken.push_back(selector.GetMasterActionSequenceIdsIndex());
    return taken;
  }

  Ref<FieldCharacter> body = AddEnemy({}).GetControlCharacter();
  std::map<int, std::shared_ptr<MasterAi>> rows;
  std::vector<int> listIds;
  FieldNonPlayerAiController selector;
};

TEST_F(AiSelection, PlaysOutASequentialListButLeavesARandomOneAtOnce) {
  AddList(Choose::Sequential, {11, 12, 13});
  AddList(Choose::Random, {14, 14});
  Begin();
  // The random list holds two entries but yields one draw before the selector wraps round to 11.
  EXPECT_EQ(Take(6), (std::vector{11, 12, 13, 14, 11, 12}));
}

TEST_F(AiSelection, DrawsByWeightWithAHundredForAMissingOne) {
  AddList(Choose::Random, {11, 12, 13}, {300, 0});
  Begin();
  const auto taken = Take(2000);
  // The weights are 300, 0 and the default 100, so row 11 gets 300 of 400, or 1500 of 2000 draws.
  EXPECT_NEAR(std::ranges::count(taken, 11), 1500, 100);
  EXPECT_EQ(std::ranges::count(taken, 12), 0);
}

TEST_F(AiSelection, DrawsEachRowOfARandomAllListOnceARound) {
  AddList(Choose::RandomAll, {11, 12, 13});
  Begin();
  for (int round = 0; round < 10; ++round) EXPECT_TRUE(std::ranges::is_permutation(Take(3), std::vector{11, 12, 13}));
}

TEST_F(AiSelection, FollowsHpAndLevel) {
  rows[12]->minRemainHpRatio = 0.6f;
  rows[14]->minLevel = 2;
  AddList(Choose::Sequential, {11, 12, 13});
  AddList(Choose::Sequential, {14});
  Begin();
  body->CharacterData()->SetHpRatio(0.5f);
  // At half HP row 12 is skipped for its minimum of 0.6, and 14 still needs level 2, so its list
  // is passed over.
  EXPECT_EQ(Take(3), (std::vector{11, 13, 11}));
  body->CharacterData()->SetCharacterLevel(2);
  // The previous Take had already advanced to 13, which is why this run starts there and not at
  // 12.
  EXPECT_EQ(Take(3), (std::vector{13, 14, 11}));
}

TEST_F(AiSelection, FallsBackOnTheFirstRowOrOnDoingNothing) {
  Begin();
  EXPECT_EQ(selector.GetAIType(), MasterAiType::None);

  rows[11]->maxLevel = rows[12]->maxLevel = 0;
  AddList(Choose::Random, {12, 11});
  AddList(Choose::Random, {11});
  Begin();
  // A maximum level of 0 rules out both rows, so the first entry of the first list, 12, is
  // repeated.
  EXPECT_EQ(Take(3), (std::vector{12, 12, 12}));
}

}  // namespace
}  // namespace field
