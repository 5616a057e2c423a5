#pragma once

// Private to the engine's .cpp files. Every wrapper makes its object on first use, so that it can be constructed, and
// destroyed, without a graphics context.

#include <GLES3/gl3.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/bitmap.h"
#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace engine::gl {

/// The window calls these round the life of its context.
void BeginContext();
void EndContext();
/// Empty without a context.
std::string DeviceName();
bool IsSoftware();

/// Owns one GL object.
class Object {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  explicit Object(Kind kind) : kind(kind) {}
  Object(const Object&) = delete;
  ~Object();

  /// False until `Id` is first called in the present context.
  bool Exists() const;
  GLuint Id();

 private:
  Kind kind;
  GLuint id = 0;
  int context = 0;
};

class ProgramStore;
struct ProgramBinary;

/// The programs kept for the driver at hand: none without a context, or where the driver gives none out.
const ProgramStore* KeptPrograms();
/// A shader's source as it is compiled, with its version and precision lines.
std::string FullSource(std::string_view source);

/// A pair of shaders, written without their version and precision lines. The setters work on the program in use and
/// take names that outlive it. A program that the driver linked at an earlier start is taken from the player's data
/// instead of being built again (`ProgramStore`).
class Program {
 public:
  Program(std::string vertexSource, std::string fragmentSource);

  /// Throws with the compiler's message.
  void Use();
  void Set(const char* name, float value);
  void Set(const char* name, Vector2 value);
  void Set(const char* name, Vector3 value);
  void Set(const char* name, Color value);
  void Set(const char* name, const Matrix& value);
  GLint Location(const char* name);

 private:
  void Link();
  ProgramBinary Binary();

  std::string vertexSource;
  std::string fragmentSource;
  Object program{Object::Kind::Program};
  std::vector<std::pair<const char*, GLint>> locations;
};

/// One member of a vertex. Its place in the list is its `layout(location = ...)`.
struct Attribute {
  int count;
  GLenum type;
  std::size_t offset;
  bool normalized = false;
};

/// Indexed triangles. Clockwise is the front.
class Geometry {
 public:
  Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

  template <class Vertex>
  void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
    UploadBytes(std::as_bytes(std::span(vertices)), indices);
  }
  bool IsUploaded() const { return array.Exists(); }

  /// Each counts as a draw call.
  void Draw() { Draw(0, indexCount); }
  void Draw(std::size_t firstIndex, std::size_t count);

 private:
  void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

  std::size_t vertexSize;
  std::vector<Attribute> attributes;
  std::size_t indexCount = 0;
  Object array{Object::Kind::VertexArray};
  Object vertexBuffer{Object::Kind::Buffer};
  Object indexBuffer{Object::Kind::Buffer};
};

/// Shaders put out premultiplied colour, so one with alpha 0 adds light.
enum class Blend { Off, Premultiplied };
enum class Depth { Off, Test, TestAndWrite };
enum class Cull { Off, Back };

/// Whoever draws sets all three. One that turns the scissor test on also turns it off, through `SetClip`.
void SetState(Blend blend, Depth depth, Cull cull = Cull::Off);

/// Keeps every draw, clear and copy that follows inside that area of the target, in pixels from its lower left corner,
/// until it is set to none. `SetClip` narrows it further.
void SetDrawingArea(const std::optional<Rect>& area);
/// Clips what follows to the area, within the drawing area; none leaves only the drawing area.
void SetClip(const std::optional<Rect>& area);

/// Covers the viewport, for a program whose vertex shader is `CoverShader`, which passes on `vec2 uv`.
void DrawCover();
extern const char* const CoverShader;

/// The draw calls since it was last called.
int TakeDrawCallCount();
/// The triangles handed to the driver since it was last called.
int TakeTriangleCount();

}  // namespace engine::gl
