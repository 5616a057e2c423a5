/*
 * Checks how built shader programs are kept on disk and when a kept one may be used again. The
 * first tests drive a ProgramStore alone: Keep writes a binary to the file that FileOf names for a
 * pair of sources, Find gives it back or nothing, and the tests spoil that file in between. Then
 * ReadInterface lists what a pair of sources reads, and Fits holds a linked program's list against
 * it. The last tests build programs with the driver, put a wrong or broken binary under their
 * sources in KeptPrograms, and expect a new build to take its place.
 */
#include "engine/render/program_store.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // The length is given because the bytes begin with a zero, at which a plain literal would end.
  // The line break among them must come back as part of the binary too.
  const ProgramBinary binary{.format = 0x8740, .bytes = std::string("\0\1\2 kept\nbytes", 14)};
  EXPECT_EQ(store.Find(Vertex, Fragment), std::nullopt);
  store.Keep(Vertex, Fragment, binary);
  EXPECT_EQ(store.Find(Vertex, Fragment), binary);

  // The folder and sources are the same and just the version in the driver's text differs, so that
  // text alone must keep the binary from being found.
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
  // The binary is the last thing in the file, so its start is counted back from the end.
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
         // One bit turns the first letter from t to u. The length stays right, so the content
         // itself has to be checked.
         file[bytesStart] ^= 1;
         return file;
       }},
      {"a byte too many", [](std::string file) { return file + "x"; }},
      {"another layout's heading",
       [](std::string file) {
         // Changes the last character of the file's first line and leaves the rest whole.
         file[file.find('\n') - 1] = '2';
         return file;
       }},
      {"a format that is no number",
       [&](std::string file) {
         // Searches backwards from the binary for the line that holds the format, 7, and the next
         // line changes that digit, one past the line break.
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
  // Shows that the cases above failed for their damage and not for the way the test writes the
  // file.
  WriteFile(store.FileOf(Vertex, Fragment), whole);
  EXPECT_EQ(store.Find(Vertex, Fragment), binary) << "the file itself, whole again";
}

// What a restored backup, a synced folder or a hand may leave in the folder.
TEST(ProgramStore, ReadsAndWritesOnlyItsOwnRegularFiles) {
  const test::TempFolder folder;
  // The test does not make this folder, so the store has to before its first file can be read back
  // below.
  const auto programs = folder.Path() / "programs";
  const ProgramStore store(programs, "driver");
  const ProgramBinary binary{.format = 7, .bytes = "the driver's own bytes"};
  store.Keep(Vertex, Fragment, binary);
  const auto file = store.FileOf(Vertex, Fragment);
  const std::string whole = *ReadFile(file);
  const auto users = folder.Path() / "the user's";
  const auto keep = [&] { store.Keep(Vertex, Fragment, binary); };

  // A link to a whole file of its own elsewhere is not read; a link to the user's file is replaced, not written.
  ReplaceFile(users, whole);
  std::filesystem::remove(file);
  std::filesystem::create_symlink(users, file);
  EXPECT_EQ(store.Find(Vertex, Fragment), std::nullopt) << "through a link";
  ReplaceFile(users, "the user's own text");
  // Set to known permissions, so that a Keep that reached through the link and changed them would
  // show below.
  std::filesystem::permissions(users, std::filesystem::perms(0644));
  keep();
  EXPECT_EQ(ReadFile(users), "the user's own text");
  EXPECT_EQ(std::filesystem::status(users).permissions(), std::filesystem::perms(0644));
  EXPECT_FALSE(std::filesystem::is_symlink(file));
  EXPECT_EQ(store.Find(Vertex, Fragment), binary);

  // Nor through a link left where the file is written beside its place.
  const auto beside = std::filesystem::path(fmt::format("{}.{}.tmp", file.string(), gettid()));
  std::filesystem::create_symlink(users, beside);
  // With the old file gone, the binary found below can come only from this Keep.
  std::filesystem::remove(file);
  keep();
  EXPECT_EQ(ReadFile(users), "the user's own text");
  EXPECT_EQ(store.Find(Vertex, Fragment), binary);

  // A pipe would hold the start until someone wrote to it.
  std::filesystem::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(store.Find(Vertex, Fragment), std::nullopt) << "a pipe";
  keep();
  EXPECT_EQ(store.Find(Vertex, Fragment), binary) << "the pipe replaced";

  // Sparse: no room on the disk, but gigabytes of memory if it were read.
  std::filesystem::resize_file(file, std::uintmax_t{3} << 30);
  EXPECT_EQ(store.Find(Vertex, Fragment), std::nullopt) << "3 GiB";

  // The whole folder a link: nothing is kept there.
  std::filesystem::remove_all(programs);
  std::filesystem::create_directory(folder.Path() / "elsewhere");
  std::filesystem::create_directory_symlink(folder.Path() / "elsewhere", programs);
  // Keep has to give up quietly here, as an exception would fail the test.
  keep();
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path() / "elsewhere"));
}

