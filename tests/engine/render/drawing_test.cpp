#include "engine/render/drawing.h"

#include <functional>

#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/draw_record.h"
#include "engine/render/model_renderer.h"
#include "engine/render/post_processing.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

class DrawingTest : public test::EngineTest {
 protected:
  DrawingTest() {
    Screen::SetNativeSize({90, 160});
    camera = Make(R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "orthographicSize": 4}})")
                 ->GetComponent<Camera>();
  }

  /// An unlit square that faces the camera.
  static Ref<MeshRenderer> Square(Vector3 center, Color color, Blending blending = Blending::Opaque) {
    const auto renderer = Node::Create("Square")->AddComponent<MeshRenderer>();
    renderer->GetNode().SetPosition(center);
    std::vector<MeshVertex> corners;
    for (const Vector2 uv : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
      corners.push_back({{uv.x * 2 - 1, uv.y * 2 - 1, 0}, color, uv});
    }
    renderer->mesh = std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    renderer->material->blending = blending;
    return renderer;
  }

  /// Squares of half a unit in a row along x, far wider than the view: enough triangles to be drawn from their own
  /// buffer, and in many chunks.
  static Ref<MeshRenderer> LongStrip(Color color, Blending blending) {
    const auto renderer = Node::Create("Strip")->AddComponent<MeshRenderer>();
    std::vector<MeshVertex> corners;
    for (int i = -StripSquares / 2; i < StripSquares / 2; ++i) {
      for (const Vector2 at : {Vector2{0, -0.5f}, {0, 0.5f}, {1, 0.5f}, {1, -0.5f}, {0, -0.5f}, {1, 0.5f}}) {
        corners.push_back({{(static_cast<float>(i) + at.x) / 2, at.y, 0}, color});
      }
    }
    renderer->mesh = std::make_shared<Mesh>(corners);
    renderer->material->blending = blending;
    return renderer;
  }
  static constexpr int StripSquares = 240;

  /// The picture drawn whole, as a camera that changed draws it.
  Bitmap WholeDrawing() {
    camera->background = Color{0, 0, 0.01f};
    Screen::Capture();
    camera->background = Color::Black;
    return Screen::Capture();
  }

  Vector3 ColorAt(Vector3 world) const {
    const Vector3 at = camera->WorldToScreenPoint(world);
    const Color color = Screen::Capture().At(static_cast<int>(at.x), Screen::Height() - 1 - static_cast<int>(at.y));
    return {color.r, color.g, color.b};
  }

  Ref<Camera> camera;
};

TEST_F(DrawingTest, PointsAreDrawnWhereTheCameraSaysAndConvertBack) {
  const Vector3 point{1, 2.5f, 1};
  Square(point, Red)->GetNode().SetLocalScale(Vector3::One * 0.2f);
  camera->GetNode().SetRotation(Quaternion::Euler(-5, 3, 10));
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    EXPECT_TRUE(test::Near(ColorAt(point), {1, 0, 0}));
    EXPECT_TRUE(test::Near(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point));
  }
}

TEST_F(DrawingTest, TransparentThingsBlendFromTheBackAndHideBehindOpaqueOnes) {
  Square({0, 0, -2}, Green.WithAlpha(0.5f), Blending::Transparent);
  Square({0, 0, -1}, Blue, Blending::Additive);
  Square({0, 0, 0}, Red);
  Square({0, 0, 1}, Color::White, Blending::Transparent);
  EXPECT_TRUE(test::Near(ColorAt({}), {0.5f, 0.5f, 0.5f}, 0.02f));
}

TEST_F(DrawingTest, ALargeStillMeshBlendsAsTheBatchDoesAndOnlyWhatIsInViewIsDrawn) {
  Square({0, 0, 1}, Red)->GetNode().SetLocalScale(Vector3::One * 3);
  const struct {
    Blending blending;
    Vector3 seen;
  } cases[] = {
      {Blending::Opaque, {0, 1, 0}}, {Blending::Transparent, {0.5f, 0.5f, 0}}, {Blending::Additive, {1, 0.5f, 0}}};
  for (const auto& c : cases) {
    const auto strip = LongStrip(Green.WithAlpha(c.blending == Blending::Opaque ? 1 : 0.5f), c.blending);
    for (const float x : {-2.f, 0.3f, 2.f}) EXPECT_TRUE(test::Near(ColorAt({x, 0, 0}), c.seen, 0.01f)) << x;
    EXPECT_LT(Drawing::TriangleCount(), StripSquares / 4);
    strip->GetNode().SetActive(false);
  }
}

