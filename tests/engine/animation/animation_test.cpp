/*
 * Drives animation in simulated time and checks what has moved, reading skeletal poses through
 * child nodes that follow a joint. Each test starts a state or clip, runs frames, and only then
 * looks, because state times and poses move on with the frames. Expected values are worked out
 * from the seconds run, the speeds set and the place where a node stood at first.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

class AnimationTest : public test::EngineTest {
 protected:
  Ref<Node> hero = Make(R"({"ModelRenderer": {"model": "Hero/Rowan"}, "Animator": {}, "disabled": ["ModelRenderer"],
                            "children": [{"name": "Hand", "JointFollower": {"joint": "HandR"}}]})");
  // Must stay below hero: members are initialized in the order of their declaration, and this one
  // reads hero.
  Ref<Animator> animator = hero->GetComponent<Animator>();
};

TEST_F(AnimationTest, FadesFromIdleToAStateWhoseTimeRunsPastItsEnd) {
  animator->CrossFadeInFixedTime("Attack01", 0.25f);
  RunSeconds(0.2f);
  EXPECT_EQ(animator->CurrentState().name, "Idle");
  EXPECT_TRUE(animator->CurrentState().loop);
  EXPECT_EQ(animator->NextState().value().name, "Attack01");

  RunSeconds(1);
  const AnimatorState& state = animator->CurrentState();
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_FALSE(state.loop);
  // The new state's time counts from the start of the fade, not from its end: 0.2 s + 1 s = 1.2 s.
  // Divided by the length it may exceed 1, since a state that does not loop is neither wrapped nor
  // held at its end.
  EXPECT_NEAR(state.normalizedTime, 1.2f / state.length, 1e-3f);
}

TEST_F(AnimationTest, SpeedAndTheClipsOwnParameterScaleItsTime) {
  animator->Play("Run");
  animator->SetSpeed(0.5f);
  animator->SetFloat("MoveSpeedRatio", 4);
  // A parameter that Run must ignore. The expected 1 s is 0.5 s run * speed 0.5 * ratio 4; a stray
  // factor of 9 would show.
  animator->SetFloat("AttackSpeedRatio", 9);
  RunSeconds(0.5f);
  EXPECT_NEAR(animator->CurrentState().normalizedTime * animator->CurrentState().length, 1, 1e-3f);
}

TEST_F(AnimationTest, BreakingIntoAFadeDoesNotJerk) {
  const auto hand = hero->Find("Hand");
  const Vector3 resting = hand->Position();
  animator->CrossFadeInFixedTime("Attack03", 0.4f);
  RunSeconds(0.3f);
  const Vector3 raised = hand->Position();
  ASSERT_GT(raised.y, resting.y + 0.4f);

  animator->CrossFadeInFixedTime("Run", 0.25f);
  // The first fade is cut off at 0.3 s of its 0.4 s. With the clips' time stopped, a hand that
  // moves in the next frame can only have been moved by the change of fades.
  animator->SetSpeed(0);
  RunFrames();
  EXPECT_TRUE(test::Near(hand->Position(), raised));
}

TEST_F(AnimationTest, ASprungJointTrailsTheBodyAndSettlesUnlessSpringsAreOff) {
  // Two heroes that play the same idle side by side; only the first one's cape is sprung.
  const auto stiff = Make(R"({"ModelRenderer": {"model": "Hero/Rowan"}, "Animator": {}, "disabled": ["ModelRenderer"],
                             "children": [{"name": "Cape", "JointFollower": {"joint": "Cape"}}]})");
  stiff->GetComponent<Animator>()->SetSpringBones(false);
  const auto sprung = Make(R"({"ModelRenderer": {"model": "Hero/Rowan"}, "Animator": {}, "disabled": ["ModelRenderer"],
                              "children": [{"name": "Cape", "JointFollower": {"joint": "Cape"}}]})");
  // Both bodies play the same idle, so the angle between their capes is what the springs alone
  // add.
  const auto bend = [&] { return Angle(sprung->Find("Cape")->Rotation(), stiff->Find("Cape")->Rotation()); };
  const auto moveBoth = [&](Vector3 by) {
    for (const auto& body : {sprung, stiff}) body->SetPosition(body->Position() + by);
  };
  RunFrames();
  ASSERT_LT(bend(), 2);

  for (int frame = 0; frame < 30; ++frame) {
    moveBoth(Vector3::Right * 0.05f);
    RunFrames();
  }
  EXPECT_GT(bend(), 10) << "running sideways";
  RunSeconds(3);
  EXPECT_LT(bend(), 2) << "standing still again";

  // A hundred times the step of 0.05 taken per frame above, so it counts as a jump and must not
  // set the springs swinging.
  moveBoth(Vector3::Forward * 5);
  RunFrames();
  EXPECT_LT(bend(), 2) << "a body put elsewhere does not swing its cape there";

  moveBoth(Vector3::Right * 0.1f);
  RunFrames();
  sprung->GetComponent<Animator>()->SetSpringBones(false);
  RunFrames();
  EXPECT_LT(bend(), 0.01f) << "springs switched off";
}

TEST_F(AnimationTest, AClipMovesAndFadesInterfaceNodesFromWhereTheyStand) {
  // The key for "at" is an offset from the node's own place, while the one for "alpha" is the
  // value to reach. After 0.25 s of 1 s, x is 10 + 25 = 35 and alpha has gone from 1 to 0.75.
  const Pack::Entry clip{Clip::AssetKind, "Slide", R"({"ease": "Linear",
                                                      "keys": {"1": {"Dot.at": [100, 0, 0], "Dot.alpha": 0}}})"};
  Assets::Mount(Pack::Decode(Pack::Encode({&clip, 1})));
  const auto panel = Make(R"({"rect": {}, "ClipPlayer": {"clip": "Slide"},
                              "children": [{"name": "Dot", "rect": {"at": [10, 0]}, "CanvasGroup": {}}]})");
  const auto dot = panel->Find("Dot");
  RunSeconds(0.25f);
  EXPECT_NEAR(dot->GetRect()->AnchoredPosition().x, 35, 0.01f);
  EXPECT_NEAR(dot->GetComponent<CanvasGroup>()->Alpha(), 0.75f, 0.01f);

  RunSeconds(1);
  const auto player = panel->GetComponent<ClipPlayer>();
  EXPECT_FALSE(player->IsPlaying());
  // Playing again sets out from the first place, not from where the last run ended: 10 + 50 = 60,
  // where starting from 110 would give 160.
  player->Play();
  RunSeconds(0.5f);
  EXPECT_NEAR(dot->GetRect()->AnchoredPosition().x, 60, 0.01f);
}

}  // namespace
}  // namespace engine
