/*
 * Wraps OpenGL ES buffers, textures, shader programs and draw state, and ties each object to the
 * graphics context it was made in. `BeginContext` gives every context a new number; an object that
 * carries another number counts as gone and is made anew when its id is next asked for. A program
 * links at its first use in a context, from a kept driver binary if that fits its sources,
 * otherwise from the sources themselves. Draws add to counters in the shared `current`, which the
 * `Take` functions read and set back to zero.
 */
#include "engine/render/gl.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/program_store.h"

namespace engine::gl {
namespace {

/// Not per boot: objects ask for it while the engine shuts down.
struct Context {
  // Goes up by one with each context and stays after it closes, so that ids from an earlier
  // context are never taken for ids of this one.
  int number = 0;
  bool isOpen = false;
  int drawCalls = 0;
  int triangles = 0;
  // In pixels of the target. While it is set, `SetClip` can narrow it but not reach beyond it.
  std::optional<Rect> drawingArea;
  /// None where the driver gives out no programs.
  std::optional<ProgramStore> programs;
} current;

/// The lines before each shader's own source.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";

std::string Text(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  // GL answers null when it has no such string or no context, and a string must not be built from
  // null.
  return text ? text : "";
}

/// In the player's data, where there is any, for the driver at hand.
std::optional<ProgramStore> ProgramsOfThisDriver() {
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (formats <= 0 || DataFolder().empty()) return std::nullopt;
  return ProgramStore(DataFolder() / KeptProgramsFolder,
                      fmt::format("{}\n{}\n{}\n{}", Text(GL_VENDOR), Text(GL_RENDERER), Text(GL_VERSION),
                                  Text(GL_SHADING_LANGUAGE_VERSION)));
}

bool IsLinked(GLuint program) {
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  return linked != 0;
}

/// The attributes and uniforms of a linked program, as its driver reports them.
ProgramInterface LinkedInterface(GLuint program) {
  ProgramInterface linked;
  for (const auto kind : {ProgramVariable::Kind::Attribute, ProgramVariable::Kind::Uniform}) {
    const bool isAttribute = kind == ProgramVariable::Kind::Attribute;
    GLint count = 0, longest = 0;
    glGetProgramiv(program, isAttribute ? GL_ACTIVE_ATTRIBUTES : GL_ACTIVE_UNIFORMS, &count);
    glGetProgramiv(program, isAttribute ? GL_ACTIVE_ATTRIBUTE_MAX_LENGTH : GL_ACTIVE_UNIFORM_MAX_LENGTH, &longest);
    std::string name(static_cast<std::size_t>(std::max(longest, 1)), '\0');
    for (GLint i = 0; i < count; ++i) {
      GLsizei length = 0;
      GLint size = 0;
      GLenum type = 0;
      (isAttribute ? glGetActiveAttrib : glGetActiveUniform)(
          program, static_cast<GLuint>(i), static_cast<GLsizei>(name.size()), &length, &size, &type, name.data());
      std::string_view variable(name.data(), static_cast<std::size_t>(std::max(length, 0)));
      // Some drivers list the built-in inputs.
      if (variable.starts_with("gl_")) continue;
      // Arrays are reported by their first element: `lights[0]` is stored as `lights`, and `size`
      // tells how many elements it has.
      if (variable.ends_with("[0]")) variable.remove_suffix(3);
      linked.push_back({.kind = kind, .name = std::string(variable), .type = type, .size = size});
    }
  }
  // Drivers list variables in an order of their own, so sorting makes the result the same whatever
  // that order was.
  std::ranges::sort(linked);
  return linked;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
  // GL joins the two texts into one source. The preamble has to come first, because `#version` may
  // follow nothing but blanks and comments.
  const char* const texts[] = {Preamble, source.c_str()};
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, texts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader: it lives on while it is attached to the program, so its status and
  // log can still be read below.
  glDeleteShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  std::array<char, 1024> message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  throw std::runtime_error(std::string("a shader does not compile: ") + message.data());
}

}  // namespace

// The pointer holds only until the context ends or another begins, since both replace the store.
const ProgramStore* KeptPrograms() { return current.isOpen && current.programs ? &*current.programs : nullptr; }
std::string FullSource(std::string_view source) { return Preamble + std::string(source); }

void BeginContext() {
  // Assigning a whole new value also zeroes the counters and drops the drawing area and programs
  // of the context before.
  current = {.number = current.number + 1, .isOpen = true};
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  // Colors are expected already multiplied by their alpha: half transparent white is (0.5, 0.5,
  // 0.5, 0.5), and half of what lies behind is added to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  // Rows of pixels are uploaded without padding. At GL's default of 4, a row of 5 one-byte pixels
  // would be read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  current.programs = ProgramsOfThisDriver();
}

void EndContext() {
  // From here `Exists` is false for every object, so those destroyed later make no GL calls.
  current.isOpen = false;
  current.programs.reset();
}
std::string DeviceName() { return current.isOpen ? Text(GL_RENDERER) : ""; }

bool IsSoftware() {
  const std::string name = DeviceName();
  return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

Object::~Object() {
  if (!Exists()) return;
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
  }
}

// The number matters as well as the open context: the same id may by now name something else in a
// newer one.
bool Object::Exists() const { return current.isOpen && context == current.number; }

// Creates the object on first use in a context and overwrites an id left from an earlier one. It
// needs an open context, since otherwise nothing counts as existing and each call would ask for
// another id.
GLuint Object::Id() {
  if (Exists()) return id;
  context = current.number;
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &id); break;
    case Kind::Texture: glGenTextures(1, &id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
    case Kind::Program: id = glCreateProgram(); break;
  }
  return id;
}

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

