/*
 * Turns a sheet's listed graphics into one vertex and index buffer and draws it in batches. Add
 * collects items with stamps of their mesh and pose; Paint compares them with the list it last
 * built, rebuilds only on a difference, draws and empties the list. Rebuild projects the corners
 * on the processor and gathers shapes of one kind into batches without changing what covers what.
 * Describe writes the same items into a record instead of drawing them, and leaves the list as it
 * is.
 */
#include "engine/ui/drawing/canvas_painter.h"

#include "engine/core/per_boot.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr const char* VertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 greynessAndEdge;
out vec2 uv;
flat out vec4 color;
flat out vec2 effect;
void main() {
  gl_Position = position;
  uv = texturePoint;
  color = vertexColor;
  effect = greynessAndEdge;
})";

std::string FragmentShader(std::string_view paint) {
  return R"(
uniform sampler2D picture;
in vec2 uv;
flat in vec4 color;
flat in vec2 effect;
out vec4 result;
void main() {)" +
         std::string(paint) + R"(
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), effect.x);
})";
}

struct Programs {
  // The bias keeps the full-size picture in use down to half its size.
  gl::Program picture{VertexShader, FragmentShader("result = texture(picture, uv, -0.5) * color;")};
  // Plain colour: reading a texture costs a software driver as much again as the rest.
  gl::Program solid{VertexShader, FragmentShader("result = color;")};
  // The edge is softened over one pixel of the screen: where the field equals the edge the cover
  // is 0.5, and half a pixel to either side it is 0 or 1. The floor of 0.001 avoids dividing by
  // zero where the field is flat.
  gl::Program text{VertexShader, FragmentShader(R"(
  float field = texture(picture, uv).r;
  float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
  result = color * clamp((field - effect.y) / perPixel + 0.5, 0.0, 1.0);)")};
};

PerBoot<Programs> programs;

/// Takes the points of one node's plane to clip space.
class PlaneProjection {
 public:
  PlaneProjection(const Matrix& toWorld, const InheritedLook& look, const CanvasView& view) : screenSize(view.size) {
    const auto& m = view.viewProjection.m;
    const auto project = [&m](Vector3 v, float w, int row) {
      return m[row] * v.x + m[row + 4] * v.y + m[row + 8] * v.z + m[row + 12] * w;
    };
    for (int row = 0; row < 4; ++row) {
      // A screen canvas is flattened, so that a turning card never leaves the camera's range.
      if (row == 2 && !view.isInWorld) continue;
      // A point of the plane has no depth of its own, so two columns and the translation suffice.
      // The columns are directions and take w 0; the translation takes w 1 and the shift.
      rows[row] = {project(toWorld.Column(0) * look.scale, 0, row), project(toWorld.Column(1) * look.scale, 0, row),
                   project(toWorld.Translation() * look.scale + look.shift, 1, row)};
    }
  }

  std::array<float, 4> operator()(Vector2 point) const {
    const Vector3 p{point.x, point.y, 1};
    return {Dot(rows[0], p), Dot(rows[1], p), Dot(rows[2], p), Dot(rows[3], p)};
  }

  /// The whole screen for a box that reaches behind the camera.
  Rect ScreenBounds(Vector2 min, Vector2 max) const {
    std::optional<Rect> bounds;
    // With every w above 0 the four corners bound the whole box; x / w = 0 on a screen 1000 wide
    // gives pixel 500.
    for (const Vector2 corner : {min, max, Vector2{min.x, max.y}, Vector2{max.x, min.y}}) {
      const auto [x, y, z, w] = (*this)(corner);
      if (w <= 0) return Rect::Between({}, screenSize);
      const Rect pixel{(x / w + 1) / 2 * screenSize.x, (y / w + 1) / 2 * screenSize.y};
      bounds = bounds ? bounds->Union(pixel) : pixel;
    }
    return *bounds;
  }

 private:
  std::array<Vector3, 4> rows;
  Vector2 screenSize;
};

}  // namespace

