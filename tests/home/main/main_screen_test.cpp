/*
 * Plays scripted taps and drags on the home screen, then checks the characters on its stage, the
 * gold label in the header and the footer tab. The stage tests find a character by node name and
 * read its state from the model; the bar tests read the controls directly. Each test calls
 * EnterHome before it looks anything up.
 */
#include "engine/scene/world.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "field/run/bodies/models/character_model.h"
#include "frame/behaviours/pointer_receivers.h"
#include "home/home_test.h"
#include "home/stage/home_character.h"

namespace home {
namespace {

using HomeStage = test::HomeTest;
using HomeBars = test::HomeTest;

constexpr int Wren = 3;

// Null stands both for a missing node and for a node without the component, so a test can poll
// this until a character appears.
Ref<HomeHero> OnStage(std::string_view name) {
  const Ref<Node> node = World::FindByName(name);
  return node ? node->GetComponent<HomeHero>() : nullptr;
}

TEST_F(HomeStage, TheHeroTurnsOncePerSwipeAndAppealsToATap) {
  EnterHome();
  const auto hero = OnStage("HomeCharacter");
  const auto faces = [hero](float degrees) {
    // A dot product above 0.999 allows about 2.5 degrees either side of the wanted heading.
    return Dot(hero->GetNode().Forward(), Quaternion::Euler(0, degrees, 0) * Vector3::Forward) > 0.999f;
  };

  Play("drag 500 760 100 760 1.5\nwait 0.5");
  EXPECT_TRUE(faces(240));
  EXPECT_FALSE(hero->Model()->IsAppealing());

  Play("tap LoneHero\nwait 0.2");
  EXPECT_TRUE(hero->Model()->IsAppealing());
  RunUntil([hero] { return hero->Model()->IsIdling(); });
}

TEST_F(HomeStage, ALoadingAllyNeitherOutlivesTheScreenNorGoesDeafToTaps) {
  EnterHome();
  Saves().Party()->Ally()->Set(Wren);
  const auto comeBack = [this] {
    GoTo(HomeScreenType::CollectionList);
    Home().GoNextScreen(HomeScreenType::Common);
    RunUntil([] { return static_cast<bool>(OnStage("HomeAlly1")); });
  };

  comeBack();
  // Kept across the screen change: the reference has to turn false once the character goes with
  // its screen.
  const auto abandoned = OnStage("HomeAlly1");
  Home().GoNextScreen(HomeScreenType::Ally);
  Settle(HomeScreenType::Ally);
  EXPECT_FALSE(abandoned);

  comeBack();
  const auto ally = OnStage("HomeAlly1");
  // The press below must land while the model is still loading, or the case proves nothing.
  ASSERT_FALSE(ally->Model());
  const auto area = World::FindByName("HomeMainPanel")->Find("Ally")->GetComponent<DragArea>();
  area->OnPointerDown({});
  area->OnPointerUp({});
  Play("wait 1\ntap HomeMainPanel/Ally\nwait 0.2");
  EXPECT_TRUE(ally->Model()->IsAppealing());
}

TEST_F(HomeBars, TheHeaderCountsAndEndsOnThePresentAmount) {
  EnterHome();
  const auto label = World::FindByName("HeaderPanel")->Find("Gold/Value")->GetComponent<Text>();
  const auto shown = [label] { return std::stoi(label->GetText()); };

  Saves().Player()->AddGold(150);
  RunSeconds(0.75f);
  // 150 * 0.75 is 112.5, an even climb over one second; the 4 either way absorbs frame timing.
  EXPECT_NEAR(shown(), 112, 4);
  Saves().Player()->AddGold(850);
  RunSeconds(0.5f);
  EXPECT_LT(shown(), 150);
  RunSeconds(0.35f);
  EXPECT_EQ(shown(), 1000);
}

TEST_F(HomeBars, MashingTheChosenTabLeavesItLit) {
  EnterHome();
  const auto tab = World::FindByName("FooterPanel")->Find("Home")->GetComponent<Toggle>();
  tab->OnPointerClick({});
  tab->OnPointerClick({});
  RunFrames();
  EXPECT_TRUE(tab->IsOn());
}

}  // namespace
}  // namespace home