void Program::Use() {
  // Asked before `Id`, which would create the program and so make it look linked.
  if (!program.Exists()) Link();
  glUseProgram(program.Id());
}

void Program::Link() {
  // Uniform locations belong to one link of the program, and the next link may number them
  // differently.
  locations.clear();
  const std::string vertex = FullSource(vertexSource), fragment = FullSource(fragmentSource);
  const auto& store = current.programs;
  if (const auto kept = store ? store->Find(vertex, fragment) : std::nullopt) {
    glProgramBinary(program.Id(), kept->format, kept->bytes.data(), static_cast<GLsizei>(kept->bytes.size()));
    // Another program's binary, put under this one's name with its hashes made right, would draw something else.
    if (IsLinked(program.Id()) && Fits(LinkedInterface(program.Id()), ReadInterface(vertex, fragment))) return;
    // Refused after all, as after an update of the driver that kept its name, or not this program: built again below.
    store->Forget(vertex, fragment);
  }
  // The hint takes effect at the next link, so it has to come before `glLinkProgram`.
  if (store) glProgramParameteri(program.Id(), GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  // The bare sources go in here, as `AttachShader` adds the preamble itself; the full ones serve
  // the store and the interface check.
  AttachShader(program.Id(), GL_VERTEX_SHADER, vertexSource);
  AttachShader(program.Id(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program.Id());
  if (IsLinked(program.Id())) {
    if (!store) return;
    // One that does not fit its own sources would be refused at every start.
    if (Fits(LinkedInterface(program.Id()), ReadInterface(vertex, fragment))) {
      store->Keep(vertex, fragment, Binary());
    } else {
      Log::Alert("A program's interface is not what its sources read, and it is not kept: it is built at every start");
    }
    return;
  }
  std::array<char, 1024> message{};
  glGetProgramInfoLog(program.Id(), message.size(), nullptr, message.data());
  throw std::runtime_error(std::string("shaders do not link: ") + message.data());
}

ProgramBinary Program::Binary() {
  GLint length = 0;
  glGetProgramiv(program.Id(), GL_PROGRAM_BINARY_LENGTH, &length);
  ProgramBinary binary;
  binary.bytes.resize(static_cast<std::size_t>(std::max(length, 0)));
  GLsizei written = 0;
  GLenum format = 0;
  if (length > 0) glGetProgramBinary(program.Id(), length, &written, &format, binary.bytes.data());
  // Cut to what the driver wrote, which leaves no bytes when it reported no length.
  binary.bytes.resize(static_cast<std::size_t>(written));
  binary.format = format;
  return binary;
}

GLint Program::Location(const char* name) {
  for (const auto& [known, location] : locations) {
    if (known == name) return location;
  }
  // A name the program does not use gets -1, which is remembered too; GL ignores values set at -1.
  return locations.emplace_back(name, glGetUniformLocation(program.Id(), name)).second;
}

// The `Set` functions write to the program in use, so `Use` must be called on this one first.
void Program::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Program::Set(const char* name, Vector2 value) { glUniform2f(Location(name), value.x, value.y); }
void Program::Set(const char* name, Vector3 value) { glUniform3f(Location(name), value.x, value.y, value.z); }
void Program::Set(const char* name, Color value) { glUniform4f(Location(name), value.r, value.g, value.b, value.a); }
void Program::Set(const char* name, const Matrix& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.m.data());
}

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : vertexSize(vertexSize), attributes(attributes) {}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
  const bool isFirst = !IsUploaded();
  // The first upload is taken as lasting; geometry uploaded again is taken to change often, and
  // the driver is told so.
  const GLenum usage = isFirst ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  // Bound before the buffers, because the vertex array records the index buffer bound while it is
  // current.
  glBindVertexArray(array.Id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
  indexCount = indices.size();
  // The vertex array remembers the attribute layout and the buffer it reads from, so later uploads
  // into the same buffer need not set it again.
  for (GLuint i = 0; isFirst && i < attributes.size(); ++i) {
    const Attribute& attribute = attributes[i];
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attribute.count, attribute.type, attribute.normalized, static_cast<GLsizei>(vertexSize),
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::Draw(std::size_t firstIndex, std::size_t count) {
  if (count == 0) return;
  glBindVertexArray(array.Id());
  // GL wants the start in bytes: a first index of 6 becomes an offset of 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
  ++current.drawCalls;
  current.triangles += static_cast<int>(count / 3);
}

void SetState(Blend blend, Depth depth, Cull cull) {
  Switch(GL_BLEND, blend != Blend::Off);
  Switch(GL_DEPTH_TEST, depth != Depth::Off);
  // The mask holds for `glClear` too, so depth cannot be cleared after a state that does not write
  // it until the mask is turned on again.
  glDepthMask(depth == Depth::TestAndWrite);
  Switch(GL_CULL_FACE, cull != Cull::Off);
}

void SetDrawingArea(const std::optional<Rect>& area) {
  current.drawingArea = area;
  // Drops any clip set before and puts the area itself in force, so a clip has to be set after the
  // area. The scissor limits clears as well as draws, which lets a part of the picture be cleared
  // alone.
  SetClip(std::nullopt);
}

void SetClip(const std::optional<Rect>& area) {
  if (!area && !current.drawingArea) return glDisable(GL_SCISSOR_TEST);
  struct Box {
    int x0, y0, x1, y1;
  };
  // The widest box there is, so that a missing clip does not narrow the drawing area. At least one
  // of the two is set here, so these extremes do not reach the subtraction below.
  Box box{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
          std::numeric_limits<int>::max()};
  if (area) {
    // A clip's edges fall on the nearest pixel edges, as a mask's always have.
    const auto whole = [](float pixels) { return static_cast<int>(std::lround(pixels)); };
    box = {whole(area->x), whole(area->y), whole(area->Max().x), whole(area->Max().y)};
  }
  // A clip from 10.4 to 20.6 has become 10 to 21; with a drawing area from 12.3 to 18.2, which
  // widens to 12 to 19, the box runs from 12 to 19.
  if (const auto& drawing = current.drawingArea) {
    // Whole pixels outward, so that nothing that reaches into the area is cut short.
    box = {std::max(box.x0, static_cast<int>(std::floor(drawing->x))),
           std::max(box.y0, static_cast<int>(std::floor(drawing->y))),
           std::min(box.x1, static_cast<int>(std::ceil(drawing->Max().x))),
           std::min(box.y1, static_cast<int>(std::ceil(drawing->Max().y)))};
  }
  glEnable(GL_SCISSOR_TEST);
  // Where clip and area do not meet, the size would be negative, which GL refuses; zero lets
  // nothing through.
  glScissor(box.x0, box.y0, std::max(box.x1 - box.x0, 0), std::max(box.y1 - box.y0, 0));
}

// Vertices 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// viewport, with `uv` running from 0 to 1 across the visible part.
const char* const CoverShader = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

void DrawCover() {
  // The shader works out its corners from the vertex number, so no vertex array is needed.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++current.drawCalls;
  ++current.triangles;
}

// Each count covers the draws since it was last taken, so taking it twice for one picture gives
// zero the second time.
int TakeDrawCallCount() { return std::exchange(current.drawCalls, 0); }
int TakeTriangleCount() { return std::exchange(current.triangles, 0); }

}  // namespace engine::gl
