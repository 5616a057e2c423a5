/*
 * Compiles models written as short JSON texts and measures what comes out: enclosed volume, the
 * joints that vertices ride on, the triangles left in each view, and the message for a mistake.
 * Each test goes through `Compile`, which encodes a model and decodes it again, so the checks see
 * what a reader of the encoded bytes would get. Where triangle counts depend on how finely a shape
 * is divided, the tests compare shares instead of fixed numbers.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content_compiler/models/model_source.h"

namespace content {
namespace {

using namespace engine;

std::shared_ptr<Model> Compile(const std::string& json) { return Model::Decode("", CompileModel(ParseJson(json))); }

/// Right only for a closed solid whose faces all look outward.
float VolumeOf(const Mesh& mesh) {
  // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of this
  // product. Faces turned away from the origin add and the others subtract, so the sum is right
  // wherever the solid stands. A solid turned inside out comes out negative.
  float volume = 0;
  const auto corner = [&mesh](int index) { return mesh.Vertices()[mesh.Indices()[index]].position; };
  for (int i = 0; i < mesh.TriangleCount() * 3; i += 3) volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2)));
  return volume / 6;
}

// The volumes follow from geometry. A box of 2 rounded by 1 is a ball of radius 1, the capsule is
// that ball plus a cylinder of volume Pi, and the extruded L has an area of 3. The grid makes 2 *
// 1 * 3 = 6 unit boxes, which the ring doubles to 12.
TEST(Models, ShapesAreClosedAndFaceOutwardAlsoWhenMirrored) {
  const std::pair<std::string, float> cases[] = {
      {R"("box": [1, 2, 3])", 6},
      {R"("box": 2, "round": 1)", Pi * 4 / 3},
      {R"("sphere": 1, "slice": [0, 90])", Pi * 2 / 3},
      {R"("capsule": [1, 1])", Pi * 7 / 3},
      {R"("cone": [1, 0, 3])", Pi},
      {R"("torus": [2, 1])", 4 * Pi * Pi},
      {R"("tube": [[0, 0, 0, 1], [0, -2, 0, 1]])", 2 * Pi},
      {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1)", 3},
      {R"("box": 1, "grid": [2, 1, 3], "step": 2, "ring": 2)", 12},
  };
  for (const auto& [shape, volume] : cases) {
    // The outline is switched off because its triangles would count towards the volume.
    const auto model = Compile("{" + shape + R"(, "at": [3, 1, 2], "mirror": true, "outline": false})");
    // Part and twin together hold twice the volume, hence the half. A twin with inward faces would
    // cancel the part and bring the sum near zero. The 12 percent allow for flat facets in place
    // of curves.
    EXPECT_NEAR(VolumeOf(*model->sections.at(0).fine) / 2, volume, volume * 0.12f) << shape;
  }
}

// Only ArmR is written; its twin ArmL must appear at the mirrored x with the same spring. Exactly
// half of the vertices belong to it, so neither box may ride on the other's joint.
TEST(Models, AMirroredPartRidesOnTheTwinJoint) {
  const auto model =
      Compile(R"({"joints": {"ArmR": {"at": [1, 0, 0], "spring": 0.5}}, "on": "ArmR", "box": 1, "mirror": true})");
  const int left = model->FindJoint("ArmL").value();
  EXPECT_EQ(model->joints[left].rest.at.x, -1);
  EXPECT_EQ(model->joints[left].spring, 0.5f);
  const auto& vertices = model->sections.at(0).fine->Vertices();
  EXPECT_EQ(std::count_if(vertices.begin(), vertices.end(), [&](auto& v) { return v.joint == left; }) * 2,
            std::ssize(vertices));
}

// A child without "on" does not ride on Head, which is there in every case but used by one.
TEST(Models, FacesInsideAnotherClosedPartOfTheirJointAreLeftOut) {
  const auto trianglesOf = [](const std::string& children) {
    const auto model = Compile(R"({"joints": {"Head": {}}, "children": [)" + children + "]}");
    int count = 0;
    for (const auto& section : model->sections) count += section.fine->TriangleCount();
    return count;
  };
  // The ball has radius 1. An inner ball of 0.5 reaches 0.7 when placed at 0.2, 0.95 at 0.45 and
  // 1.4 at 0.9, where it breaks through the skin. The ring's hole has a radius of 2 - 1 = 1, so a
  // ball of 0.3 floats in it freely.
  const std::string ball = R"({"sphere": 1})", glass = R"({"sphere": 1, "surface": "Glass"})",
                    ring = R"({"torus": [2, 1]})", slab = R"({"slab": [2, 2, 2]})";
  const struct {
    const char* what;
    std::string outer, inner;
    float leastKept, mostKept;  // shares of its own triangles, solid and outline, that stay
  } cases[] = {
      {"deep inside, on the same joint", ball, R"({"sphere": 0.5, "at": [0.2, 0, 0]})", 0, 0},
      // Half of its triangles are its outline's.
      {"just under the skin, where only its outline could show", ball, R"({"sphere": 0.5, "at": [0.45, 0, 0]})", 0.01f,
       0.49f},
      {"on another joint", ball, R"({"sphere": 0.5, "at": [0.2, 0, 0], "on": "Head"})", 1, 1},
      {"through the skin", ball, R"({"sphere": 0.5, "at": [0.9, 0, 0]})", 0.25f, 0.99f},
      {"inside glass, which hides nothing", glass, R"({"sphere": 0.5, "at": [0.2, 0, 0]})", 1, 1},
      {"in a ring's hole, which it does not fill", ring, R"({"sphere": 0.3})", 1, 1},
      {"inside a block open below", slab, R"({"sphere": 0.3, "at": [0, 1, 0]})", 1, 1},
  };
  for (const auto& c : cases) {
    const int outer = trianglesOf(c.outer), inner = trianglesOf(c.inner), both = trianglesOf(c.outer + ", " + c.inner);
    // This charges all missing triangles to the inner part. With 100 outside, 40 inside and 120
    // together, (120 - 100) / 40 = 0.5 of the inner part stays.
    const float kept = static_cast<float>(both - outer) / static_cast<float>(inner);
    EXPECT_GE(kept, c.leastKept) << c.what;
    EXPECT_LE(kept, c.mostKept) << c.what;
  }
}

// The pairs of cases close in on the limit: a box rounded by 0.03 keeps its far triangles, while
// one rounded by 0.029 falls to between 0.2 and 0.3 of them. A small change of the limit or of the
// camera it is based on shows up here.
TEST(Models, TheFarViewLeavesSquareWhatIsRoundedTooFinelyToBeSeen) {
  const struct {
    const char* what;
    std::string part;
    float leastFarShare, mostFarShare;  // of the coarse view's triangles
  } cases[] = {
      {"a head", R"("sphere": 0.34)", 1, 1},
      {"a ring", R"("torus": [0.2, 0.05])", 1, 1},
      // Two pixels wide at the field's camera.
      {"a softly rounded box", R"("box": 0.4, "round": 0.03)", 1, 1},
      {"a box rounded too finely to be seen", R"("box": 0.4, "round": 0.029)", 0.2f, 0.3f},
      {"a bevelled cape", R"("extrude": [[0, 0], [0.4, 0], [0.3, -0.6], [0.1, -0.6]], "depth": 0.04, "round": 0.03)", 1,
       1},
      {"a cape bevelled too finely to be seen",
       R"("extrude": [[0, 0], [0.4, 0], [0.3, -0.6], [0.1, -0.6]], "depth": 0.04, "round": 0.015)", 0.3f, 0.7f},
      {"a fixed number of sides", R"("cone": [0.2, 0.2, 0.5], "sides": 6)", 1, 1},
  };
  for (const auto& c : cases) {
    const auto model = Compile("{" + c.part + "}");
    const auto& section = model->sections.at(0);
    const auto share = static_cast<float>(section.far->TriangleCount()) / section.coarse->TriangleCount();
    EXPECT_GE(share, c.leastFarShare) << c.what;
    EXPECT_LE(share, c.mostFarShare) << c.what;
    EXPECT_GE(section.fine->TriangleCount(), section.coarse->TriangleCount()) << c.what;
  }
  const auto closeUpModel = Compile(R"({"sphere": 0.34, "closeUp": true})");
  const auto& closeUp = closeUpModel->sections.at(0);
  EXPECT_GT(closeUp.fine->TriangleCount(), 0);
  // Counts are not negative, so a sum of zero means that both views are empty: a close-up model
  // has only its fine one.
  EXPECT_EQ(closeUp.coarse->TriangleCount() + closeUp.far->TriangleCount(), 0);
}

// In the third case the small box loses its rounding from afar, so the section needs a far mesh of
// its own, though the ball beside it looks the same in both views.
TEST(Models, AFarViewThatWouldBeTheSameIsTheCoarseOneItself) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"sphere": 2, "surface": "Scenery"})", true},
      {R"({"sphere": 0.3})", true},
      {R"({"children": [{"sphere": 0.3}, {"box": 0.2, "round": 0.02, "at": [0.5, 0, 0]}]})", false},
  };
  for (const auto& [json, isShared] : cases) {
    const auto model = Compile(json);
    // Encoding once more shows that a decoded model still knows which meshes are shared.
    const auto again = Model::Decode("", model->Encode("{}"));
    for (const auto& shown : {model, again}) {
      const auto& section = shown->sections.at(0);
      // Compares which mesh it is, not what it holds, so an equal copy would fail.
      EXPECT_EQ(section.far == section.coarse, isShared) << json;
    }
    EXPECT_EQ(again->sections.at(0).far->TriangleCount(), model->sections.at(0).far->TriangleCount()) << json;
  }
}

TEST(Models, MistakesAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"children": [{"spere": 1}]})", "spere"},
      {R"({"box": 1, "on": "Tail"})", "no joint Tail"},
      {R"({"joints": {"A": {"parent": "B"}, "B": {"parent": "A"}}})", "no such parent"},
      {R"({"joints": {"Tail": {"spring": 1.5}}})", "outside 0 to 1"},
      {R"({"clips": {"Idle": {"keys": {"0.5": {"Wing": 1}}}}})", "no joint Wing"},
      {R"({"clips": {"Idle": {"keys": {"1.5": {}}}}})", "from 0 to 1"},
      {R"({"clips": {"Idle": {"keys": {"1": {"Root.size": 1}}}}})", "Root.size"},
  };
  for (const auto& c : cases) {
    // Fails as well when nothing is thrown or when the exception is of another type.
    EXPECT_THAT([&] { Compile(c.first); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(c.second)));
  }
}

}  // namespace
}  // namespace content
