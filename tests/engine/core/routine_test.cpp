/*
 * Steps coroutines by hand or lets a component run them frame by frame, and reads their progress
 * from the text in Actor::said. Actor offers small routines that wait, nest, call back or await an
 * answer, and the tests combine them. Much of it concerns how routines end: by themselves, by
 * Stop, with their owner or through an exception.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/pending.h"
#include "engine/scene/component.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Counts its steps; it belongs to no object, so only its caller can end it.
Routine CountSteps(std::shared_ptr<int> steps) {
  for (;;) {
    ++*steps;
    co_await NextFrame();
  }
}

struct Actor : Component {
  Routine Say(std::string words) {
    for (const char letter : words) {
      said += letter;
      co_await NextFrame();
    }
  }

  Routine SayBoth() {
    co_await Say("ab");
    co_await Say("c");
    said += '.';
  }

  Routine Do(Action<> deed) {
    co_await NextFrame();
    // The deed may stop this routine or destroy its owner. The code after it still runs up to the
    // next wait, where a stopped routine ends although the condition is already true.
    deed();
    said += "after";
    co_await Until([] { return true; });
    said += " too far";
  }

  Routine Nest(Routine inner) {
    co_await inner;
    said += " outer";
  }

  Routine WaitForAll(Pending<std::string> answer) {
    co_await Seconds(0.5f);
    said += "waited ";
    said += co_await answer;
    co_await EndOfFrame();
    said += " drawn";
  }

  std::string said;
};

struct Routines : test::EngineTest {
  Ref<Actor> actor = Node::Create("Actor")->AddComponent<Actor>();
};

TEST_F(Routines, NestedOnesCostNoExtraStep) {
  const Routine routine = actor->SayBoth();
  // The third step finishes the first Say and starts the second at once, so "c" comes without an
  // idle step between; the fourth adds the full stop and ends.
  for (const char* expected : {"a", "ab", "abc"}) {
    EXPECT_TRUE(routine.Step());
    EXPECT_EQ(actor->said, expected);
  }
  EXPECT_FALSE(routine.Step());
  EXPECT_FALSE(routine.Step());
  EXPECT_EQ(actor->said, "abc.");
}

TEST_F(Routines, StartRunsTheFirstStepAndDeactivationStops) {
  actor->StartRoutine(actor->Say("abcd"));
  EXPECT_EQ(actor->said, "a");
  RunFrames();
  actor->GetNode().SetActive(false);
  // Starting on an inactive node does nothing, and activating it again does not bring back the
  // stopped routine: "ab" stays as it is.
  actor->StartRoutine(actor->Say("x"));
  actor->GetNode().SetActive(true);
  RunFrames(3);
  EXPECT_EQ(actor->said, "ab");
}

TEST_F(Routines, CanBeStoppedAndDroppedFromInside) {
  Routine routine;
  // The handle is emptied while its own routine is running, so Step must keep the routine alive
  // until it returns.
  routine = actor->Do([&routine] { std::exchange(routine, {}).Stop(); });
  EXPECT_TRUE(routine.Step());
  EXPECT_FALSE(routine.Step());
  EXPECT_EQ(actor->said, "after");
}

TEST_F(Routines, EndWithTheirOwner) {
  const Routine byHand = actor->Say("abc");
  byHand.Step();
  actor->StartRoutine(actor->Do([this] { actor->GetNode().DestroyImmediate(); }));
  RunFrames(2);
  EXPECT_FALSE(actor);
  // Never given to StartRoutine, yet it ends with the actor it was made from instead of writing to
  // a destroyed one.
  EXPECT_FALSE(byHand.Step());
}

TEST_F(Routines, ADestroyedNodeStopsThemWithTheRoutinesTheyWaitOn) {
  const auto steps = std::make_shared<int>(0);
  const Routine outer = actor->Nest(CountSteps(steps));
  actor->StartRoutine(outer);
  RunFrames();
  actor->GetNode().Destroy();
  // One step came from StartRoutine and one from the frame.
  EXPECT_EQ(*steps, 2);
  RunFrames(3);
  // It goes on until the end of the frame in which its node is destroyed.
  EXPECT_EQ(*steps, 3);
  EXPECT_TRUE(outer.IsDone());
  outer.Stop();
  // The counting routine has let go of its copy of the pointer, even though the outer handle still
  // exists.
  EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(Routines, AnExceptionEndsTheCallersTooAndIsReportedOnce) {
  actor->StartRoutine(actor->Nest(actor->Do([] { throw std::runtime_error("boom"); })));
  RunFrames(3);
  EXPECT_EQ(actor->said, "");
  EXPECT_EQ(CaughtErrors::Take().size(), 1u);
}

TEST_F(Routines, WaitForTimeAnswersAndTheEndOfTheFrame) {
  const Pending<std::string> answer;
  actor->StartRoutine(actor->WaitForAll(answer));
  RunSeconds(0.45f);
  EXPECT_EQ(actor->said, "");
  RunSeconds(1);
  EXPECT_EQ(actor->said, "waited ");
  // A Pending turns into a callback; calling it delivers the answer to the routine that awaits it.
  const Action<std::string> callback = answer;
  callback("yes");
  RunFrames();
  EXPECT_EQ(actor->said, "waited yes drawn");
}

TEST_F(Routines, WhenAllStepsSideBySide) {
  // Start gives "a1" and the first frame "b2". The second ends the shorter text and adds "3"; the
  // third ends the longer one, and the outer routine goes on in that same step.
  actor->StartRoutine(actor->Nest(WhenAll(actor->Say("ab"), actor->Say("123"))));
  RunFrames(3);
  EXPECT_EQ(actor->said, "a1b23 outer");
}

}  // namespace
}  // namespace engine
