/*
 * Checks the gates to the next floors: which are shown, hidden or locked for given skip counts,
 * and how the shown ones are spaced. The first test opens the gates of a showcase level through
 * the controller and reads each back as a short text, while the second lays out three bare gates
 * built from JSON. Every case instantiates its own nodes.
 */
#include <fmt/format.h>

#include "data/master/rows/stages.h"
#include "engine/assets/assets.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "field/run/events/field_next_floor_controller.h"
#include "field/run/events/field_next_floor_root.h"
#include "support/game_test.h"

namespace field {
namespace {

using Skips = std::array<int, 3>;
constexpr std::array Elements = {FloorElement::Frozen, FloorElement::Raw, FloorElement::Fire};

using Portals = test::StageTest;

/// Such as "Frozen Floor 5", with "closed" in front when it cannot be entered.
std::string Describe(Node& gate) {
  // A hidden gate is settled first, so its sign and last child are not read. For the others a
  // disabled collider means closed, and the last child names the look. A sign without the word
  // Floor would make substr throw.
  if (!gate.IsActiveSelf()) return "hidden";
  const std::string& sign = gate.FindDescendant("FloorNumber")->GetComponent<Text>()->GetText();
  return fmt::format("{}{} {}", gate.GetComponent<Collider>()->IsEnabled() ? "" : "closed ",
                     gate.Child(gate.ChildCount() - 1)->Name(), sign.substr(sign.find("Floor")));
}

// From floor 4 the skips 1, 2 and 5 lead to 5, 6 and 9. The best floor is 6, so 9 is locked unless
// skipping is free. With a limit of 6 the skip of 5 is cut to floor 6, and a skip of 0 hides its
// gate.
TEST_F(Portals, AGateIsLockedWhenItLeadsPastTheBestFloor) {
  const struct {
    const char* what;
    Skips skips;
    int limit;
    bool isFree;
    std::vector<std::string> gates;
  } cases[] = {
      {"too far", {1, 2, 5}, 31, false, {"Frozen Floor 5", "Raw Floor 6", "closed Locked Floor 9\nNot reached"}},
      {"free skipping", {1, 2, 5}, 31, true, {"Frozen Floor 5", "Raw Floor 6", "Fire Floor 9"}},
      {"held to the last floor", {1, 0, 5}, 6, false, {"Frozen Floor 5", "hidden", "Fire Floor 6"}},
  };
  for (const auto& c : cases) {
    const auto level = Assets::Get<Template>("Showcase/Events")->Instantiate();
    const auto describeAll = [&] {
      std::vector<std::string> gates;
      for (const auto& gate : level->Find("Gates")->Children()) gates.push_back(Describe(*gate));
      return gates;
    };
    FieldNextFloorController controller;
    controller.SetUp(c.skips, Elements, /*currentFloorNum=*/4, /*completeFloorNum=*/6, c.limit, c.isFree);
    // Setting up must leave the gates hidden; only Open shows them.
    EXPECT_EQ(describeAll(), std::vector<std::string>(3, "hidden")) << c.what;
    controller.Open(c.skips);
    EXPECT_EQ(describeAll(), c.gates) << c.what;
    level->DestroyImmediate();
  }
}

// Gates stand 3 apart. With three shown, AnchorCenter puts the first in the middle, the second
// right and the third left, while AnchorSide goes from left to right. With two shown, both layouts
// put them at -1.5 and 1.5, and the hidden gate stays at 0.
TEST_F(Portals, TheShownGatesAreSpreadAboutTheMiddle) {
  const struct {
    const char* layout;
    Skips skips;
    std::vector<float> xs;
  } cases[] = {
      {"AnchorCenter", {1, 2, 3}, {0, 3, -3}},
      {"AnchorCenter", {1, 0, 3}, {-1.5f, 0, 1.5f}},
      {"AnchorSide", {1, 2, 3}, {-3, 0, 3}},
      {"AnchorSide", {0, 2, 3}, {0, -1.5f, 1.5f}},
  };
  for (const auto& c : cases) {
    // Doubled braces are literal ones for the formatter; {1} puts the same component on all three
    // gates.
    const auto json = fmt::format(
        R"({{"FieldNextFloorRoot": {{"layoutType": "{0}", "fieldNextFloorPoints": "Gate*"}}, "children": [
            {{"name": "Gate1", {1}}}, {{"name": "Gate2", {1}}}, {{"name": "Gate3", {1}}}]}})",
        c.layout, R"("FieldNextFloorPoint": {"skipFloorNumText": null})");
    const auto root = Template::Decode("Gates", json)->Instantiate();
    root->GetComponent<FieldNextFloorRoot>()->RefreshPosition(c.skips);
    std::vector<float> xs;
    for (const auto& gate : root->Children()) xs.push_back(gate->LocalPosition().x);
    // Exact comparison works because these multiples of 1.5 have exact float values.
    EXPECT_EQ(xs, c.xs) << c.layout;
  }
}

}  // namespace
}  // namespace field
