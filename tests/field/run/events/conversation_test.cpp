/*
 * Follows the choice of a conversation in a running level as heroes, variations and the floor
 * index change. The rows must be in place before Enter, because the first conversation is chosen
 * while the run starts. Later choices are made by calling Setup again after the progress has been
 * altered.
 */
#include "field/run/events/field_event_manager.h"
#include "field/run/run_test.h"

namespace field {
namespace {

// The leading comma lets these objects follow others in the level's JSON list.
constexpr auto CampAndAngel = R"(,
    {"tag": "FieldEvent", "FieldCamp": {"eventTriggerType": "EnteredCollision", "campObject": "Tent"},
     "children": [{"name": "Tent"}]},
    {"tag": "FieldEvent", "FieldAngel": {"eventTriggerType": "EnteredCollision", "angelObject": "Statue"},
     "children": [{"name": "Statue"}]})";

using Conversations = RunTest;

TEST_F(Conversations, TheMostSpecificOneOfAStrangerIsChosen) {
  Prepare(CampAndAngel);
  // Rowan's own lines are never said to him; Kaede and Flint share the party's categories.
  for (const int id : MasterLoader::GetConversationIdList()) {
    // Existing rows are overwritten under their own ids, so that only the rows added below can be
    // chosen.
    test::AddRow<MasterConversation>(id, R"({"masterHeroID": 1, "variation": 1})");
  }
  test::AddRow<MasterConversation>(901, R"({"masterHeroID": 2, "variation": 1})");
  test::AddRow<MasterConversation>(902, R"({"masterHeroID": 4, "variation": 1})");
  test::AddRow<MasterConversation>(903, R"({"masterHeroID": 6, "variation": 1, "textID0": 210002, "textID2": 210003})");
  test::AddRow<MasterConversation>(904, R"({"masterHeroID": 5, "variation": 2, "variationParameter": 2})");
  test::AddRow<MasterConversation>(905, R"({"masterHeroID": 5, "variation": 3, "variationParameter": 2})");
  test::AddRow<MasterConversation>(906, R"({"masterHeroID": 5})");
  Enter();
  WaitUntilLive();

  FieldConversation& conversation = run->EventManager()->Conversation();
  EXPECT_EQ(conversation.CurrentConversationId(), 903);
  // Texts 0 and 2 are set and 1 is not; the array closes the gap and holds two entries.
  EXPECT_THAT(conversation.CurrentTextArray(), testing::ElementsAre("Blocked", "Miss"));
  EXPECT_EQ(World::FindByName("Tent")->ChildCount(), 1) << "the speaker prefers the camp";
  EXPECT_EQ(World::FindByName("Statue")->ChildCount(), 0);

  // Once the conversation is cleared and saved, 903 is no longer the choice and the rows of hero 5
  // get their turn.
  conversation.Clear(/*save=*/true);
  // At index 0 neither variation applies and the plain row 906 is left; index 1 selects 904 and
  // index 2 selects 905.
  for (const auto& [floorIndex, chosen] : {std::pair{0, 906}, {1, 904}, {2, 905}}) {
    // The floor index has to be set before Setup, which makes the choice.
    Progress().SetCurrentFloorIndex(floorIndex);
    Finish(conversation.Setup(run));
    EXPECT_EQ(conversation.CurrentConversationId(), chosen);
  }
}

}  // namespace
}  // namespace field
