/*
 * Drives each control of a showcase screen through simulated pointer, key and text events, and
 * checks the values and callbacks that come out. The fixture shows the screen before each test,
 * and the tests find controls on it by node name. Most of them collect what a control reports in a
 * list, so that a missing, doubled or misplaced report fails along with a wrong value.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "interface_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Controls : InterfaceTest {
  Controls() { ShowShowcase(); }

  void Press(Key key) { Send({.kind = Kind::KeyDown, .key = key}); }
  void Type(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }
};

TEST_F(Controls, AButtonIsGreyWhenNotInteractableAndMerelyDeadWhenDisabled) {
  const auto button = The<Button>("Start");
  int clicks = 0;
  button->onClick.Add([&clicks] { ++clicks; });
  // Returns the clicks since the last look, resetting the count, and whether the button is tinted.
  const auto tapAndSee = [&] {
    Tap("Start");
    RunSeconds(0.2f);
    return std::pair(std::exchange(clicks, 0), button->CurrentTint() != Color::White);
  };
  EXPECT_EQ(tapAndSee(), std::pair(1, false));
  screen->AddComponent<CanvasGroup>()->SetInteractable(false);
  EXPECT_EQ(tapAndSee(), std::pair(0, true));
  // The group still forbids interaction here, yet the tint must go back to white, since a disabled
  // button no longer shows its state.
  button->SetEnabled(false);
  EXPECT_EQ(tapAndSee(), std::pair(0, false));
}

TEST_F(Controls, AToggleGroupStaysExclusiveEvenSilentlyInactiveOrCloned) {
  std::vector<std::string> heard;
  for (const char* name : {"Low", "Middle", "High"}) {
    The<Toggle>(name)->onValueChanged.Add(
        [&heard, name](bool on) { heard.push_back(name + std::string(on ? "+" : "-")); });
  }
  // Middle is on at first, so the first tap reports "Middle-" and "Low+". The second cannot switch
  // the only chosen toggle off and reports "Low+" again.
  Tap("Low");
  Tap("Low");
  Named("Quality")->SetActive(false);
  // The group is inactive by now but must still switch Low off. The silent change after it
  // switches High off without a report.
  The<Toggle>("High")->SetOn(true);
  The<Toggle>("Middle")->SetOnWithoutNotify(true);
  EXPECT_THAT(heard, ElementsAre("Middle-", "Low+", "Low+", "Low-", "High+"));
  EXPECT_FALSE(The<Toggle>("High")->IsOn());

  const auto copy = Clone(*Named("Quality"));
  // The copied toggles must form a group of their own: Middle goes off in the copy and stays on in
  // the original.
  copy->Find("Low")->GetComponent<Toggle>()->SetOn(true);
  EXPECT_FALSE(copy->Find("Middle")->GetComponent<Toggle>()->IsOn());
  EXPECT_TRUE(The<Toggle>("Middle")->IsOn());
}

TEST_F(Controls, ASliderFollowsThePointerInWholeStepsAndClamps) {
  const auto slider = The<Slider>("Volume");
  slider->SetRange(0, 4);
  slider->SetWholeNumbers(true);
  std::vector<float> values;
  slider->onValueChanged.Add([&values](float value) { values.push_back(value); });
  const Rect track = RectOf("HandleArea");
  // On a range of 0 to 4, 0.55 gives 2.2, rounded to 2; 1.6 lies past the end and clamps to 4; 0.7
  // gives 2.8, rounded to 3. Leaving the track vertically does not end the drag. The fill ends at
  // 3 / 4.
  Stroke({track.PointAt({0.55f, 0.5f}), track.PointAt({1.6f, 0}), track.PointAt({0.7f, 3})});
  EXPECT_THAT(values, ElementsAre(2, 4, 3));
  EXPECT_EQ(Named("Volume")->FindDescendant("Fill")->GetComponent<Image>()->FillAmount(), 0.75f);
}

TEST_F(Controls, ADropdownOpensOverItsNeighboursAndClosesOnAnyChoice) {
  const auto dropdown = The<Dropdown>("Gate");
  std::vector<int> values;
  dropdown->onValueChanged.Add([&values](int index) { values.push_back(index); });
  Tap("Gate");
  Tap("Option1");
  Tap("Gate");
  // With the list open, a tap elsewhere only closes it, and the tab underneath must not switch.
  Tap("Tab2");
  EXPECT_FALSE(dropdown->IsOpen());
  EXPECT_FALSE(The<Toggle>("Tab2")->IsOn());
  // The index clamps to the last of three options, 2. The 30 added below make 32 the last, and
  // opening the list must bring that choice into view.
  dropdown->SetValue(99);
  EXPECT_THAT(values, ElementsAre(1, 2));

  for (int i = 0; i < 30; ++i) dropdown->AddOption("More");
  dropdown->SetValue(32);
  Tap("Gate");
  EXPECT_TRUE(EventSystem::VisibleRect(*Named("Option32")));
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersWithinItsRules) {
  const auto field = The<InputField>("Name");
  std::vector<std::string> ended;
  field->onEndEdit.Add([&ended](const std::string& text) { ended.push_back(text); });
  field->SetCharacterLimit(4);
  Tap("Name");
  // The newline is dropped and the limit of 4 refuses the x, leaving "a塔の門". Left puts the caret
  // before 門, Backspace removes all the bytes of の, and é takes its place.
  Type("a\n塔の門x");
  Press(Key::Left);
  Press(Key::Backspace);
  Type("é");
  // Tapping another control ends the edit, so the text typed next reaches no field.
  Tap("Start");
  Type("unheard");

  field->SetText("");
  field->SetContentType(InputField::ContentType::Integer);
  Tap("Name");
  // The x and the second minus are refused, which leaves "-12". Once read-only, the field ignores
  // Backspace, but Enter still ends the edit.
  Type("-1x-2");
  field->SetReadOnly(true);
  Press(Key::Backspace);
  Press(Key::Enter);
  EXPECT_THAT(ended, ElementsAre("a塔é門", "-12"));
  EXPECT_FALSE(Input::IsTyping());
}

TEST_F(Controls, AScrollViewCoastsSpringsBackAndThenRests) {
  const auto view = The<ScrollView>("Languages");
  const Vector2 start = RectOf("Languages").Center();
  EXPECT_EQ(view->VerticalPosition(), 1);
  // Position 1 is the top and 0 the bottom. The release leaves the view above the middle; its
  // speed alone must carry it below 0, from where it springs back.
  Stroke({start, start + Vector2{0, 20}, start + Vector2{0, 50}, start + Vector2{0, 80}});
  EXPECT_GT(view->VerticalPosition(), 0.5f);
  EXPECT_TRUE(RunUntil([&] { return view->VerticalPosition() < 0; }, 2));
  RunSeconds(1);
  EXPECT_NEAR(view->VerticalPosition(), 0, 1e-4f);

  int moves = 0;
  view->onValueChanged.Add([&moves](Vector2) { ++moves; });
  // A view at rest reports nothing in these frames, so the single move counted is the wheel's.
  RunFrames(5);
  Send({.kind = Kind::Wheel, .position = start, .wheel = 50});
  RunFrames(5);
  EXPECT_EQ(moves, 1);
  EXPECT_NEAR(view->VerticalPosition(), 1, 1e-4f);

  view->SetMovement(ScrollView::Movement::Clamped);
  // This pulls further down from the top, where a clamped view must not give way.
  Stroke({start, start - Vector2{0, 20}, start - Vector2{0, 200}});
  EXPECT_NEAR(view->VerticalPosition(), 1, 1e-4f);
}

}  // namespace
}  // namespace engine
