/*
 * Draws small interfaces, captures the screen and compares single points, whole pictures or the
 * counts kept by the drawing code. Most changes here are followed directly by a capture, which has
 * to show them without a frame run in between. The later tests are about shortcuts, such as adding
 * to what a canvas has collected or drawing over a backdrop, and hold them against the result of
 * doing the full work.
 */
#include <fmt/format.h>

#include <functional>

#include "engine/device/screen.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/canvas_system.h"
#include "engine/ui/image.h"
#include "interface_test.h"

namespace engine {
namespace {

// The screen has a quarter of the layout's size, 180 by 320 pixels for 720 by 1280 units, which
// keeps each capture small.
struct Painting : InterfaceTest {
  Painting() { Screen::SetNativeSize({180, 320}); }

  /// The colour at a point of the layout, counted from its middle.
  static std::array<long, 3> Seen(Vector2 at) {
    // Rows of the bitmap count downwards while the layout counts upwards, hence the minus. The
    // point {-50, 150} becomes column 77 and row 122, both cut to whole pixels.
    const Color color = Screen::Capture().At(static_cast<int>(90 + at.x / 4), static_cast<int>(160 - at.y / 4));
    // Colours are compared in quarters of full strength, so that small rounding differences in
    // drawing don't matter. Half a red reads as 2.
    return {std::lround(color.r * 4), std::lround(color.g * 4), std::lround(color.b * 4)};
  }

  static constexpr std::array<long, 3> Black{0, 0, 0}, Red{4, 0, 0}, White{4, 4, 4};
};

TEST_F(Painting, FollowsFillsMasksAndFades) {
  Show(R"({"name": "Window", "rect": {"size": [400, 200]}, "RectMask": {}, "CanvasGroup": {}, "children": [
    {"name": "Bar", "rect": {"size": 400}, "Image": {"color": "#ff0000", "fill": "FromLeft", "fillAmount": 0.5}}]})");
  // The bar is 400 high but its window only 200, so the point at a height of 150 lies on the bar
  // and is cut off by the mask.
  EXPECT_EQ(Seen({-50, 50}), Red);
  EXPECT_EQ(Seen({50, 50}), Black);
  EXPECT_EQ(Seen({-50, 150}), Black);

  // A clockwise half covers the right side instead of the left, so the red and the black point
  // swap sides. Half the alpha over black then gives 2 of 4.
  The<Image>("Bar")->SetFill(Image::Fill::Clockwise);
  The<CanvasGroup>("Window")->SetAlpha(0.5f);
  EXPECT_EQ(Seen({-50, 50}), Black);
  EXPECT_EQ(Seen({50, -50}), (std::array<long, 3>{2, 0, 0}));
}

TEST_F(Painting, BatchesAcrossSiblingsButNeverAcrossAnOverlap) {
  std::string tiles;
  // The tiles are 300 high and 400 apart, so they don't touch. Each one stacks a square, a glyph
  // and a small square, and equal levels of the three tiles can share one draw call: 3 instead of
  // 9.
  for (const int y : {-400, 0, 400}) {
    tiles += R"({"rect": {"at": [0, )" + std::to_string(y) + R"(], "size": 300}, "Image": {"color": "#ff0000"},
                 "children": [{"rect": "fill", "Text": {"text": "■", "fontSize": 200}},
                              {"rect": {"at": [-50, 50], "size": 20}, "Image": {}}]},)";
  }
  Show(tiles + R"({"name": "Cover", "active": false, "rect": {"size": 80}, "Image": {"color": "#ff0000"}})");
  EXPECT_EQ(Seen({}), White);
  EXPECT_EQ(Drawing::DrawCallCount(), 3);
  // The cover looks like the tiles' red squares but lies over a glyph. Joined to their batch it
  // would be drawn too early and the middle would stay white.
  Named("Cover")->SetActive(true);
  EXPECT_EQ(Seen({}), Red);
}