CanvasPainter::CanvasPainter()
    : geometry(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                                {2, GL_FLOAT, offsetof(Vertex, uv)},
                                {4, GL_FLOAT, offsetof(Vertex, color)},
                                {2, GL_FLOAT, offsetof(Vertex, greyness)}}) {}

void CanvasPainter::Add(Graphic& graphic, const InheritedLook& look) {
  if (graphic.Alpha() * look.alpha <= 0 || (look.clip && look.clip->IsEmpty())) return;
  items.push_back({graphic, graphic.Shapes().Stamp(), graphic.GetNode().PoseStamp(), graphic.GetColor(), look});
  items.back().color = items.back().color * graphic.Tint();
}

void CanvasPainter::Paint(const CanvasView& view, std::size_t begin, std::size_t end) {
  end = std::min(end, items.size());
  // A part of the list starts or ends at the split; all of it needs none.
  const bool isWhole = begin == 0 && end == items.size();
  // Only one split is kept, so a part must start at 0 or reach the end. With 10 items, [0, 4) and
  // [4, 10) both split at 4, and the second can draw what the first built.
  const std::size_t split = isWhole ? builtSplit : (begin == 0 ? end : begin);
  if (items != builtItems || view != builtView || split != builtSplit || !geometry.IsUploaded()) {
    std::swap(items, builtItems);
    builtView = view;
    builtSplit = std::min(split, builtItems.size());
    Rebuild();
  }
  items.clear();
  if (begin >= end) return;
  DrawBatches(begin == 0 ? 0 : splitBatch, end == builtItems.size() ? batches.size() : splitBatch);
}

void CanvasPainter::Describe(const CanvasView& view, DrawRecord& record) const {
  record.Add(view.viewProjection);
  record.Add(view.size);
  record.Add(view.isInWorld);
  // A piece for each graphic, so that a change in one draws again only where it was and is.
  for (const Item& item : items) {
    record.StartSubPiece(static_cast<std::uint32_t>(item.graphic->GetNode().InstanceId()), AreaOf(item, view));
    record.Add(item.graphic->GetNode().InstanceId());
    record.Add(item.meshStamp);
    record.Add(item.poseStamp);
    record.Add(item.color);
    record.Add(item.look.alpha);
    record.Add(item.look.greyness);
    record.Add(item.look.scale);
    record.Add(item.look.shift);
    // Whether there is a clip is written on its own, since a missing one is written as a default
    // Rect below.
    record.Add(item.look.clip.has_value());
    record.Add(item.look.clip.value_or(Rect{}));
    record.Add(item.graphic->Shapes().Runs().size());
    // A picture drawn by a camera changes without its graphic.
    for (const GraphicMesh::Run& run : item.graphic->Shapes().Runs()) record.Add(run.texture.get());
  }
}

// The union of what AddItem would draw of the item, by the same tests; a default Rect when all of
// it is cut away.
Rect CanvasPainter::AreaOf(const Item& item, const CanvasView& view) {
  const PlaneProjection project(item.graphic->GetNode().LocalToWorld(), item.look, view);
  const Rect screen = Rect::Between({}, view.size);
  std::optional<Rect> covered;
  for (const GraphicMesh::Run& run : item.graphic->Shapes().Runs()) {
    const Rect area = project.ScreenBounds(run.min, run.max).Intersection(item.look.clip.value_or(screen));
    if (run.count == 0 || area.IsEmpty()) continue;
    covered = covered ? covered->Union(area) : area;
  }
  return covered.value_or(Rect{});
}

void CanvasPainter::Rebuild() {
  batches.clear();
  vertices.clear();
  indices.clear();
  openBatch = 0;
  for (std::size_t i = 0; i < builtItems.size(); ++i) {
    // Items from the split on open new batches, so either part can be drawn as a range of whole
    // batches.
    if (i == builtSplit) openBatch = batches.size();
    AddItem(builtItems[i]);
  }
  splitBatch = builtSplit < builtItems.size() ? openBatch : batches.size();
  // Vertices stay in item order; the indices are put together by batch, so that each batch is one
  // unbroken range to draw.
  for (const Batch& batch : batches) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
  geometry.Upload(vertices, indices);
}

