/*
 * Tests the display that lies over a run: the stick, the menu button, the gauges for experience
 * and bosses, the hint to the next floor, the banner and the music credit. Raw pointer events go
 * in through Finger, and the panel reports back through callbacks that fill the fixture's lists
 * and counters. Gauges and hints move with time, so many checks depend on how long the stage has
 * run since the last call.
 */
#include "engine/ui/controls/slider.h"
#include "ui/runscreens/hud/field_interaction_panel.h"
#include "ui/runscreens/run_screen_test.h"

namespace ui {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

class Hud : public RunScreenTest {
 protected:
  // The panel is first put on its canvas and given its callbacks; SetUp then starts a floor with
  // 40 experience.
  Hud() {
    hud->Init(UIManager::Instance()->BaseContainer().DynamicCanvas());
    hud->RegisterCallbacks([this](Vector2 direction, float power) { steering.push_back(direction * power); },
                           [this] { ++releases; }, nullptr, [this] { ++menuTaps; },
                           [this](int exp, int) { levelUps.push_back(exp / 100); }, nullptr);
    hud->SetUp(3, 40, /*isComeback=*/false);
    RunFrames();
  }

  // Takes layout points and runs a frame after the event, so that the panel handles events one at
  // a time.
  void Finger(int id, Kind kind, Vector2 layoutPoint) {
    Input::Inject({.kind = kind, .position = playtest::LayoutToScreen(layoutPoint), .pointerId = id});
    RunFrames();
  }
  void ExpectSteering(Vector2 expected) {
    ASSERT_FALSE(steering.empty());
    EXPECT_LT(Distance(steering.back(), expected), 0.01f) << steering.back().x << ", " << steering.back().y;
  }
  float Bar(std::string_view name) { return hud->GetNode().FindDescendant(name)->GetComponent<Slider>()->Value(); }