// Numbers that pop up over a fight are new last children of a layer: the canvas adds them to what it has without
// walking the rest again, and ends up with what walking everything would give. Any other change walks everything.
TEST_F(Painting, AddsNewLastChildrenAsWalkingEverythingWould) {
  Show(R"({"name": "Texts", "rect": {}, "children": [{"rect": {}, "Image": {}}]},
          {"name": "Gauges", "rect": {}, "CanvasGroup": {}, "VerticalLayout": {}, "children": [
            {"name": "Inner", "rect": {}, "Button": {}, "Image": {}}]},
          {"name": "Popup", "rect": {}, "Canvas": {"overrideSorting": true, "sortOrder": 2}, "children": [
            {"name": "Sheet", "rect": {}, "RectMask": {}, "Image": {}}]},
          {"name": "Last", "rect": {}, "Image": {}})");
  constexpr const char* Number = R"({"rect": {}, "Text": {"text": "12"}, "children": [{"rect": {}, "Image": {}}]})";
  constexpr const char* Gauge = R"({"rect": {}, "CanvasGroup": {}, "Button": {}, "HorizontalLayout": {},
      "children": [{"rect": {}, "Image": {}}, {"rect": {}, "active": false, "Image": {}}]})";
  // The steps run in this order on one canvas, and later ones build on the nodes that earlier ones
  // left, so moving or removing a step changes what the others test.
  const struct {
    const char* what;
    std::function<void()> change;
    bool walksEverything;
  } steps[] = {
      {"a number on the first layer", [&] { Make(Number, Named("Texts")); }, false},
      {"two more, and a gauge inside another",
       [&] {
         Make(Number, Named("Texts"));
         Make(Number, Named("Texts"));
         Make(Gauge, Named("Inner"));
       },
       false},
      {"a gauge on a nested sheet, and one on the last node",
       [&] {
         Make(Gauge, Named("Sheet"));
         Make(Gauge, Named("Last"));
       },
       false},
      {"one that comes in hidden",
       [&] { Make(R"({"name": "Later", "active": false, "rect": {}, "Image": {}})", screen); }, false},
      {"and is then shown", [&] { Named("Later")->SetActive(true); }, false},
      {"a number hidden", [&] { Named("Texts")->ChildSpan().front()->SetActive(false); }, true},
      {"a canvas of its own", [&] { Make(R"({"rect": {}, "Canvas": {}})", Named("Texts")); }, true},
      {"a number put first", [&] { Named("Texts")->ChildSpan().back()->SetSiblingIndex(0); }, true},
      {"one destroyed", [&] { Named("Inner")->DestroyImmediate(); }, true},
      {"after all that, another number", [&] { Make(Number, Named("Texts")); }, false},
  };
  for (const auto& step : steps) {
    const int collections = CanvasSystem::Get().CollectionCount();
    step.change();
    RunFrames();
    // The first check compares the content with a full walk, the second tells whether the canvas
    // made one by itself. Both are needed, since walking every time would also give the right
    // content.
    EXPECT_TRUE(CanvasSystem::Get().MatchesAFreshCollection()) << step.what;
    EXPECT_EQ(CanvasSystem::Get().CollectionCount() > collections, step.walksEverything) << step.what;
  }
}