// Turned inside a parent that is stretched along one axis, the strip is skewed: a unit of it stretches most along
// neither of its own axes, and its chunks must still be drawn wherever any of them shows.
TEST_F(DrawingTest, ASkewedStillMeshShowsEveryChunkInView) {
  camera->GetNode().SetPosition({0, -0.5f, -10});
  const auto stretched = Node::Create("Stretched");
  stretched->SetLocalScale({1, 6.5f, 1});
  const auto strip = LongStrip(Green, Blending::Opaque);
  strip->GetNode().SetParent(stretched, Keep::Local);
  for (const float turn : {45.f, -45.f}) {
    strip->GetNode().SetLocalRotation(Quaternion::Euler(0, 0, turn));
    // Near the lower edge of the run of triangles from 1 to 2 along the strip, the only one there.
    const Vector3 seen = strip->GetNode().LocalToWorld().TransformPoint({1.1f, std::copysign(0.45f, -turn), 0});
    if (std::abs(seen.y + 0.5f) > 3.5f) continue;
    EXPECT_TRUE(test::Near(ColorAt(seen), {0, 1, 0}, 0.01f)) << turn << " at " << seen.x << ", " << seen.y;
  }
}

TEST_F(DrawingTest, ACameraShowsItsLayersAndTheTextureThatAnEarlierOneDrew) {
  const auto first = Make(R"({"position": [0, 0, -10], "Camera": {"depth": -1, "layers": [9], "background": "#0000ff",
                                                                "orthographic": true, "orthographicSize": 1}})");
  const auto target = first->GetComponent<Camera>()->targetTexture = std::make_shared<RenderTexture>(16, 16);
  Square({0, 1, -1}, Red)->GetNode().SetLayer(9);
  camera->layers = {Layer::Default};
  Square({}, Color::White)->material->globalTexture = "Grab";
  Material::SetGlobalTexture("Grab", target);

  EXPECT_TRUE(test::Near(ColorAt({0, 0.5f, 0}), {1, 0, 0}));
  EXPECT_TRUE(test::Near(ColorAt({0, -0.5f, 0}), {0, 0, 1}));
  EXPECT_TRUE(test::Near(ColorAt({0, 1.5f, 0}), {0, 0, 0}));
}

TEST_F(DrawingTest, BloomSpreadsOnlyWhileItsLayerIsOn) {
  Square({}, Color::White);
  camera->GetNode().AddComponent<PostProcessVolume>();
  const auto layer = camera->GetNode().AddComponent<PostProcessLayer>();
  EXPECT_GT(ColorAt({1.03f, 0, 0}).x, 0.03f);
  layer->SetEnabled(false);
  EXPECT_EQ(ColorAt({1.03f, 0, 0}).x, 0);
}

TEST_F(DrawingTest, OneModelFlashesWithoutItsTwin) {
  const auto flashing = Make(R"({"position": [-1, 0, 0], "ModelRenderer": {"model": "Monster/Slime"}})");
  Make(R"({"position": [1, 0, 0], "ModelRenderer": {"model": "Monster/Slime"}})");
  Material& material = *flashing->GetComponent<ModelRenderer>()->Materials().front();
  ASSERT_TRUE(material.HasProperty("_RimLight_Power"));
  material.SetFloat("_RimLight", 1);
  material.SetFloat("_RimLight_Power", 3);
  EXPECT_GT(ColorAt({-1, 0.2f, 0}).x, ColorAt({1, 0.2f, 0}).x + 0.3f);
}

