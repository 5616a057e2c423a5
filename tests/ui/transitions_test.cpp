/*
 * These tests cover what moves and fades windows: the easing curves, the transition of a window,
 * the slide of a panel, and a sequence of tweens described in a template. The curves are computed
 * directly, while the others start an animation on a small scene, run it for a set time and look
 * at where the node ended up and which callbacks ran.
 */
#include "engine/core/enum_names.h"

#include "engine/scene/rect_transform.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "ui/toolkit/transitions/do_tween_module.h"
#include "ui/toolkit/transitions/do_tween_sequence.h"
#include "ui/toolkit/transitions/easing.h"
#include "ui/toolkit/transitions/simple_window_transition.h"

namespace ui {
namespace {

TEST(Easing, CurvesHaveTheirKnownValues) {
  using enum EasingType;
  const struct {
    EasingType type;
    float share, value;
  } cases[] = {
      {Constant, 0, 1},
      {QuadInOut, 0.75f, 0.875f},
      {CubicOut, 0.5f, 0.875f},
      {BackOut, 0.6f, 1.0992f},
      {BackInOut, 0.25f, -0.0995f},
      {ElasticOut, 0.15f, 1.3536f},
      {ExpIn, 0.5f, 0.03125f},
      {ElasticInOut, 0.25f, 0.01197f},
      {BounceOut, 0.5f, 0.7656f},
      {SineIn, -0.1f, 0},
      {CircIn, 1.1f, 1},
  };
  for (const auto& c : cases) {
    // A tween of 2 s from 10 to 11, so that time, length and start all matter: CubicOut halfway is
    // asked at 1 s and gives 10 + 0.875.
    EXPECT_NEAR(Easing::GetEasingValue(c.type, c.share * 2, 2, 10, 11), 10 + c.value, 2e-4) << NameOf(c.type);
  }
  // A type outside the enumeration gives plain 0, not the start value 10.
  EXPECT_EQ(Easing::GetEasingValue(static_cast<EasingType>(40), 1, 2, 10, 11), 0);
}

struct Transitions : test::EngineTest {
  // Must equal the "at" of the panel below, for the tests compare with it exactly.
  static constexpr Vector2 Home{10, -20};

  Ref<Node> panel = Make(R"({"rect": {"size": [720, 1280]}, "children": [
    {"rect": {"anchor": "top", "at": [10, -20]}, "CanvasGroup": {}, "SimpleWindowTransition": {}}]})")
                        ->Child(0);
};

TEST_F(Transitions, AWindowIgnoresAFadeDuringAFadeAndEndsAtHome) {
  const auto transition = panel->GetComponent<SimpleWindowTransition>();
  std::string ended;
  transition->BeginFadeOut([&ended] { ended += "dropped"; });
  RunSeconds(0.4f);
  EXPECT_LT(panel->GetRect()->AnchoredPosition().y, Home.y - 50);
  // Drops the fade that is still under way together with its callback, which makes room for the
  // fade in. The fade out requested after that comes during a fade, so neither it nor its callback
  // may run.
  transition->Refresh();
  transition->BeginFadeIn([&ended] { ended += "in"; });
  transition->BeginFadeOut([&ended] { ended += "ignored"; });
  RunSeconds(2);
  EXPECT_EQ(ended, "in");
  // The fade in began with the panel over 50 units too low, and must still end at home, not
  // relative to where it started.
  EXPECT_EQ(panel->GetRect()->AnchoredPosition(), Home);
  EXPECT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 1);
}

TEST_F(Transitions, APanelThatSlidOutIsBackAtItsAnchoredPosition) {
  DOTweenModule::FadeSlideOut(TweenDirection::LEFT, *panel->GetRect(), *panel->GetComponent<CanvasGroup>());
  RunSeconds(0.4f);
  // The slide hides the panel and then puts it back, so whoever shows it next finds it in place.
  EXPECT_FALSE(panel->IsActiveSelf());
  EXPECT_EQ(panel->GetRect()->AnchoredPosition(), Home);
}

TEST_F(Transitions, ATemplatesSequenceLoopsAndSkipsItself) {
  // The path "." is the node itself. The first entry means the sequence's own component and is
  // skipped, or its 9 s would keep any round from ending; index 1 is the TweenAnimation.
  const auto node = Make(R"({
    "DOTweenSequence": {"isAutoPlay": true, "isLoop": true, "list": [
      {"tweenAnimation": ".", "duration": 9},
      {"tweenAnimation": ".", "tweenIndex": 1, "duration": 0.5},
      {"commandType": "Wait", "duration": 0.5}]},
    "TweenAnimation": {"moveTo": [1, 0, 0], "isRelative": true, "duration": 0.2}})");
  int rounds = 0;
  node->GetComponent<DOTweenSequence>()->RegisterCompletedCallback([&rounds] { ++rounds; });
  RunSeconds(2.5f);
  EXPECT_EQ(rounds, 2);
  // A round lasts 0.5 + 0.5 = 1 s, so after 2.5 s two are complete and the third has made its
  // move: three relative moves of 1.
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 3);
}

}  // namespace
}  // namespace ui