// An image of what a camera draws changes with the camera's picture, though nothing on the canvas changed.
TEST_F(Painting, ShowsTheNewPictureOfACameraThatDrawsIntoATexture) {
  Show(R"({"name": "Shown", "rect": "fill", "RawImage": {}})");
  // The camera sees only layer 9, where this test puts nothing, so its picture is its plain
  // background colour.
  const auto drawer =
      Make(R"({"Camera": {"depth": -1, "layers": [9], "background": "#ff0000"}})")->GetComponent<Camera>();
  drawer->targetTexture = std::make_shared<RenderTexture>(16, 16);
  The<RawImage>("Shown")->SetTexture(drawer->targetTexture);
  EXPECT_EQ(Seen({}), Red);
  // Only the camera is touched here. An image that waited for a change on its own canvas would go
  // on showing red.
  drawer->background = Color::White;
  EXPECT_EQ(Seen({}), White);
}

// From the middle of a letter outward: the letter, the ring if it has one, the outline, and the ground.
TEST_F(Painting, RingsALetterInsideItsOutline) {
  constexpr std::array<long, 3> Blue{0, 0, 4};
  for (const float ring : {0.0f, 10.0f}) {
    Show(fmt::format(R"({{"rect": {{"size": 600}}, "Text": {{"text": "■", "fontSize": 200, "color": "#ff0000",
        "outlineColor": "#0000ff", "outlineWidth": 30, "ringColor": "#ffffff", "ringWidth": {}}}}})",
                     ring));
    std::vector<std::array<long, 3>> seen;
    // Steps of 2 units are half a pixel, so no pixel on the way is passed over. Blended pixels at
    // the edges are dropped and repeats are merged, which leaves just the order of the pure
    // colours.
    for (float x = 0; x < 300; x += 2) {
      const auto color = Seen({x, 0});
      const bool isPure = color == Red || color == White || color == Blue || color == Black;
      if (isPure && (seen.empty() || seen.back() != color)) seen.push_back(color);
    }
    using Colors = std::vector<std::array<long, 3>>;
    EXPECT_EQ(seen, ring > 0 ? (Colors{Red, White, Blue, Black}) : (Colors{Red, Blue, Black})) << ring;
    // Show only replaces the reference to the screen, so the old one must be destroyed, or its
    // letter would still be there in the next pass.
    screen->Destroy();
    RunFrames();
  }
}

TEST_F(Painting, ShowsTextInTheWorldEvenAfterTheGlyphAtlasHasFilledUp) {
  Make(R"({"children": [{"position": [0, 0, -5], "Camera": {}}, {"rect": {}, "scale": 0.01, "Canvas": {"mode": "World"},
           "Text": {"text": "■", "fontSize": 200}}]})");
  EXPECT_EQ(Seen({}), White);
  EXPECT_EQ(Seen({0, 500}), Black);
  // Asks for ever new glyphs until the atlas moves on to another generation. This relies on the
  // generation still being 0 at the start, or the loop would do nothing. The text must then find
  // its glyph again.
  for (std::uint32_t id = 20000; GlyphAtlas::Generation() == 0; ++id) GlyphAtlas::Find(FontWeight::Regular, id, 0);
  EXPECT_EQ(Seen({}), White);
  EXPECT_EQ(Seen({-90, 90}), White);
}

// On a still screen a canvas draws again only its graphics from the first one that moves on, over the backdrop that
// holds the ones before it, and the picture is the one that drawing it whole would give.
TEST_F(Painting, DrawsOnlyItsGraphicsFromTheFirstThatMovesOverTheBackdrop) {
  const auto camera = Make(R"({"Camera": {"orthographic": true}})")->GetComponent<Camera>();
  Show(R"({"rect": "fill", "Image": {"color": "#203040"}},
          {"name": "Moving", "rect": {"size": 200}, "Image": {"color": "#ff0000"}},
          {"rect": {"at": [0, 300], "size": 300}, "Image": {"color": "#00ff0080"}},
          {"rect": {"at": [0, -400], "size": 100}, "Text": {"text": "■", "fontSize": 100}})");
  screen->GetComponent<Canvas>()->SetCamera(camera);
  // Gives the reference picture. Each of the two captures follows a change of the camera's
  // background, so that what was kept from earlier pictures can't be reused, and the second one
  // has the black ground of the test again.
  const auto wholePicture = [&] {
    camera->background = Color{0, 0, 0.01f};
    Screen::Capture();
    camera->background = Color::Black;
    return Screen::Capture();
  };
  wholePicture();
  // The square moves before every capture while the image behind it rests, for long enough that
  // the image counts as still and goes into the backdrop.
  for (int picture = 0; picture <= 2 * Backdrop::StillPictures; ++picture) {
    Named("Moving")->GetComponent<RectTransform>()->SetAnchoredPosition({0, static_cast<float>(picture) * 10});
    RunFrames();
    Screen::Capture();
  }
  // The triangles must be counted before wholePicture draws again. Square, green image and glyph
  // have two each, which makes 6, and the image behind would make it 8.
  const Bitmap over = Screen::Capture();
  // The moving square and all after it, but not the picture behind.
  EXPECT_EQ(Drawing::TriangleCount(), 6);
  EXPECT_TRUE(over.bytes == wholePicture().bytes);
}

}  // namespace
}  // namespace engine