TEST_F(DrawingTest, AStaticBatchLooksTheSameInFewerDraws) {
  const auto props = Make(R"({"position": [0, 1, 0], "children": [
    {"position": [-1, 0, 0], "ModelRenderer": {"model": "Hero/Rowan"}},
    {"position": [1, -2, 0], "rotation": [0, 180, 0], "scale": 2, "ModelRenderer": {"model": "Monster/Slime"}},
    {"position": [1, 1, 0], "ModelRenderer": {"model": "Monster/Slime", "tint": "#ff8080"}}]})");
  const Vector3 samples[] = {{-1, 2.2f, 0}, {1, -0.7f, 0}, {1, 2.2f, 0}};
  std::vector<Vector3> before;
  for (const Vector3 sample : samples) before.push_back(ColorAt(sample));
  const int separateDraws = Drawing::DrawCallCount();

  props->AddComponent<StaticBatch>();
  RunFrames();
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_NE(before[i], Vector3::Zero);
    EXPECT_TRUE(test::Near(ColorAt(samples[i]), before[i], 0.03f));
  }
  EXPECT_EQ(Drawing::DrawCallCount(), separateDraws - 2);
}

TEST_F(DrawingTest, AModelIsDrawnAsFinelyAsItsSizeOnTheScreenNeeds) {
  // Each detail is told apart by its count of triangles.
  const auto triangles = [](int count) {
    std::vector<MeshVertex> corners;
    for (int i = 0; i < count * 3; ++i) corners.push_back({{static_cast<float>(i % 3) / 20, (i + 1) % 3 / 20.f, 0}});
    return std::make_shared<Mesh>(corners);
  };
  const auto model = std::make_shared<Model>(Model{.joints = {{}}, .radius = 0.1f});
  model->sections.push_back({Surface::Toon, triangles(3), triangles(2), triangles(1)});
  const auto renderer = Make("{}")->AddComponent<ModelRenderer>();
  renderer->SetModel(model);
  // The camera shows 20 pixels to the unit, so that a scale of 4.5 shows 90.
  const struct {
    float scale;
    int triangles;
  } cases[] = {{4.55f, 3}, {4.5f, 2}, {4.45f, 2}, {3.25f, 2}, {3.2f, 1}, {3.15f, 1}, {1, 1}};
  for (const auto& c : cases) {
    renderer->GetNode().SetLocalScale(Vector3::One * c.scale);
    Screen::Capture();
    EXPECT_EQ(Drawing::TriangleCount(), c.triangles) << c.scale;
  }
}

TEST_F(DrawingTest, APictureIsDrawnAgainOnlyWhenWhatItShowsChanges) {
  const auto square = Square({}, Color::White);
  square->material->color = Red;
  EXPECT_TRUE(test::Near(ColorAt({}), {1, 0, 0}));
  const int passes = Drawing::PassCount();
  EXPECT_TRUE(test::Near(ColorAt({}), {1, 0, 0}));
  EXPECT_EQ(Drawing::PassCount(), passes);

  const auto blue = Square({100, 0, 0}, Blue)->mesh;
  const struct {
    const char* change;
    std::function<void()> make;
    Vector3 at, color;
  } cases[] = {
      {"its colour", [&] { square->material->color = Green; }, {}, {0, 1, 0}},
      {"its place",
       [&] {
         square->GetNode().SetPosition({2, 0, 0});
       },
       {2, 0, 0},
       {0, 1, 0}},
      {"its mesh", [&] { square->mesh = blue; }, {2, 0, 0}, {0, 0, 0}},
      {"its colour again", [&] { square->material->color = Color::White; }, {2, 0, 0}, {0, 0, 1}},
      {"the camera",
       [&] {
         camera->GetNode().SetPosition({2, 0, -10});
       },
       {2, 0, 0},
       {0, 0, 1}},
  };
  for (const auto& c : cases) {
    c.make();
    EXPECT_TRUE(test::Near(ColorAt(c.at), c.color)) << c.change;
  }
}