void CanvasPainter::AddItem(const Item& item) {
  const PlaneProjection project(item.graphic->GetNode().LocalToWorld(), item.look, builtView);
  const Rect screen = Rect::Between({}, builtView.size);
  const GraphicMesh& mesh = item.graphic->Shapes();
  for (const GraphicMesh::Run& run : mesh.Runs()) {
    const Rect area = project.ScreenBounds(run.min, run.max).Intersection(item.look.clip.value_or(screen));
    if (run.count == 0 || area.IsEmpty()) continue;

    Batch& batch = BatchFor(run, item.look.clip, area);
    for (const GraphicMesh::Quad& quad : mesh.QuadsOf(run)) {
      // Blending is premultiplied, so the colour carries the alpha: 0.5 of the item with 0.5 of
      // the look gives 0.25. A glow writes alpha 0 and so adds its light without dimming what lies
      // behind.
      const float alpha = Clamp01(item.color.a * item.look.alpha * (quad.ownColor ? quad.ownColor->a : 1));
      const Color color =
          (quad.ownColor.value_or(item.color) * alpha).WithAlpha(run.paint == GraphicMesh::Paint::Glow ? 0 : alpha);
      const auto first = static_cast<std::uint32_t>(vertices.size());
      for (const GraphicMesh::Corner& corner : quad.corners) {
        vertices.push_back({project(corner.position), corner.uv, color, item.look.greyness, quad.edge});
      }
      // The corners must run round the quad: with first = 8 the triangles are 8, 9, 10 and 8, 10,
      // 11.
      batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
}

bool CanvasPainter::Batch::Covers(const Rect& area) const {
  const auto overlaps = [&area](const Rect& covered) { return covered.Overlaps(area); };
  return overlaps(bounds) && std::any_of(areas.rbegin(), areas.rend(), overlaps);
}

// A shape joins the first batch of its kind after which nothing that was added before it touches it.
CanvasPainter::Batch& CanvasPainter::BatchFor(const GraphicMesh::Run& run, const std::optional<Rect>& clip,
                                              const Rect& area) {
  const bool isText = run.paint == GraphicMesh::Paint::Glyph;
  const auto isAlike = [&](const Batch& b) { return b.isText == isText && b.texture == run.texture && b.clip == clip; };
  // Those after the split never join one before it.
  const auto firstOpen = batches.begin() + static_cast<std::ptrdiff_t>(openBatch);
  auto batch = std::find_if(firstOpen, batches.end(), isAlike);
  // Going back from the newest batch, the first one that touches the area is the earliest that may
  // take the shape, or it would be drawn beneath. The search starts again there, so a picture
  // lying over a text joins a picture batch after that text, or opens a new one.
  for (auto later = batches.end(); later != batch && --later != batch;) {
    if (!later->Covers(area)) continue;
    batch = std::find_if(later, batches.end(), isAlike);
    break;
  }
  if (batch == batches.end()) return batches.emplace_back(Batch{isText, run.texture, clip, area, {area}});
  batch->bounds = batch->bounds.Union(area);
  batch->areas.push_back(area);
  return *batch;
}

void CanvasPainter::DrawBatches(std::size_t begin, std::size_t end) {
  gl::SetState(gl::Blend::Premultiplied, builtView.isInWorld ? gl::Depth::Test : gl::Depth::Off);
  std::size_t first = 0;
  // Batches share one index buffer, so the counts of those before the part give where it starts.
  for (std::size_t i = 0; i < begin; ++i) first += batches[i].indices.size();
  for (std::size_t i = begin; i < end; ++i) {
    const Batch& batch = batches[i];
    if (batch.isText) {
      programs->text.Use();
      GlyphAtlas::Bind();
    } else if (batch.texture) {
      programs->picture.Use();
      batch.texture->Bind();
    } else {
      programs->solid.Use();
    }
    gl::SetClip(batch.clip);
    geometry.Draw(first, batch.indices.size());
    first += batch.indices.size();
  }
  gl::SetClip(std::nullopt);
}

}  // namespace engine
