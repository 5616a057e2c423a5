#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/device/bitmap.h"
#include "engine/render/draw_record.h"
#include "engine/render/drawable.h"

namespace engine {

class Camera;
class RenderTexture;

/// A camera of the screen, ready to draw.
struct ShownCamera {
  Ref<Camera> camera;
  std::unique_ptr<DrawPass> pass;
  DrawRecord record;
};

/// The part of the screen's picture that stands still, drawn once into a texture of its own with its depth, so that
/// each picture after it copies it back and draws over it only what moves: the cameras before the first one in which
/// something moved lately, and of that one its clear, what is opaque and still, and what blends up to the first thing
/// that moves. Opaque things may be left out anywhere, since depth alone decides what hides them; blended ones only at
/// the end, since each blends over what came before it, unless nothing opaque that moves would cover it. The drawing
/// system owns it.
class Backdrop {
 public:
  /// What one holds: the screen's cameras before `camera` whole, and of that one, as many of each item's pieces,
  /// first ones first, as `held` says.
  struct Cut {
    std::size_t camera = 0;
    /// Whether it holds that camera's clear and the pieces that `held` gives, or none of that camera at all.
    bool entersCamera = false;
    std::vector<std::size_t> held;
  };

  /// How many pictures a thing must have stood still to go into one.
  static constexpr int StillPictures = 8;

  /// Notes what changed since the last picture. Call it for each picture drawn, before the others.
  void NoteChanges(std::span<const ShownCamera> shown, std::span<const DrawRecord> last);
  /// Where one would be cut for what these cameras draw now; none when it would hold nothing.
  std::optional<Cut> CutNow(std::span<const ShownCamera> shown) const;
  /// The cut for what these cameras draw now, when the kept texture still holds the picture that they would draw
  /// under what moves.
  std::optional<Cut> HeldFor(std::span<const ShownCamera> shown) const;

  /// How much of the picture it holds, to tell which of two cuts holds more: the cameras whole, then the pieces.
  static std::pair<std::size_t, std::size_t> Holds(const Cut& cut) {
    std::size_t pieces = 0;
    for (const std::size_t held : cut.held) pieces += held;
    return {cut.camera, cut.entersCamera ? pieces + 1 : 0};
  }

  /// Keeps the records of what it holds, once its texture is drawn.
  void Keep(const Cut& cut, std::span<const ShownCamera> shown);
  /// Lets what it holds go, but keeps its texture for the next one of the picture's size: one made and dropped on each
  /// still screen, several megabytes each, leaves the allocator holding more with every floor played.
  void Forget();
  /// Of the picture's size.
  RenderTexture& TextureOf(PixelSize size);
  bool IsKept() const { return kept.has_value(); }

 private:
  using PieceKey = std::uint64_t;
  static PieceKey KeyOf(std::size_t camera, const DrawRecord::Piece& piece);

  /// Whether the camera's view, or any of its pieces, changed within the last `StillPictures`.
  bool HasMoved(std::size_t camera, const ShownCamera& shown) const;
  bool HasMoved(PieceKey key) const;
  /// Whether an area may touch any of the others; one that is not known touches all.
  static bool Meets(const std::optional<Rect>& area, std::span<const std::optional<Rect>> others);
  std::vector<std::size_t> HeldOf(std::size_t camera, const ShownCamera& shown) const;

  struct Kept {
    Cut cut;
    std::vector<DrawRecord> records;
    /// Of the camera that it enters, the pieces that it holds, by key, with their place in its record.
    std::unordered_map<PieceKey, std::size_t> heldPieces;
    /// Of those, the ones that blend, in order.
    std::vector<PieceKey> heldBlended;
  };

  std::int64_t picture = 0;
  /// The picture in which each piece, and each camera's view, last changed.
  std::unordered_map<PieceKey, std::int64_t> lastChanges;
  std::vector<std::int64_t> lastViewChanges;
  std::optional<Kept> kept;
  std::unique_ptr<RenderTexture> texture;
};

}  // namespace engine
