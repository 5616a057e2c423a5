#pragma once

#include <optional>

#include "engine/render/draw_record.h"
#include "engine/render/gl.h"
#include "engine/ui/drawing/graphic_mesh.h"
#include "engine/ui/graphic.h"

namespace engine {

/// What the groups, masks and controls above a graphic do to its picture.
struct InheritedLook {
  float alpha = 1;
  float greyness = 0;
  /// A pressed control shrinks what is below it: a world point is drawn at `point * scale + shift`.
  float scale = 1;
  Vector3 shift;
  /// In screen pixels.
  std::optional<Rect> clip;

  bool operator==(const InheritedLook&) const = default;
};

struct CanvasView {
  Matrix viewProjection;
  /// In pixels.
  Vector2 size;
  /// Whether nearer things of the scene hide it.
  bool isInWorld = false;

  bool operator==(const CanvasView&) const = default;
};

/// Draws a list of graphics in few calls, and keeps their vertices for as long as nothing changes.
class CanvasPainter {
 public:
  CanvasPainter();

  /// The list is made anew for each picture, back to front.
  void Add(Graphic& graphic, const InheritedLook& look);
  void Discard() { items.clear(); }
  /// Draws the list and empties it.
  void Paint(const CanvasView& view) { Paint(view, 0, items.size()); }
  /// Draws only the graphics of the list in [begin, end), as they would look with the rest, and empties it.
  void Paint(const CanvasView& view, std::size_t begin, std::size_t end);
  /// Writes down all that `Paint` would draw of the list.
  void Describe(const CanvasView& view, DrawRecord& record) const;

 private:
  struct Item {
    Ref<Graphic> graphic;
    std::uint32_t meshStamp, poseStamp;
    Color color;
    InheritedLook look;

    bool operator==(const Item&) const = default;
  };

  struct Vertex {
    std::array<float, 4> position;
    Vector2 uv;
    /// Premultiplied.
    Color color;
    float greyness, edge;
  };

  /// One draw call.
  struct Batch {
    bool isText;
    std::shared_ptr<Texture> texture;
    std::optional<Rect> clip;
    /// What its shapes cover on the screen, together and each.
    Rect bounds;
    std::vector<Rect> areas;
    std::vector<std::uint32_t> indices;

    bool Covers(const Rect& area) const;
  };

  /// What the item's shapes cover on the screen.
  static Rect AreaOf(const Item& item, const CanvasView& view);
  void Rebuild();
  void AddItem(const Item& item);
  Batch& BatchFor(const GraphicMesh::Run& run, const std::optional<Rect>& clip, const Rect& area);
  void DrawBatches(std::size_t begin, std::size_t end);

  std::vector<Item> items, builtItems;
  CanvasView builtView;
  /// The graphics before it and those after it are never drawn in one batch, so that either can be drawn alone.
  std::size_t builtSplit = 0;
  /// The first batch of the graphics from the split on.
  std::size_t splitBatch = 0;
  /// While building, the first batch that a graphic may join.
  std::size_t openBatch = 0;
  std::vector<Batch> batches;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  gl::Geometry geometry;
};

}  // namespace engine
