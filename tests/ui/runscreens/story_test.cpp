/*
 * Tests which story a floor plays, how a story moves on and ends, and how a conversation gives the
 * screen back. Stories run through one shared manager, so a case that starts one must clear it
 * before the next begins. Rows made up for the tests stand beside the game's own data, which makes
 * the choice of a group predictable.
 */
#include "data/master/rows/stages.h"
#include "data/master/rows/stories.h"
#include "data/save/models.h"
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "field/run/events/field_conversation.h"
#include "support/rows.h"
#include "ui/runscreens/run_screen_test.h"
#include "ui/runscreens/story/conversation_window.h"
#include "ui/runscreens/story/story_manager.h"
#include "ui/toolkit/transitions/switch_field_transition.h"

namespace ui {
namespace {

class Story : public RunScreenTest {
 protected:
  Story() { cover->Init(); }

  Ref<StoryManager> stories = StoryManager::Instance();
  Ref<SwitchFieldTransition> cover = Make<SwitchFieldTransition>();
};

TEST_F(Story, AFloorPlaysItsFirstFittingGroupWhenThatIsDue) {
  // The floor lists 91, 92 and 93 in this order. 91 is for hero category 2 in loop 1 and may
  // repeat, 92 is for category 3 but names no existing story, and 93 is for any hero and has one
  // story that exists.
  test::AddRow<MasterStoryGroup>(
      91, R"({"masterHeroCategoryID": 2, "oneTime": false, "loopCount": [1], "storyIDs": [11]})");
  test::AddRow<MasterStoryGroup>(92, R"({"masterHeroCategoryID": 3, "storyIDs": [999]})");
  test::AddRow<MasterStoryGroup>(93, R"({"masterHeroCategoryID": 0, "storyIDs": [999, 11]})");
  const auto floor = test::MakeRow<MasterFloor>(1, R"({"storyGroupIDs": [91, 92, 93]})");
  // The hero alone picks the group, and there is no second choice. Category 2 in loop 0 gets 91,
  // which is not due, and category 3 gets 92, which is empty; neither falls back to 93. Category 1
  // reaches 93, which plays once unless stories are set to play always.
  const struct {
    const char* what;
    int category, loop;
    bool seen, always, plays;
  } cases[] = {
      {"for any hero", 1, 0, false, false, true},   {"seen before", 1, 0, true, false, false},
      {"seen, but wanted", 1, 0, true, true, true}, {"repeats in its loop", 2, 1, true, false, true},
      {"another loop", 2, 0, false, true, false},   {"without stories", 3, 0, false, false, false},
  };
  for (const auto& c : cases) {
    const auto& saves = LocalModelLoader::Instance();
    saves.Achievement()->UpdatePlayStoryGroupID(c.seen ? std::vector{91, 93} : std::vector<int>{});
    saves.GameSettings()->ChangeStoryAlwaysMode(c.always ? StoryAlwaysMode::Always : StoryAlwaysMode::OneTime);
    stories->BeginField(nullptr, *floor, 1, 1, c.category, c.loop, cover);
    EXPECT_EQ(!stories->IsFinish(), c.plays) << c.what;
    // Ends the story just begun, so that IsFinish speaks for the next case alone.
    stories->Clear();
  }
}

TEST_F(Story, MovesOnAtATapOrInTimeAndLeavesNothingBehind) {
  test::AddRow<MasterStoryGroup>(91, R"({"storyIDs": [11, 12]})");
  stories->BeginOption(91, cover);
  Play("until Box/Line\n wait 1");
  const std::string firstLine = TextOf("Box");
  // A weak pointer watches the texture without keeping it loaded; a shared one would make the last
  // check fail.
  const std::weak_ptr picture =
      playtest::FindVisible("StoryWindow/Picture").at(0)->GetComponent<Image>()->GetSprite()->GetTexture();
  Play("tap 360 600\n wait 2");
  EXPECT_THAT(TextOf("Box"), testing::AllOf(testing::Ne(firstLine), testing::Ne("")));

  // No more taps from here: the rest passes by time, not yet over 7 seconds after the last tap but
  // done by 9.5.
  RunSeconds(5);
  EXPECT_FALSE(stories->IsFinish());
  RunSeconds(2.5f);
  EXPECT_TRUE(stories->IsFinish());
  EXPECT_FALSE(Shows("StoryWindow") || AreTouchesBlocked() || cover->IsExecuting());
  // Unloads what nobody holds any more, so the picture goes only if the story has let go of it.
  Assets::UnloadUnused();
  EXPECT_TRUE(picture.expired());
}

using Conversation = RunScreenTest;

TEST_F(Conversation, EndsAtItsLastTapOrIsDroppedWithItsTouchBlock) {
  for (const bool isDropped : {false, true}) {
    field::FieldConversation talk;
    bool isClosed = false;
    const auto window = Make<ConversationWindow>();
    window->Init(talk, [&] { isClosed = true; });
    Play("tap 360 600\n until Box");
    RunFrames(2);
    EXPECT_TRUE(talk.IsUpdating() && AreTouchesBlocked());

    if (isDropped) window->Destroy();
    // True when exactly one holds: touches stay blocked in the normal round and are freed at once
    // when the window is destroyed.
    EXPECT_NE(AreTouchesBlocked(), isDropped);
    Play("tap 360 600");
    EXPECT_NE(isClosed, isDropped);
    // A dropped window does not call back, so the conversation still counts as running, and the
    // tap changes nothing.
    EXPECT_EQ(talk.IsUpdating(), isDropped);
    EXPECT_FALSE(Shows("Box") || AreTouchesBlocked());
  }
}

}  // namespace
}  // namespace ui
