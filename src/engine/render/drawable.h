#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/render/draw_record.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Drawable;

/// The runs of a camera's pass, in order. The first two are drawn nearest first, the others farthest first.
enum class DrawQueue { Opaque, Scenery, Ground, Transparent, Interface };

struct DrawOrder {
  DrawQueue queue = DrawQueue::Transparent;
  /// Within a queue, a higher one is drawn later, whatever the distance.
  int sortingOrder = 0;
  float distance = 0;
  /// Whether it draws through the `UnlitBatch`.
  bool isBatched = false;
};

/// One camera's turn at drawing.
class DrawPass {
 public:
  explicit DrawPass(const Camera& camera);

  /// Asks for `Draw(pass, part)` to be called at that place in the order. Equals keep the order of adding.
  void Add(Drawable& drawable, DrawOrder order, int part = 0);
  /// Sorts what was added, and writes down all that it would draw: a piece for each part added, over the area that
  /// its drawable gives.
  void Record(DrawRecord& record);
  /// Sorts and draws what was added; with an area, only what may draw there.
  void Run(const std::optional<Rect>& area = std::nullopt);
  /// Of each item, in order, only its first pieces, as many as `held` says, or only the rest of them.
  enum class Share { Held, Rest };
  void Run(const std::optional<Rect>& area, std::span<const std::size_t> held, Share share);

  /// After `Record`, the items in their order: each one's first piece in the record, its queue and whether it can draw
  /// some of its pieces without the others.
  struct RecordedItem {
    std::size_t firstPiece, pieceCount;
    DrawQueue queue;
    bool drawsInPieces;
  };
  std::span<const RecordedItem> RecordedItems() const { return recorded; }

  float DistanceTo(Vector3 point) const { return Dot(point - eye, forward); }
  /// False only when no part of the sphere can be in the picture.
  bool MaySee(Vector3 center, float radius) const;
  /// How many pixels one unit covers at that point.
  float PixelsPerUnit(Vector3 point) const;

  /// As the camera's, without asking it each time.
  Vector2 HalfExtentAt(float distance) const;
  /// What a box of the world may cover on the target, in pixels from its lower left corner; the whole target when
  /// part of it lies behind the camera.
  Rect AreaOf(Vector3 min, Vector3 max) const;
  /// What the shape with these corners may cover, as for a box.
  Rect AreaOfCorners(std::span<const Vector3> corners) const;
  Rect AreaOfSphere(Vector3 center, float radius) const {
    return AreaOf(center - Vector3::One * radius, center + Vector3::One * radius);
  }
  Rect WholeTarget() const { return Rect::Between({}, targetSize); }

  const Camera& camera;
  const Matrix viewProjection;
  /// In pixels.
  const Vector2 targetSize;
  const Vector3 eye, right, up, forward;

 private:
  struct Item {
    Drawable* drawable;
    DrawOrder order;
    int part;
  };

  void Sort();

  std::vector<Item> items;
  /// Of each item once recorded, in their order.
  std::vector<std::optional<Rect>> areas;
  std::vector<RecordedItem> recorded;
  bool isSorted = false;
  const float aspect;
  /// The half height at one unit ahead, or at any distance for an orthographic camera.
  const float halfHeight;
};

/// A component that draws while it is enabled. An override of `WhenEnabled` or `WhenDisabled` calls this class's too.
class Drawable : public Component {
 public:
  /// Adds to the pass whatever that camera should show, which may be nothing. The scene must not change meanwhile.
  virtual void Enqueue(DrawPass& pass) = 0;
  virtual void Draw(const DrawPass& pass, int part) = 0;
  /// Writes down all that `Draw` would take from the scene for that part, after `Enqueue` and before `Draw`, or answers
  /// false when it cannot tell, in which case its camera draws again in every frame.
  virtual bool Describe(const DrawPass& pass, int part, DrawRecord& record) const;
  /// Where on the pass's target that part may draw, in pixels from its lower left corner, after `Enqueue`; none when it
  /// cannot tell, and then a change in it draws the whole picture again.
  virtual std::optional<Rect> AreaOf(const DrawPass& pass, int part) const;
  /// Whether `DrawPieces` can draw some of a part's pieces without the others.
  virtual bool DrawsInPieces() const { return false; }
  /// Draws those in [begin, end) of the pieces that `Describe` writes down for that part after the one that it
  /// starts with, as they look among the rest.
  virtual void DrawPieces(const DrawPass& pass, int part, std::size_t begin, std::size_t end);

  /// The enabled ones, oldest first.
  static const std::vector<Ref<Drawable>>& All();

 protected:
  void WhenEnabled() override;
  void WhenDisabled() override;
};

}  // namespace engine
