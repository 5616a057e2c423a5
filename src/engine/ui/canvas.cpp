/*
 * Fits a root canvas to its view, converts between screen pixels and interface space, and hands
 * painted content to the render passes. Conversions and scale go through the outermost canvas,
 * found by climbing the parents, so a nested one gives the same answers as its root. In a pass,
 * Enqueue refreshes the canvas system and adds one part per content sheet; Draw, DrawPieces and
 * Describe take that part number as an index into the same sheets and rely on content being there.
 * Changes of sorting are reported to the canvas system.
 */
#include "engine/ui/canvas.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/ui/drawing/canvas_system.h"
#include "engine/ui/event_system.h"

namespace engine {

REGISTER_COMPONENT(Canvas)
REGISTER_COMPONENT(CanvasScaler)
REGISTER_COMPONENT(CanvasGroup)
REGISTER_COMPONENT(RectMask)

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// The rectangle has to exist before the fit at the end, because FitAsRoot gives up on a node
// without one.
void Canvas::WhenCreated() {
  GetNode().GetOrAddComponent<RectTransform>();
  CanvasSystem::Get().Add(*this);
  EventSystem::Start();
  FitToView();
}

void Canvas::WhenEnabled() {
  Drawable::WhenEnabled();
  FitToView();
}

Canvas& Canvas::RootCanvas() {
  const auto parent = GetNode().Parent();
  // The search starts at the parent, since starting at this node would find this canvas itself.
  // The recursion ends at a canvas with none above it.
  const auto outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
  return outer ? outer->RootCanvas() : *this;
}

void Canvas::SetCamera(Ref<Camera> value) {
  camera = value;
  FitToView();
}

void Canvas::SetSortOrder(int value) {
  sortOrder = value;
  CanvasSystem::Get().NoteChange();
}

void Canvas::SetOverrideSorting(bool value) {
  overrideSorting = value;
  CanvasSystem::Get().NoteChange();
}

Vector2 Canvas::ViewSize() const { return (camera ? camera->TargetSize() : Screen::Size()).AsVector(); }

Ref<Camera> Canvas::Viewer() const {
  if (camera) return camera;
  // A world canvas without its own camera falls back to the main one. For a screen canvas, none
  // means that world coordinates already are pixels.
  return mode == Mode::World ? Camera::Main() : nullptr;
}

float Canvas::ScaleFactor() { return RootCanvas().ScaleAsRoot(); }

float Canvas::ScaleAsRoot() const {
  const auto scaler = GetComponent<CanvasScaler>();
  return scaler && mode == Mode::Screen ? scaler->ScaleFor(ViewSize()) : 1;
}

void Canvas::FitToView() {
  if (&RootCanvas() == this) FitAsRoot();
}

void Canvas::FitAsRoot() {
  Node& self = GetNode();
  // One that sorts on its own is meant to be nested, and keeps its rectangle while it waits for a parent.
  if (mode == Mode::World || overrideSorting || !self.GetRect()) return;
  const Vector2 pixels = ViewSize();
  // A view of 1080 by 1920 with a scaler for 720 by 1280 has scale 1.5, so the rectangle becomes
  // 720 by 1280 units.
  const Vector2 size = pixels / ScaleAsRoot();
  GetRect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  GetRect().SetPivot({0.5f, 0.5f});
  GetRect().SetSizeDelta(size);

  // The midpoint of the clip planes caps the distance, so a short view range does not cut the
  // canvas away: planes at 0.1 and 5 bring the default 10 down to 2.55.
  const float distance = camera ? std::min(planeDistance, (camera->nearClip + camera->farClip) / 2) : 0;
  const float worldHeight = camera ? 2 * camera->HalfExtentAt(distance).y : pixels.y;
  const float inherited = self.Parent() ? self.Parent()->WorldScale().y : 1;
  self.SetPosition(camera ? camera->ViewportToWorldPoint({0.5f, 0.5f, distance}) : Vector3{pixels.x / 2, pixels.y / 2});
  self.SetRotation(camera ? camera->GetNode().Rotation() : Quaternion::Identity);
  // Dividing by the parent's scale cancels what the node inherits; a parent scaled to 0 leaves
  // nothing to divide by. Height alone is enough, as the size keeps the view's proportions. As an
  // overlay, 1920 pixels over 1280 units give 1.5.
  if (inherited != 0) self.SetLocalScale(Vector3::One * (worldHeight / size.y / inherited));
}

Rect Canvas::ScreenRectOf(const RectTransform& rect) {
  const Ref<Camera> viewer = RootCanvas().Viewer();
  std::optional<Rect> bounds;
  for (const Vector3 corner : rect.WorldCorners()) {
    const Vector3 pixel = viewer ? viewer->WorldToScreenPoint(corner) : corner;
    const Rect point{pixel.x, pixel.y};
    // Growing a box over the projected corners also covers a rotated rectangle.
    bounds = bounds ? bounds->Union(point) : point;
  }
  return *bounds;
}

std::optional<Vector2> Canvas::ScreenToLocal(const Node& node, Vector2 screenPoint) {
  const Ref<Camera> viewer = RootCanvas().Viewer();
  const auto along = [&](float distance) {
    const Vector3 point{screenPoint.x, screenPoint.y, distance};
    return viewer ? viewer->ScreenToWorldPoint(point) : point;
  };
  const Vector3 start = along(0);
  const Vector3 ray = along(planeDistance) - start;
  const Matrix& plane = node.LocalToWorld();
  const Vector3 offset = start - plane.Translation();
  // Solves for where the ray crosses the plane spanned by the node's x and y axes. The axes keep
  // their length, so the node's scale divides out: with axes of length 2, 10 world units along x
  // become 10 * 2 / 4 = 5. Zero means that the ray runs along the plane.
  const float facing = Dot(Cross(plane.Column(0), plane.Column(1)), ray);
  if (facing == 0) return std::nullopt;
  return Vector2{Dot(Cross(offset, plane.Column(1)), ray), Dot(Cross(plane.Column(0), offset), ray)} / facing;
}

void Canvas::Enqueue(DrawPass& pass) {
  CanvasSystem::Get().Refresh();
  // An overlay has no camera, which never equals the address of the pass's camera, so it is not
  // queued here.
  if (!content || !(mode == Mode::World ? pass.camera.Sees(GetNode().GetLayer()) : camera == &pass.camera)) return;
  for (std::size_t index = 0; index < content->SheetCount(); ++index) {
    const CanvasContent::Sheet& sheet = content->SheetAt(index);
    const DrawOrder inWorld{DrawQueue::Transparent, sheet.sortOrder, pass.DistanceTo(GetNode().Position())};
    pass.Add(*this, mode == Mode::World ? inWorld : DrawOrder{DrawQueue::Interface, sheet.rank},
             static_cast<int>(index));
  }
}

void Canvas::Draw(const DrawPass& pass, int part) {
  content->Paint(content->SheetAt(part), {pass.viewProjection, pass.targetSize, mode == Mode::World});
}

void Canvas::DrawPieces(const DrawPass& pass, int part, std::size_t begin, std::size_t end) {
  content->Paint(content->SheetAt(part), {pass.viewProjection, pass.targetSize, mode == Mode::World}, begin, end);
}

bool Canvas::Describe(const DrawPass& pass, int part, DrawRecord& record) const {
  content->Describe(content->SheetAt(part), {pass.viewProjection, pass.targetSize, mode == Mode::World}, record);
  return true;
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
  // A weighted geometric mean of both ratios. At twice the reference width and the same height,
  // match 0 gives 2, match 1 gives 1 and 0.5 gives about 1.41.
  return std::pow(screenSize.x / referenceResolution.x, 1 - match) *
         std::pow(screenSize.y / referenceResolution.y, match);
}

}  // namespace engine
