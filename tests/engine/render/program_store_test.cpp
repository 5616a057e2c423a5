#include "engine/render/program_store.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/files.h"
#include "engine/device/screen.h"
#include "engine/render/gl.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"

namespace engine::gl {
namespace {

constexpr std::string_view Vertex = "void main() { gl_Position = vec4(0.0); }";
constexpr std::string_view Fragment = "out vec4 result; void main() { result = vec4(1.0); }";

TEST(ProgramStore, GivesBackOnlyWhatItKeptForTheSameDriverAndSources) {
  const test::TempFolder folder;
  const ProgramStore store(folder.Path(), "Mesa\nllvmpipe\n3.0 Mesa 22.3.6");
  const ProgramBinary binary{.format = 0x8740, .bytes = std::string("\0\1\2 kept\nbytes", 14)};
  EXPECT_EQ(store.Find(Vertex, Fragment), std::nullopt);
  store.Keep(Vertex, Fragment, binary);
  EXPECT_EQ(store.Find(Vertex, Fragment), binary);

  EXPECT_EQ(ProgramStore(folder.Path(), "Mesa\nllvmpipe\n3.0 Mesa 23.0.0").Find(Vertex, Fragment), std::nullopt)
      << "another driver";
  EXPECT_EQ(store.Find(Vertex, "out vec4 result; void main() { result = vec4(0.5); }"), std::nullopt)
      << "another fragment shader";
  // The same text split elsewhere between the two shaders is another program, in a file of its own.
  EXPECT_NE(store.FileOf("ab", "c"), store.FileOf("a", "bc"));
  EXPECT_EQ(store.Find("ab", "c"), std::nullopt);

  store.Forget(Vertex, Fragment);
  EXPECT_EQ(store.Find(Vertex, Fragment), std::nullopt);
  EXPECT_EQ(ProgramStore({}, "any").Find(Vertex, Fragment), std::nullopt) << "no folder keeps nothing";
}

TEST(ProgramStore, TrustsNoDamagedFile) {
  const test::TempFolder folder;
  const ProgramStore store(folder.Path(), "driver");
  const ProgramBinary binary{.format = 7, .bytes = "the driver's own bytes"};
  store.Keep(Vertex, Fragment, binary);
  const std::string whole = *ReadFile(store.FileOf(Vertex, Fragment));
  const std::size_t bytesStart = whole.size() - binary.bytes.size();

  const struct {
    const char* what;
    std::function<std::string(std::string)> damage;
  } cases[] = {
      {"empty", [](std::string) { return std::string(); }},
      {"cut short in the binary", [](std::string file) { return file.substr(0, file.size() - 1); }},
      {"cut short in the heading", [](std::string file) { return file.substr(0, 10); }},
      {"a byte of the binary changed",
       [&](std::string file) {
         file[bytesStart] ^= 1;
         return file;
       }},
      {"a byte too many", [](std::string file) { return file + "x"; }},
      {"another layout's heading",
       [](std::string file) {
         file[file.find('\n') - 1] = '2';
         return file;
       }},
      {"a format that is no number",
       [&](std::string file) {
         const std::size_t format = whole.rfind("\n7\n", bytesStart);
         file[format + 1] = 'x';
         return file;
       }},
      {"the binary alone", [&](std::string) { return binary.bytes; }},
  };
  for (const auto& c : cases) {
    WriteFile(store.FileOf(Vertex, Fragment), c.damage(whole));
    EXPECT_EQ(store.Find(Vertex, Fragment), std::nullopt) << c.what;
  }
  WriteFile(store.FileOf(Vertex, Fragment), whole);
  EXPECT_EQ(store.Find(Vertex, Fragment), binary) << "the file itself, whole again";
}

/// With the software driver, which gives its programs out.
class DriverPrograms : public test::EngineTest {
 protected:
  DriverPrograms() {
    Screen::SetNativeSize({9, 16});
    Make(R"({"Camera": {"orthographic": true}})");
    Screen::Capture();
  }

  static constexpr std::string_view GreenFragment =
      "out vec4 result; void main() { result = vec4(0.0, 1.0, 0.0, 1.0); }";

  /// A program of these sources, built or taken from the store, answering whether it links.
  static bool Links() {
    Program program{std::string(Vertex), std::string(GreenFragment)};
    program.Use();
    GLint id = 0, linked = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &id);
    glGetProgramiv(static_cast<GLuint>(id), GL_LINK_STATUS, &linked);
    return linked != 0;
  }

  static std::optional<ProgramBinary> Kept() {
    return KeptPrograms()->Find(FullSource(Vertex), FullSource(GreenFragment));
  }
  static std::filesystem::path File() { return KeptPrograms()->FileOf(FullSource(Vertex), FullSource(GreenFragment)); }
};

TEST_F(DriverPrograms, AreBuiltAgainWhenTheirFileIsDamagedOrRefused) {
  ASSERT_NE(KeptPrograms(), nullptr);
  EXPECT_EQ(File().parent_path(), dataFolder.Path() / "programs");
  ASSERT_TRUE(Links());
  const auto built = Kept();
  ASSERT_TRUE(built && built->bytes.size() > 100) << "the driver's program is kept";
  const auto file = ReadFile(File());
  ASSERT_TRUE(Links()) << "from the file";
  EXPECT_EQ(ReadFile(File()), file) << "left as it was";

  const struct {
    const char* what;
    std::function<void()> spoil;
  } cases[] = {
      {"damaged", [&] { WriteFile(File(), file->substr(0, file->size() / 2)); }},
      // Whole by its hash and made for this driver, but bytes that the driver cannot read, as after an update of the
      // driver that kept its name and version.
      {"refused",
       [] {
         KeptPrograms()->Keep(FullSource(Vertex), FullSource(GreenFragment),
                              {.format = Kept()->format, .bytes = std::string(256, 'x')});
       }},
  };
  for (const auto& c : cases) {
    c.spoil();
    EXPECT_TRUE(Links()) << c.what;
    const auto again = Kept();
    ASSERT_TRUE(again) << c.what << ": built again and kept in its place";
    EXPECT_NE(again->bytes, std::string(256, 'x')) << c.what;
    EXPECT_EQ(again->bytes.size(), built->bytes.size()) << c.what;
  }
}

}  // namespace
}  // namespace engine::gl
