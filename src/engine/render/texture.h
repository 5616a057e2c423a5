#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/bitmap.h"

namespace engine {

namespace gl {
class Object;
}

/// A picture for drawing with: premultiplied, smooth, clamped, and with (0, 0) at its lower left. It stays a PNG file
/// until it is first drawn.
class Texture {
 public:
  static constexpr std::string_view AssetKind = "texture";
  /// How many ever smaller copies keep a picture smooth when it is drawn small.
  static constexpr int Halvings = 2;

  static std::shared_ptr<Texture> Decode(std::string_view address, std::string_view png);
  static std::shared_ptr<Texture> White();

  virtual ~Texture();

  PixelSize Size() const { return size; }
  int Width() const { return size.width; }
  int Height() const { return size.height; }

  /// Only while drawing.
  void Bind(int unit = 0) const;

  /// Never the same for two textures of one process.
  std::uint64_t Serial() const { return serial; }
  /// Changes whenever its pixels may have changed.
  std::uint32_t ContentStamp() const { return contentStamp; }

 protected:
  explicit Texture(PixelSize size);

  unsigned Id() const;
  void NoteContentChange() { ++contentStamp; }

 private:
  PixelSize size;
  std::uint64_t serial;
  std::uint32_t contentStamp = 0;
  std::string png;
  std::unique_ptr<gl::Object> object;
};

/// A texture that a camera draws into, with a depth buffer.
class RenderTexture final : public Texture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;

  /// Makes it the target of the draws that follow, which a graphics chip smooths at the edges.
  void BeginDrawing();
  /// The same without depth or smoothing, for passes that cover it.
  void BeginCovering();
  /// Makes what was drawn readable, both as a texture and as the framebuffer to copy from.
  void EndDrawing();
  /// Whether `CopyTo` works: not for one that a graphics chip smooths, whose drawing goes to another buffer.
  bool CanBeCopied();
  /// Copies the colours of what was drawn into another of the same size, which the draws that follow go to.
  void CopyTo(RenderTexture& other);
  /// Copies colours and depth, within the area in whole pixels outward, into another of the same size, which the draws
  /// that follow go to.
  void CopyTo(RenderTexture& other, const Rect& area);

 private:
  struct Buffers;

  Buffers& MadeBuffers();

  std::unique_ptr<Buffers> buffers;
};

}  // namespace engine
