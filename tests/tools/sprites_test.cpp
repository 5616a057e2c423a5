/*
 * Builds small one-coloured SVG files into an atlas and checks that each sprite's coordinates lead
 * to its own colour, and that errors name the file at fault. A test writes its files first, then
 * runs the build, then looks up the results or the errors. Sources, output and cache lie in one
 * temporary folder for each test.
 */
#include <gmock/gmock.h>

#include "content_compiler/build.h"
#include "engine/core/files.h"
#include "engine/device/bitmap.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "support/temp_folder.h"

namespace content {
namespace {

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

struct Sprites : testing::Test {
  void Write(const std::string& name, const std::string& attributes, const std::string& fill = "red") {
    // The rectangle covers the whole picture, so any pixel of the sprite shows the fill.
    ReplaceFile(folder.Path() / "sprites" / (name + ".svg"), "<svg xmlns='http://www.w3.org/2000/svg' " + attributes +
                                                                 "><rect width='100%' height='100%' fill='" + fill +
                                                                 "'/></svg>");
  }

  // Must stay above `build`, whose initializer reads its path; it is also destroyed after it.
  test::TempFolder folder;
  Build build{folder.Path(), folder.Path() / "out", folder.Path() / "cache"};
};

TEST_F(Sprites, FindTheirOwnPixelsInTheAtlas) {
  Write("Hud/Tall", R"(width="9" height="70" data-border="1 2 3 4")");
  Write("Hud/Wide", R"(width="30" height="5")", "blue");
  build.Run();

  const Bitmap page = Bitmap::FromPng(build.Find(Texture::AssetKind, "Atlas/Hud/Page1")->bytes);
  const auto load = [this](const char* at) { return Sprite::Decode(at, build.Find(Sprite::AssetKind, at)->bytes); };
  for (const auto& [address, color] : {std::pair("Hud/Tall", Color{1, 0, 0}), std::pair("Hud/Wide", Color{0, 0, 1})}) {
    // Opposite corners are the places where a wrong offset or size would first hit a neighbour.
    for (const Vector2 corner : {load(address)->Uv().Min(), load(address)->Uv().Max()}) {
      // Texture coordinates count y from the bottom and bitmap rows from the top: 0.25 on a page
      // 80 high is row 60.
      const Vector2 pixel = Vector2{corner.x, 1 - corner.y} * page.size.AsVector();
      EXPECT_EQ(page.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)), color) << address;
    }
  }
  EXPECT_EQ(load("Hud/Tall")->Border(), (Edges{1, 2, 3, 4}));
}

TEST_F(Sprites, MistakesNameTheirFile) {
  Write("Hud/Broken", "<");
  // Borders of 4 and 4 use up all 8 pixels and leave no middle.
  Write("Hud/AllBorder", R"(width="8" height="8" data-border="4 1 4 1")");
  // One run must report both files, so the first mistake may not hide the second.
  EXPECT_FALSE(build.Run());
  EXPECT_THAT(build.Errors(), Contains(HasSubstr("Broken.svg")));
  EXPECT_THAT(build.Errors(), Contains(AllOf(HasSubstr("AllBorder.svg"), HasSubstr("data-border"))));
}

}  // namespace
}  // namespace content