TEST(ProgramInterface, IsWhatTheSourcesDeclareAndRead) {
  using Kind = ProgramVariable::Kind;
  const auto attribute = [](std::string name, std::uint32_t type) {
    return ProgramVariable{.kind = Kind::Attribute, .name = std::move(name), .type = type};
  };
  const auto uniform = [](std::string name, std::uint32_t type, int size = 1) {
    return ProgramVariable{.kind = Kind::Uniform, .name = std::move(name), .type = type, .size = size};
  };
  // Each declaration is a case for the reader: a length worked out from a macro, 3 * 4 + 1 = 13,
  // two names in one declaration, a precision word before the type, a uniform inside a comment,
  // and variables that are declared but never read.
  const std::string vertex = FullSource(R"(#define JOINTS 4
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 unused;  // declared and never read
in vec4 color; /* a comment with uniform float hidden; */
uniform mat4 viewProjection;
uniform vec4 rows[3 * JOINTS + 1], tint;
uniform highp float never;
out vec4 shade;
void main() {
  vec4 x = rows[int(position.x)] * tint;
  shade = color;
  gl_Position = viewProjection * vec4(position, 1.0) + x;
})");
  // Both shaders declare `tint`, which must be listed once. `shade` comes from the vertex shader,
  // so it is no attribute of the program.
  const std::string fragment = FullSource(R"(
uniform sampler2D picture;
uniform vec4 tint;
in vec4 shade;
out vec4 result;
void main() { result = texture(picture, vec2(0.5)) * shade * tint; })");
  const ProgramInterface read = ReadInterface(vertex, fragment);
  ProgramInterface expected = {attribute("position", GL_FLOAT_VEC3),     attribute("color", GL_FLOAT_VEC4),
                               uniform("viewProjection", GL_FLOAT_MAT4), uniform("rows", GL_FLOAT_VEC4, 13),
                               uniform("tint", GL_FLOAT_VEC4),           uniform("picture", GL_SAMPLER_2D)};
  // The lists are compared item by item, and ReadInterface gives its own in sorted order.
  std::ranges::sort(expected);
  EXPECT_EQ(read, expected);

  const auto without = [&read](std::string_view name) {
    ProgramInterface linked = read;
    std::erase_if(linked, [name](const ProgramVariable& variable) { return variable.name == name; });
    return linked;
  };
  // Takes the place of a variable of the same name, or adds a new one: `tint` as a vec3 replaces
  // the vec4, while `flash` joins the list. Sorted again because the variable is put in at the
  // end.
  const auto with = [&read](ProgramVariable variable) {
    ProgramInterface linked = read;
    std::erase_if(linked, [&](const ProgramVariable& v) { return v.name == variable.name; });
    linked.push_back(std::move(variable));
    std::ranges::sort(linked);
    return linked;
  };
  // An attribute that is read may be missing from the linked program, but a uniform may not, and
  // whatever is linked must be among what is read, with the same type and length.
  const struct {
    const char* what;
    ProgramInterface linked;
    bool fits;
  } cases[] = {
      {"all of it", read, true},
      {"an input that the driver found feeds nothing", without("color"), true},
      {"without a uniform that is read", without("tint"), false},
      {"an array one shorter", with(uniform("rows", GL_FLOAT_VEC4, 12)), false},
      {"an array one longer", with(uniform("rows", GL_FLOAT_VEC4, 14)), false},
      {"a uniform of another type", with(uniform("tint", GL_FLOAT_VEC3)), false},
      {"a uniform that is declared and never read", with(uniform("never", GL_FLOAT)), false},
      {"an input that is declared and never read", with(attribute("unused", GL_FLOAT_VEC2)), false},
      {"a uniform that is not declared", with(uniform("flash", GL_FLOAT)), false},
  };
  for (const auto& c : cases) EXPECT_EQ(Fits(c.linked, read), c.fits) << c.what;
}

