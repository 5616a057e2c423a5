/*
 * Uploads pictures to GL when a draw first needs them, and wraps a texture in framebuffers so that
 * a camera can draw into it. `Id` makes the texture and `MadeBuffers` the framebuffers around it,
 * each on first use, so both need a current GL context. With smoothing, draws go to a multisampled
 * buffer that `EndDrawing` resolves into the texture; otherwise they reach the texture directly. A
 * drawing therefore runs from `BeginDrawing` or `BeginCovering` to `EndDrawing`, and sampling
 * comes after that.
 */
#include "engine/render/texture.h"

#include <atomic>
#include <cmath>
#include <utility>

#include "engine/core/per_boot.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

using Kind = gl::Object::Kind;

constexpr int SmoothingSamples = 4;

PerBoot<std::shared_ptr<Texture>> white;
std::atomic<std::uint64_t> lastSerial{0};

void AttachBuffer(gl::Object& buffer, GLenum attachment, GLenum format, PixelSize size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

// The counter is raised before it is read, so the first serial is 1.
Texture::Texture(PixelSize size)
    : size(size), serial(++lastSerial), object(std::make_unique<gl::Object>(Kind::Texture)) {}
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Decode(std::string_view, std::string_view png) {
  // Only the size is taken from the PNG here; `Id` decodes the pixels from the copy kept below.
  std::shared_ptr<Texture> texture(new Texture(Bitmap::SizeOfPng(png)));
  texture->png = png;
  return texture;
}

std::shared_ptr<Texture> Texture::White() {
  if (!*white) *white = Decode("", Bitmap{{1, 1}, {255, 255, 255, 255}}.ToPng());
  return *white;
}

unsigned Texture::Id() const {
  if (object->Exists()) return object->Id();
  Bitmap bitmap;
  if (!png.empty()) {
    bitmap = Bitmap::FromPng(png);
    // PNG rows run from the top down, while GL takes the first row as the lowest.
    bitmap.FlipRows();
    bitmap.Premultiply();
  }
  glBindTexture(GL_TEXTURE_2D, object->Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               png.empty() ? nullptr : bitmap.bytes.data());
  // GL's initial minifying filter expects mipmaps, so a render texture, which has only level 0,
  // would be incomplete without this.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  }
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  }
  if (!png.empty()) {
    // Set before the mipmaps are generated, so that they end there: a 256 by 256 picture gets
    // copies of 128 and 64 only.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, Halvings);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  return object->Id();
}

void Texture::Bind(int unit) const {
  // The unit is chosen first because `Id` may bind and upload the texture, which would otherwise
  // replace the binding of another unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Id());
}

struct RenderTexture::Buffers {
  gl::Object plain{Kind::Framebuffer};
  gl::Object depth{Kind::Renderbuffer};
  /// Left unmade on a software driver, where smoothing would cost more than the rest of the frame.
  gl::Object smooth{Kind::Framebuffer};
  gl::Object smoothColor{Kind::Renderbuffer};
  // True from `BeginDrawing` to `EndDrawing` while the smoothed colours have not reached the
  // texture.
  bool isUnresolved = false;
};

RenderTexture::RenderTexture(int width, int height)
    : Texture({std::max(width, 1), std::max(height, 1)}), buffers(std::make_unique<Buffers>()) {}

RenderTexture::~RenderTexture() = default;

RenderTexture::Buffers& RenderTexture::MadeBuffers() {
  if (buffers->plain.Exists()) return *buffers;
  glBindFramebuffer(GL_FRAMEBUFFER, buffers->plain.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Id(), 0);
  const int samples = gl::IsSoftware() ? 0 : SmoothingSamples;
  if (samples > 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, buffers->smooth.Id());
    AttachBuffer(buffers->smoothColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, Size(), samples);
  }
  // Depth joins whichever framebuffer is bound now: `smooth` when there are samples, else `plain`.
  // Its sample count must match that of the colours beside it.
  AttachBuffer(buffers->depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Size(), samples);
  return *buffers;
}

void RenderTexture::BeginDrawing() {
  BeginCovering();
  buffers->isUnresolved = buffers->smooth.Exists();
  if (buffers->isUnresolved) glBindFramebuffer(GL_FRAMEBUFFER, buffers->smooth.Id());
}

void RenderTexture::BeginCovering() {
  NoteContentChange();
  glBindFramebuffer(GL_FRAMEBUFFER, MadeBuffers().plain.Id());
  glViewport(0, 0, Width(), Height());
}

void RenderTexture::EndDrawing() {
  // Clearing the flag keeps a second call from resolving again, which would overwrite what a
  // covering pass has since drawn into `plain`.
  if (std::exchange(MadeBuffers().isUnresolved, false)) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffers->smooth.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, buffers->plain.Id());
    glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, buffers->plain.Id());
}

// The buffers are made first, since `smooth` exists only after that.
bool RenderTexture::CanBeCopied() { return !MadeBuffers().smooth.Exists(); }

void RenderTexture::CopyTo(RenderTexture& other) {
  // Made first, since making them binds them for reading too.
  const GLuint target = other.MadeBuffers().plain.Id();
  EndDrawing();
  other.NoteContentChange();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, other.Width(), other.Height());
}

void RenderTexture::CopyTo(RenderTexture& other, const Rect& area) {
  const GLuint target = other.MadeBuffers().plain.Id();
  EndDrawing();
  other.NoteContentChange();
  // Rounds outward and clamps to the texture: from 2.4 to 5.1 becomes pixels 2 to 6, and a start
  // of -3 becomes 0.
  const int x0 = std::max(static_cast<int>(std::floor(area.x)), 0);
  const int y0 = std::max(static_cast<int>(std::floor(area.y)), 0);
  const int x1 = std::min(static_cast<int>(std::ceil(area.Max().x)), Width());
  const int y1 = std::min(static_cast<int>(std::ceil(area.Max().y)), Height());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // An area wholly outside copies nothing, yet `other` still becomes the target below.
  if (x0 < x1 && y0 < y1) {
    glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glViewport(0, 0, other.Width(), other.Height());
}

}  // namespace engine