// However a texture is held, a record of it changes with its pixels, and two textures are never the same one.
TEST_F(DrawingTest, ARecordOfATextureFollowsItsPixels) {
  RenderTexture drawn(4, 4), other(4, 4);
  Texture* const held = &drawn;
  const auto recordOf = [](auto* texture) {
    DrawRecord record;
    record.Add(texture);
    return record;
  };
  const DrawRecord before = recordOf(held);
  EXPECT_TRUE(before.Matches(recordOf(&drawn)));
  EXPECT_FALSE(before.Matches(recordOf(&other)));
  drawn.BeginDrawing();
  drawn.EndDrawing();
  EXPECT_FALSE(before.Matches(recordOf(held)));
  EXPECT_FALSE(before.Matches(recordOf(&drawn)));
}

TEST_F(DrawingTest, ACameraThatDrawsTheSameComesFromAKeptCopyUnderOneThatChanges) {
  Square({-2, 0, 0}, Red);
  const auto front = Make(R"({"position": [0, 0, -10], "Camera": {"depth": 1, "layers": [9], "clear": "Depth",
                                                    "orthographic": true, "orthographicSize": 4}})")
                         ->GetComponent<Camera>();
  camera->layers = {Layer::Default};
  Square({2, 0, 0}, Blue)->GetNode().SetLayer(9);
  for (int picture = 0; picture < 4; ++picture) {
    const int passes = Drawing::PassCount();
    // A camera that changes draws all that it shows again.
    front->orthographicSize = 4 + static_cast<float>(picture) * 0.01f;
    EXPECT_TRUE(test::Near(ColorAt({-2, 0, 0}), {1, 0, 0})) << picture;
    EXPECT_TRUE(test::Near(ColorAt({2, 0, 0}), {0, 0, 1})) << picture;
    // From the third picture on, the still camera is copied rather than drawn: the front one and the overlay remain.
    if (picture >= 2) EXPECT_EQ(Drawing::PassCount(), passes + 2) << picture;
  }
}

// The picture that part of it drawn again gives is the one that drawing it whole would, and only what reaches into
// the part that changed is drawn.
TEST_F(DrawingTest, AChangeInPartOfThePictureDrawsOnlyWhatReachesThere) {
  Square({-1.5f, 2, 0}, Red);
  const auto changing = Square({1.5f, -2, 0}, Blue, Blending::Transparent);
  const auto behind = Square({1.5f, -2.5f, 1}, Red);
  WholeDrawing();
  const struct {
    const char* change;
    std::function<void()> make;
    int triangles;
  } cases[] = {
      {"its colour", [&] { changing->material->color = Green.WithAlpha(0.5f); }, 4},
      {"its place",
       [&] {
         changing->GetNode().SetPosition({1.2f, -1.4f, 0});
       },
       4},
      {"its place, off what was behind it",
       [&] {
         changing->GetNode().SetPosition({-1.6f, -2, 0});
       },
       4},
      {"gone", [&] { changing->SetEnabled(false); }, 0},
      {"back", [&] { changing->SetEnabled(true); }, 2},
      {"what was behind it, gone", [&] { behind->SetEnabled(false); }, 0},
  };
  for (const auto& c : cases) {
    c.make();
    const Bitmap part = Screen::Capture();
    EXPECT_EQ(Drawing::TriangleCount(), c.triangles) << c.change;
    EXPECT_TRUE(part.bytes == WholeDrawing().bytes) << c.change;
  }
}

// A camera whose glow spreads keeps its glow where a camera over it changes.
TEST_F(DrawingTest, AChangeOverAGlowingCameraKeepsTheGlow) {
  Square({}, Color::White);
  camera->GetNode().AddComponent<PostProcessVolume>();
  camera->GetNode().AddComponent<PostProcessLayer>();
  camera->layers = {Layer::Default};
  Make(R"({"position": [0, 0, -10], "Camera": {"depth": 1, "layers": [9], "clear": "Depth",
           "orthographic": true, "orthographicSize": 4}})");
  const auto changing = Square({1.6f, 0, 0}, Blue, Blending::Transparent);
  changing->GetNode().SetLayer(9);
  changing->GetNode().SetLocalScale(Vector3::One * 0.5f);
  WholeDrawing();
  changing->material->color = Green.WithAlpha(0.5f);
  const Bitmap part = Screen::Capture();
  EXPECT_TRUE(part.bytes == WholeDrawing().bytes);
}