/// With the software driver, which gives its programs out.
class DriverPrograms : public test::EngineTest {
 protected:
  // A picture is drawn before the body of a test builds programs or calls GL itself, which needs a
  // current context.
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
    // Use must come before the queries, since the program's id is read back as the one in use.
    program.Use();
    GLint id = 0, linked = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &id);
    glGetProgramiv(static_cast<GLuint>(id), GL_LINK_STATUS, &linked);
    return linked != 0;
  }

  static std::optional<ProgramBinary> Kept() {
    // Programs are kept under their full sources, so the short ones have to go through FullSource
    // to find the same entry.
    return KeptPrograms()->Find(FullSource(Vertex), FullSource(GreenFragment));
  }
  static std::filesystem::path File() { return KeptPrograms()->FileOf(FullSource(Vertex), FullSource(GreenFragment)); }
};

TEST_F(DriverPrograms, AnotherProgramsBinaryUnderThisOnesNameIsBuiltAgain) {
  const std::string green(GreenFragment);
  const std::string tint = "uniform vec4 tint; out vec4 result; void main() { result = tint; }";
  const std::string flash =
      "uniform float flash; out vec4 result; void main() { result = vec4(0.0, 1.0, 0.0, flash); }";
  // The length of `rows` follows from the joints: 3 for one joint, 12 for four. The two programs
  // differ in nothing else that they declare.
  const auto fragment = [](const std::string& source, int joints) {
    return fmt::format("#define JOINTS {}\nuniform vec4 rows[3 * JOINTS]; out vec4 result;\n{}", joints,
                       "void main() { result = rows[int(gl_FragCoord.x) % (3 * JOINTS)]; }" + source.substr(0, 0));
  };
  const std::string one = fragment("", 1), four = fragment("", 4);
  // Each pair: the sources, and the program whose binary is kept for them, whole, with its hashes right.
  const struct {
    const char* what;
    const std::string& sources;
    const std::string& binaryOf;
  } cases[] = {
      {"a uniform that these do not declare", green, tint},     {"without a uniform that these read", tint, green},
      {"a uniform of another type and name", tint, flash},      {"an array of another length", four, one},
      {"an array of another length, the other way", one, four},
  };
  // Using the program builds it or takes it from the store; what the store holds after that is
  // returned. A binary that was turned down has been replaced by then.
  const auto kept = [](const std::string& source) {
    Program{std::string(Vertex), source}.Use();
    return KeptPrograms()->Find(FullSource(Vertex), FullSource(source));
  };
  for (const auto& c : cases) {
    const auto own = kept(c.sources), other = kept(c.binaryOf);
    ASSERT_TRUE(own && other) << c.what;
    // If the two were equal, the swap below would change nothing and the case would prove nothing.
    ASSERT_NE(own, other) << c.what;
    // The store writes this file itself, so its own checks pass and Find returns the binary. What
    // gives it away is that its variables do not fit the sources.
    KeptPrograms()->Keep(FullSource(Vertex), FullSource(c.sources), *other);
    EXPECT_NE(kept(c.sources), other) << c.what << ": taken, not built again";
  }
  // Its own binary is taken as it is.
  const auto file = KeptPrograms()->FileOf(FullSource(Vertex), FullSource(tint));
  const auto before = ReadFile(file);
  kept(tint);
  EXPECT_EQ(ReadFile(file), before);
}

TEST_F(DriverPrograms, AreBuiltAgainWhenTheirFileIsDamagedOrRefused) {
  // The helpers use KeptPrograms without a check, so the test stops here if there is no store.
  ASSERT_NE(KeptPrograms(), nullptr);
  EXPECT_EQ(File().parent_path(), dataFolder.Path() / "programs");
  ASSERT_TRUE(Links());
  const auto built = Kept();
  ASSERT_TRUE(built && built->bytes.size() > 100) << "the driver's program is kept";
  const auto file = ReadFile(File());
  // A new Program object is made on each call, so this one has to start from the store and not
  // from the one before.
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
         // Takes the format from the binary kept at that moment, so this case relies on the one
         // before it having put a good binary back.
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
    // The size is held against the first build's, so a program cut short does not pass as built
    // again.
    EXPECT_EQ(again->bytes.size(), built->bytes.size()) << c.what;
  }
}

}  // namespace
}  // namespace engine::gl
