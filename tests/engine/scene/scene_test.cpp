/*
 * Builds small node trees from JSON templates, runs frames over them and checks what the scene
 * then holds. The Probe component adds its label and the name of each hook to one shared string,
 * so a test reads the order of hooks across several nodes as a single sentence. Linker holds
 * references of three kinds, for the cloning test. The fixture empties the shared string before
 * each test, and what a test expects often depends on whether a frame has run since the last
 * change, because Destroy acts only at a frame's end.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using test::Near;

std::string story;

struct Probe : Component {
  void WhenCreated() override { Tell("created"); }
  void WhenEnabled() override { Tell("enabled"); }
  void WhenStarted() override { Tell("started"); }
  // The action runs before the word is told. An action that throws therefore leaves no "frame" in
  // the story, and one that destroys its own node has "disabled destroyed" told ahead of "frame".
  void EachFrame() override {
    eachFrameAction();
    Tell("frame");
  }
  void WhenDisabled() override { Tell("disabled"); }
  void WhenDestroyed() override { Tell("destroyed"); }
  void Tell(const char* event) { story += label + event + " "; }

  std::string label;
  FIELDS(label)

  Action<> eachFrameAction;
};
REGISTER_COMPONENT(Probe)

struct Linker : Component {
  Ref<Probe> probe;
  OptionalRef<Node> outside;
  std::vector<Ref<Node>> slots;
  FIELDS(probe, outside, slots)
};
REGISTER_COMPONENT(Linker)

struct Scene : test::EngineTest {
  Scene() { story.clear(); }
};

// Under an inactive parent not even "created" is told. Once the node is active, the pending
// Destroy still lets the probe start and have one frame, and the second Destroy adds nothing to
// the story. The reference stays true until the frame ends, and using it after that throws.
TEST_F(Scene, HooksWaitForActivationAndDestructionForTheEndOfTheFrame) {
  const auto node = Make(R"({"active": false, "children": [{"Probe": {}}]})");
  RunFrames();
  EXPECT_EQ(story, "");
  node->SetActive(true);
  node->Destroy();
  node->Destroy();
  EXPECT_TRUE(node);
  RunFrames(2);
  EXPECT_EQ(story, "created enabled started frame disabled destroyed ");
  EXPECT_THROW(node->Name(), std::logic_error);
}

TEST_F(Scene, AHookMayThrowOrDestroyItsNodeWhileTheOthersGoOn) {
  const auto probes = Make(R"({"children": [{"Probe": {"label": "a-"}}, {"Probe": {"label": "b-"}},
                                            {"Probe": {"label": "c-"}}]})")
                          ->GetComponentsInChildren<Probe>();
  RunFrames();
  story.clear();
  probes[0]->eachFrameAction = [] { throw std::runtime_error("boom"); };
  // The node dies inside its own hook, so EachFrame must be able to return into a probe that has
  // already told "destroyed"; "b-frame" is the proof.
  probes[1]->eachFrameAction = [&] { probes[1]->GetNode().DestroyImmediate(); };
  RunFrames();
  EXPECT_EQ(story, "b-disabled b-destroyed b-frame c-frame ");
  EXPECT_EQ(CaughtErrors::Take().size(), 1u);
}

TEST_F(Scene, ACallbackSurvivesItsOwnClearingAndIgnoresADeadOwner) {
  const auto probe = Node::Create("Owner")->AddComponent<Probe>();
  const Action<const char*> tell = probe->Bind(&Probe::Tell);
  Action<> once;
  // Clearing the action from within must not free the captures of the call in progress, as tell is
  // read from them on the next line.
  once = [&once, tell] {
    once = nullptr;
    tell("called");
  };
  once();
  // No frame has run yet, so the probe goes without ever telling "started". The bound action
  // outlives it, and the late call must do nothing.
  probe->DestroyComponentImmediate();
  RunFrames();
  tell("late");
  EXPECT_EQ(story, "created enabled called disabled destroyed ");
}

// The first child lies 1 along z under a parent at x = 1, turned 90 degrees about y and scaled by
// 2. That puts it 2 along x from the parent, at (3, 0, 0), with a world scale of 2, which becomes
// its own local scale. The second keeps its local (0, 0, 1) as its new place.
TEST_F(Scene, AChildMovedAwaySurvivesAndKeepsTheChosenPose) {
  const auto old = Make(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                            "children": [{"position": [0, 0, 1]}, {"position": [0, 0, 1]}]})");
  const auto children = old->Children();
  // Destroy waits for the frame's end, which leaves time to move the children out; only those two
  // nodes remain afterwards.
  old->Destroy();
  children[0]->SetParent(nullptr, Keep::World);
  children[1]->SetParent(nullptr, Keep::Local);
  RunFrames();
  EXPECT_TRUE(Near(children[0]->Position(), {3, 0, 0}));
  EXPECT_TRUE(Near(children[0]->LocalScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(children[1]->Position(), {0, 0, 1}));
  EXPECT_EQ(World::Get().NodeCount(), 2);
}

TEST_F(Scene, ACloneRefersToItsOwnParts) {
  const auto root = Make(R"({"name": "Root", "children": [
    {"name": "Row", "Linker": {"probe": "Frame/Lamp", "outside": "Root", "slots": "Slot*"}, "children": [
      {"name": "Slot1"}, {"name": "Slot2"},
      {"name": "Frame", "children": [{"name": "Lamp", "Probe": {"label": "x"}}]}]}]})");
  // Cloning a component copies its node, Row, with everything below. References into Row must lead
  // to the copied parts, while Root lies outside and stays the same node. The copy has no parent,
  // hence a path that starts at Row.
  const auto copy = Clone(root->GetComponentInChildren<Linker>());
  EXPECT_EQ(copy->probe->GetNode().Path(), "Row/Frame/Lamp");
  EXPECT_EQ(copy->probe->label, "x");
  EXPECT_EQ(copy->outside, root);
  EXPECT_EQ(copy->slots, (std::vector{copy->GetNode().Child(0), copy->GetNode().Child(1)}));
}

TEST_F(Scene, EveryBootNumbersItsNodesAfresh) {
  // Whatever hangs on an id, such as the way that two agents on one spot part, is then the same in every boot.
  std::vector<int> ids;
  for (int boot = 0; boot < 2; ++boot) {
    Reboot();
    const auto first = Node::Create("First"), second = Node::Create("Second");
    EXPECT_NE(first->InstanceId(), second->InstanceId());
    ids.push_back(first->InstanceId());
  }
  EXPECT_EQ(ids[0], ids[1]);
}

// At 600 by 400 the outer rectangle spans -300 to 300 and -200 to 200. The margins of 10 and 30
// leave the bar -290 to 270 across, and its height of 50 puts it between 150 and 200. Moving it to
// the local origin places it 200 below the top edge that it is anchored to.
TEST_F(Scene, ARectangleFollowsItsAnchors) {
  const auto outer = Make(R"({"rect": {"size": [400, 200]}, "children": [
    {"rect": {"anchor": "fill-top", "size": [0, 50], "margin": [10, 0, 30, 0]}}]})");
  const auto bar = outer->Child(0)->GetRect();
  outer->GetRect()->SetSize({600, 400});
  EXPECT_TRUE(Near(bar->WorldCorners()[0], {-290, 150, 0}));
  EXPECT_TRUE(Near(bar->WorldCorners()[2], {270, 200, 0}));
  bar->GetNode().SetLocalPosition(Vector3::Zero);
  EXPECT_EQ(bar->AnchoredPosition(), (Vector2{0, -200}));
  EXPECT_EQ(Clone(*outer)->Child(0)->GetRect()->WorldCorners(), bar->WorldCorners());
}

TEST_F(Scene, SearchesSeeActiveNodesOfEveryTreeInTheirOrder) {
  const auto first = Make(
      R"({"children": [{"name": "A", "tag": "Lamp"}, {"tag": "Lamp", "active": false, "Probe": {"label": "hidden"}},
                        {"children": [{"name": "B", "tag": "Lamp"}]}]})");
  // The tagged child is active itself but its root is not, so the search must leave it out.
  Make(R"({"active": false, "children": [{"tag": "Lamp"}]})");
  const auto last = Make(R"({"children": [{"name": "C", "tag": "Lamp"}]})");
  std::vector<std::string> found;
  for (const auto& node : World::FindAllWithTag("Lamp")) found.push_back(node->Name());
  EXPECT_EQ(found, (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(World::FindByName("C"), last->Child(0));
  EXPECT_EQ(first->GetComponentsInChildren<Probe>().size(), 0u);
  EXPECT_EQ(first->GetComponentsInChildren<Probe>(Inactive::Include).size(), 1u);
}

TEST_F(Scene, SiblingIndicesClampAndIdsAreNeverReused) {
  const auto parent = Make(R"({"children": [{"name": "a"}, {"name": "b"}, {"name": "c"}]})");
  const auto names = [&parent] {
    std::string order;
    for (const auto& child : parent->Children()) order += child->Name();
    return order;
  };
  // Index 99 clamps to the last place and -5 to the first, so "a" goes to the end and comes back.
  parent->Child(0)->SetSiblingIndex(99);
  EXPECT_EQ(names(), "bca");
  parent->Child(2)->SetSiblingIndex(-5);
  EXPECT_EQ(names(), "abc");

  // The destroyed node was the newest of its tree, so handing out its number again would show
  // here.
  const int gone = parent->Child(2)->InstanceId();
  parent->Child(2)->DestroyImmediate();
  EXPECT_GT(Node::Create("Next")->InstanceId(), gone);
}

}  // namespace
}  // namespace engine