TEST_F(DrawingTest, ChangesFarApartAreDrawnAgainApart) {
  const auto top = Square({-1.5f, 3, 0}, Red);
  const auto bottom = Square({1.5f, -3, 0}, Red);
  Square({0, 0, 0}, Blue);
  WholeDrawing();
  top->material->color = Green;
  bottom->material->color = Green;
  const Bitmap parts = Screen::Capture();
  EXPECT_EQ(Drawing::TriangleCount(), 4);
  EXPECT_TRUE(parts.bytes == WholeDrawing().bytes);
}

// Once the screen's cameras have stood still for a while, what stands still comes from the backdrop and only what
// moves is drawn over it, in the picture that drawing it whole would give.
TEST_F(DrawingTest, AStillScreenDrawsOnlyWhatMovesOverWhatStandsStill) {
  Square({0, 0, 2}, Red);
  const auto mover = Square({-1.5f, 1, 0}, Green);
  Square({1.5f, 2.5f, -1}, Blue.WithAlpha(0.5f), Blending::Transparent);
  const auto fading = Square({1.5f, -2.5f, -1}, Color::White, Blending::Transparent);
  const struct {
    const char* what;
    std::function<void(float)> step;
    int triangles;
  } cases[] = {
      {"an opaque thing moves",
       [&](float t) {
         mover->GetNode().SetPosition({-1.5f, 1 - t, 0});
       },
       2},
      // What it hid as it was nearer shows through unless its depth is the backdrop's.
      {"an opaque thing moves away",
       [&](float t) {
         mover->GetNode().SetPosition({-1.5f, 1, t});
       },
       2},
      {"a blended thing changes",
       [&](float t) {
         fading->material->color = Color{1, 1, t}.WithAlpha(0.6f);
       },
       2},
      // Drawn after the blended one that it passes under, it would hide it.
      {"an opaque thing moves under a still blended one",
       [&](float t) {
         mover->GetNode().SetPosition({t * 1.5f, 2.5f, 0});
       },
       4},
  };
  for (const auto& c : cases) {
    WholeDrawing();
    for (int picture = 0; picture <= 2 * Backdrop::StillPictures; ++picture) {
      c.step(static_cast<float>(picture) / (2 * Backdrop::StillPictures));
      Screen::Capture();
    }
    const Bitmap over = Screen::Capture();
    EXPECT_EQ(Drawing::TriangleCount(), c.triangles) << c.what;
    EXPECT_TRUE(over.bytes == WholeDrawing().bytes) << c.what;
  }
}

// What moves on a still screen is shown at its own rate, and at the full rate while a finger is down.
TEST_F(DrawingTest, AStillScreenIsDrawnAtItsOwnRateUnlessAFingerIsDown) {
  const auto mover = Square({}, Green);
  Screen::Capture();
  Drawing::SetEnabled(true);
  int step = 0;
  const auto picturesIn = [&](int frames, float seconds) {
    int pictures = 0;
    for (int frame = 0; frame < frames; ++frame) {
      mover->GetNode().SetPosition({static_cast<float>(++step % 100) * 0.01f, 0, 0});
      const int passes = Drawing::PassCount();
      RunFrames(1, seconds);
      pictures += Drawing::PassCount() > passes;
    }
    return pictures;
  };
  picturesIn(4 * Backdrop::StillPictures, FrameSeconds);
  const struct {
    const char* what;
    float frameSeconds;
    bool isFingerDown;
    int pictures;
  } cases[] = {
      {"sixty frames a second", 1.0f / 60, false, 10},
      {"just under three quarters of a still picture apart", 0.024f, false, 10},
      {"just over", 0.026f, false, 20},
      {"a finger down", 1.0f / 60, true, 20},
  };
  for (const auto& c : cases) {
    if (c.isFingerDown) Input::Inject({InputEvent::Kind::PointerDown, {10, 10}});
    RunFrames(2, c.frameSeconds);
    EXPECT_EQ(picturesIn(20, c.frameSeconds), c.pictures) << c.what;
  }
}

}  // namespace
}  // namespace engine