  Ref<FieldInteractionPanel> hud = Make<FieldInteractionPanel>();
  std::vector<Vector2> steering;
  // One entry per level gained: the experience given to the callback, divided by 100.
  std::vector<int> levelUps;
  int releases = 0, menuTaps = 0;
};

TEST_F(Hud, TheRingTrailsTheFirstFingerAndIgnoresASecond) {
  Finger(0, Kind::PointerDown, {300, 800});
  EXPECT_TRUE(Shows("StickRing"));
  EXPECT_TRUE(steering.empty());
  // The finger is 45 units from where it went down, and full power is reached at 75: 45 / 75 =
  // 0.6.
  Finger(0, Kind::PointerMove, {345, 800});
  ExpectSteering({0.6f, 0});
  Finger(0, Kind::PointerMove, {600, 800});
  ExpectSteering({1, 0});
  // At x = 600 the finger had pulled the ring after it until its centre lay 75 units behind, at
  // (525, 800). This point is 75 above that centre, hence straight up at full power. Layout y
  // grows downwards, steering y upwards.
  Finger(0, Kind::PointerMove, {525, 725});
  ExpectSteering({0, 1});

  steering.clear();
  // The second finger's three events take three frames, in which the first finger goes on steering
  // as before.
  for (const Kind kind : {Kind::PointerDown, Kind::PointerMove, Kind::PointerUp}) {
    Finger(1, kind, {kind == Kind::PointerDown ? 100.f : 200.f, 500});
  }
  EXPECT_EQ(steering.size(), 3u) << "a resting finger steers in every frame";
  ExpectSteering({0, 1});
  EXPECT_EQ(releases, 0);

  // Losing the focus counts as lifting the finger; otherwise the hero would run on with nobody
  // steering.
  Finger(0, Kind::FocusLost, {});
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(Shows("StickRing"));
}

TEST_F(Hud, AFloorChangeLetsGoOfTheStickUntilTheNextPress) {
  Finger(0, Kind::PointerDown, {300, 800});
  Finger(0, Kind::PointerMove, {300, 700});
  hud->Reset();
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(Shows("StickRing"));
  steering.clear();
  Finger(0, Kind::PointerMove, {300, 600});
  Finger(0, Kind::PointerUp, {300, 600});
  EXPECT_TRUE(steering.empty()) << "the finger held through the change steers no more";
  // Reset has already reported the release, so lifting the finger later must not report a second
  // one.
  EXPECT_EQ(releases, 1);

  Finger(0, Kind::PointerDown, {300, 800});
  Finger(0, Kind::PointerMove, {345, 800});
  ExpectSteering({0.6f, 0});
}

TEST_F(Hud, TheMenuButtonNeverTakesTheStick) {
  // The drag starts on the button and ends in the stick's area: it is neither a second tap nor a
  // steering move.
  Play("tap Menu\n drag 660 60 300 600 0.2");
  EXPECT_EQ(menuTaps, 1);
  EXPECT_TRUE(steering.empty());
  EXPECT_EQ(releases, 0);
}

TEST_F(Hud, ExperienceFillsLevelByLevelAndHoldsTheHintBack) {
  // 40 + 180 = 220, so the gauge passes 100 and 200 and comes to rest in level 3.
  hud->AddExp(180);
  hud->EnableNextFloorAdvertize();
  // While paused, the gauge must stand still, and no level may be reported however much time
  // passes.
  hud->Pause();
  RunSeconds(2);
  EXPECT_TRUE(levelUps.empty());

  hud->Resume();
  RunSeconds(1.4f);
  EXPECT_THAT(levelUps, ElementsAre(1, 2));
  EXPECT_EQ(TextOf("ExpGauge"), "Lv.3");
  // The hint was enabled long ago but waits until the experience gauge has gone.
  EXPECT_FALSE(Shows("NextFloorHint"));
  RunSeconds(0.8f);
  EXPECT_FALSE(Shows("ExpGauge"));
  EXPECT_TRUE(Shows("NextFloorHint"));

  hud->SetUp(4, 220, /*isComeback=*/false);
  EXPECT_FALSE(Shows("NextFloorHint"));
}

TEST_F(Hud, TheFirstFloorOfAResumedRunShowsTheHintAtOnceAndTheNextFloorWaitsAgain) {
  hud->SetUp(5, 40, /*isComeback=*/true);
  RunFrames();
  EXPECT_TRUE(Shows("NextFloorHint"));
  // On the next floor, without the comeback flag, time alone does not bring the hint; it needs
  // EnableNextFloorAdvertize again.
  hud->Reset();
  hud->SetUp(6, 40, /*isComeback=*/false);
  RunSeconds(2);
  EXPECT_FALSE(Shows("NextFloorHint"));
}

TEST_F(Hud, TheBossGaugeTrailsDamageAndYieldsToExperience) {
  hud->SetupBossGauge("Golem", 1000, 1000);
  // A second boss leaves the gauge with the first: the bar stays at 1 instead of dropping to
  // 0.001.
  hud->SetupBossGauge("Drake", 1, 1000);
  EXPECT_EQ(Bar("Hp"), 1);
  // The arguments are the life before the hit, the maximum and the change. 1000 - 600 = 400 puts
  // Hp at 0.4 at once, while Trail slides down from 1 and is halfway, at 0.7, after 20 frames.
  hud->ChangeHBossHpRatio("Golem", 1000, 1000, -600);
  RunFrames(20);
  EXPECT_FLOAT_EQ(Bar("Hp"), 0.4f);
  EXPECT_NEAR(Bar("Trail"), 0.7f, 0.02f);

  // Healing turns the roles round: Trail stands at the old 0.4, and Hp climbs towards 0.6, with
  // 0.5 as the halfway point.
  hud->ChangeHBossHpRatio("Golem", 400, 1000, 200);
  RunFrames(20);
  EXPECT_NEAR(Bar("Hp"), 0.5f, 0.02f);
  EXPECT_FLOAT_EQ(Bar("Trail"), 0.4f);

  hud->AddExp(10);
  RunSeconds(0.5f);
  // A hit while the experience gauge is up must not bring the boss gauge back.
  hud->ChangeHBossHpRatio("Golem", 600, 1000, -100);
  EXPECT_FALSE(Shows("BossGauge"));

  RunSeconds(1);
  // 500 - 500 = 0: the empty gauge comes back for this last hit, is still there after 1.6 seconds
  // and has gone by 2.
  hud->ChangeHBossHpRatio("Golem", 500, 1000, -500);
  RunSeconds(1.6f);
  EXPECT_TRUE(Shows("BossGauge"));
  RunSeconds(0.4f);
  EXPECT_FALSE(Shows("BossGauge"));
}

TEST_F(Hud, TheBannerLeavesAtATapAfterItsWaitOrAtASecondWhenAsked) {
  for (const bool wantsSecondTap : {false, true}) {
    std::string calls;
    // The banner asks through this callback whether it should wait for another tap, and here gets
    // its answer at once.
    const auto beginEnding = [&](Action<bool> answer) {
      calls += "asked ";
      answer(wantsSecondTap);
    };
    hud->RegisterBossSubjugationCallbacks([&] { calls += "arrived "; }, beginEnding, [&] { calls += "left"; });
    hud->PlayBossSubjugation();
    // This tap comes too early: it neither asks the question nor moves the banner.
    Play("wait 1.5\n tap 360 900");
    EXPECT_EQ(calls, "arrived ");
    EXPECT_TRUE(Shows("Banner"));
    EXPECT_TRUE(AreTouchesBlocked());

    Play("wait 1.5\n tap 360 900\n wait 1.1");
    // Touches are free again as soon as the question is answered, even if the banner stays for a
    // second tap.
    EXPECT_FALSE(AreTouchesBlocked());
    EXPECT_EQ(Shows("Banner"), wantsSecondTap);
    if (wantsSecondTap) Play("tap 360 900\n wait 1.1");
    EXPECT_EQ(calls, "arrived asked left");
  }
}

TEST_F(Hud, OnlyMusicWithACreditIsNamed) {
  hud->IntroduceMusic(300010);
  RunSeconds(1);
  EXPECT_FALSE(Shows("Music"));
  // The second round shows that a credit can come back after it has gone.
  for (int time = 0; time < 2; ++time) {
    hud->IntroduceMusic(2);
    Play("expect Music/Arranger Music: The Gatehouse Band\n until-gone Music 5\n wait 0.2");
  }
}

}  // namespace
}  // namespace ui
