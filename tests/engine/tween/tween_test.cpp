/*
 * Plays tweens on one node over simulated seconds and checks both where the node is and which
 * callbacks ran. Each callback adds a letter to a string, so its order and number can be compared
 * at once. Journey builds the sequence that the tests of playing, restarting and completing share.
 */
#include "engine/tween/tweens.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using test::Near;

struct Tweening : test::EngineTest {
  Action<> Say(char letter) {
    return [this, letter] { said += letter; };
  }

  /// Moves x to 1 and then to 3, a second each, with callbacks all along.
  Sequence Journey() {
    const Sequence inner = Sequence::Create().InsertCallback(0.25f, Say('b')).InsertCallback(1.5f, Say('e'));
    // The letters fall in alphabetical order: a at the start, b at 0.25 s, c at 0.5, d as the
    // first move ends at 1, e at 1.5 and z at the end, 2 s. The second move is relative, so it
    // goes from 1 to 1 + 2 = 3.
    const Sequence journey = Sequence::Create()
                                 .Append(Tweens::LocalMoveX(*node, 1, 1).OnComplete(Say('d')))
                                 .Join(inner)
                                 .InsertCallback(0.5f, Say('c'))
                                 .Insert(1, Tweens::LocalMoveX(*node, 2, 1).SetRelative().SetEase(Ease::Linear));
    journey.OnStart(Say('a')).OnComplete(Say('z'));
    return journey;
  }

  float X() const { return node->LocalPosition().x; }

  Ref<Node> node = Node::Create("Target");
  std::string said;
};

TEST_F(Tweening, ASequencePlaysInOrderAndRestartsFromItsFirstValues) {
  // Without auto-kill the finished sequence stays alive, so that Restart still has something to
  // play.
  const Tween journey = Journey().SetAutoKill(false);
  RunSeconds(0.5f);
  // The first move has no ease set and is three quarters of the way at half time, so the default
  // slows down towards its end. The second is linear, so at 1.5 s it is halfway from 1 to 3.
  EXPECT_NEAR(X(), 0.75f, 1e-3);
  RunSeconds(1);
  EXPECT_NEAR(X(), 2, 1e-3);
  RunSeconds(1);
  journey.Restart();
  EXPECT_EQ(X(), 0);
  RunSeconds(2.1f);
  EXPECT_EQ(X(), 3);
  EXPECT_EQ(said, "abcdezabcdez");
}

// Whatever callbacks are asked for, the node must land on 3. The second Complete and the seconds
// after it must add no letters.
TEST_F(Tweening, EachEndingRunsItsOwnCallbacksOnce) {
  const std::pair<Callbacks, const char*> cases[] = {
      {Callbacks::None, ""}, {Callbacks::Completion, "z"}, {Callbacks::All, "abcdez"}};
  for (const auto& [callbacks, expected] : cases) {
    said.clear();
    node->ResetLocalPose();
    const Sequence journey = Journey();
    journey.Complete(callbacks);
    journey.Complete(callbacks);
    RunSeconds(3);
    EXPECT_EQ(said, expected);
    EXPECT_EQ(X(), 3);
  }
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(Tweening, ACallbackMayEndItsOwnSequence) {
  Sequence sequence = Sequence::Create();
  // The callback completes the sequence it belongs to, which must run the later "a" and then
  // OnComplete. That one empties the variable and kills the sequence while both calls are still in
  // progress.
  sequence.AppendCallback([&] { sequence.Complete(Callbacks::All); }).AppendInterval(1).AppendCallback(Say('a'));
  sequence.OnComplete([&] { std::exchange(sequence, {}).Kill(), said += 'z'; });
  Sequence::Create().OnComplete(Say('!'));
  RunSeconds(2);
  EXPECT_EQ(said, "az!");
}

// Death by target is not completion, so "z" stays unsaid, and even the endless sequence has to go.
TEST_F(Tweening, DiesWithItsTarget) {
  Tweens::Scale(*node, 2, 1).OnComplete(Say('z'));
  Sequence::Create().Append(Tweens::LocalMoveX(*node, 1, 0.1f)).SetLoops(Tween::Endless);
  RunSeconds(0.5f);
  node->Destroy();
  RunSeconds(1);
  EXPECT_EQ(said, "");
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

// After its delay the move is at 1 at 1 s and back at 0 at 1.5 s. The punch lasts 1.5 s, so it is
// still off its rest scale at the first check and over by the second.
TEST_F(Tweening, LoopsAndWobblesComeBackToTheStart) {
  Tweens::LocalMoveX(*node, 1, 0.5f).SetLoops(2, LoopType::Yoyo).SetDelay(0.5f);
  Tweens::PunchScale(*node, {0.5f, 0, 0}, 1.5f);
  RunSeconds(1);
  EXPECT_NEAR(X(), 1, 1e-3);
  EXPECT_NE(node->LocalScale().x, 1);
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(Near(node->LocalScale(), Vector3::One));
}

}  // namespace
}  // namespace engine
