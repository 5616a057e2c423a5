/*
 * These tests check which taps a window lets through to the functions registered on its buttons
 * and toggles. The fixture builds a small tree of controls from JSON, adds a window to its root,
 * and registers functions that append to one string, so what ran and in which order can be
 * compared as text. Game time advances only where a test asks for it, which makes the gaps between
 * taps exact.
 */
#include "engine/scene/template.h"
#include "engine/ui/controls/toggle.h"
#include "frame/widgets/ui_manager.h"
#include "support/game_test.h"
#include "ui/toolkit/button_extention.h"
#include "ui/toolkit/ui_control_base.h"

namespace ui {
namespace {

constexpr const char* Controls = R"({"rect": "fill", "layer": 5, "children": [
  {"name": "a", "rect": {"size": [200, 200]}, "Image": {}, "ButtonExtention": {}},
  {"name": "b", "ButtonExtention": {}},
  {"name": "f", "ButtonExtention": {}, "UIOptionButton": {"exclusiveButton": false}},
  {"name": "d", "ButtonExtention": {}, "UIOptionButton": {"clickType": "Double"}},
  {"name": "Switch", "Toggle": {}}]})";

struct TapRules : test::StageTest {
  TapRules() {
    // Each button is registered twice, and the second function must take the place of the first:
    // were both kept, "replaced" would show up in `ran`.
    for (const auto& button : root->GetComponentsInChildren<ButtonExtention>()) {
      window->RegisterClickFunction(button, [this] { ran += "replaced"; });
      window->RegisterClickFunction(button, [this, button] { ran += button->GetNode().Name(); });
    }
  }

  // Runs `onClick` directly, with no pointer involved, so b, f and d need no rect or picture to be
  // hit.
  void Click(char name) { root->Find(std::string(1, name))->GetComponent<Button>()->onClick(); }

  // Must stay declared before `window`, which is added to this node while the members are
  // initialised.
  Ref<Node> root =
      Template::Decode("test", Controls)->Instantiate(UIManager::Instance()->BaseContainer().DynamicPanel());
  Ref<UIControlBase> window = root->AddComponent<UIControlBase>();
  std::string ran;
};

TEST_F(TapRules, RefuseMashingAndTwoButtonsAtOnce) {
  // A letter taps that button, and a dot waits a twentieth of a second.
  const struct {
    std::string_view taps;
    const char* ran;
  } cases[] = {
      {"a.b.a", "a"}, {"a...b", "ab"},       {"a.f", "af"},       {"a.....a..a", "aa"},
      {"d", ""},      {"d....d....d", "dd"}, {"d.........d", ""},
  };
  // By the table, b is refused 0.05 s after a but runs after 0.15 s, while f, not exclusive, runs
  // at once. For d, taps 0.2 s apart pair up and 0.45 s is too late; three taps give "dd" because
  // the middle one ends one pair and starts the next.
  for (const auto& c : cases) {
    // Lets the waits of the case before run out, so that no case depends on its neighbours.
    RunSeconds(1);
    ran.clear();
    for (const char step : c.taps) step == '.' ? RunSeconds(0.05f) : Click(step);
    EXPECT_EQ(ran, c.ran) << c.taps;
  }
}

TEST_F(TapRules, ARefusedToggleSpringsBackAndClearedButtonsAreDead) {
  const auto toggle = root->GetComponentInChildren<Toggle>();
  window->RegisterToggleFunction(toggle, [this] { ran += "on"; });
  Click('a');
  toggle->SetOn(true);
  EXPECT_FALSE(toggle->IsOn());
  window->ButtonEventClear();
  // By now the wait after a is over, so b can stay silent only because its function was cleared.
  RunSeconds(1);
  Click('b');
  EXPECT_EQ(ran, "a");
}

TEST_F(TapRules, ALongPressFiresOnceAndMayDestroyItsWindow) {
  window->RegisterLongTapFunction(root->GetComponentInChildren<ButtonExtention>(), [this] { ran += "long"; });
  Play("hold a 0.9");
  // Letting go after the long press must not count as a click too, or `ran` would also hold "a".
  EXPECT_EQ(ran, "long");
  // Destroys the window while its own click function is still running.
  window->RegisterClickFunction(root->GetComponentInChildren<Button>(), [this] { root->DestroyImmediate(); });
  Play("tap a");
  EXPECT_FALSE(root);
}

}  // namespace
}  // namespace ui
