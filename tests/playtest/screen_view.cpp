/*
 * Answers what shows on the screen by walking the live node tree afresh at each call; nothing is
 * kept between calls, so an answer holds only until the tree changes. FindVisible matches a name
 * against the ends of node paths and keeps the nodes that pass IsVisible, and the text lookups
 * build on it. Press points stay in screen pixels, ready for a tap, while areas are turned into
 * layout units for a reader. The event system decides what is covered, so a control can be visible
 * here and still have no reachable point.
 */
#include "playtest/screen_view.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/selectable.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float LayoutWidth = 720;

// The width alone sets the scale, for heights too: a screen of 1440 x 3200 pixels has 2 pixels to
// a unit and is therefore 1600 units high, not 1280.
float PixelsPerUnit() { return static_cast<float>(Screen::Width()) / LayoutWidth; }

// A node without a rectangle counts as soon as it is active; nothing here asks whether the camera
// sees it.
bool IsVisible(const Node& node) {
  return node.IsActiveInHierarchy() && (!node.GetRect() || EventSystem::VisibleRect(node));
}

template <class Test>
std::vector<Ref<Node>> VisibleNodes(Node& root, Test test) {
  std::vector<Ref<Node>> found;
  root.Walk(Inactive::Skip, [&](Node& node) {
    if (test(node) && IsVisible(node)) found.emplace_back(node);
  });
  return found;
}

std::vector<Ref<Text>> TextsBelow(Node& root) {
  auto texts = root.GetComponentsInChildren<Text>();
  std::erase_if(texts, [](const Ref<Text>& text) { return !text->IsEnabled() || !IsVisible(text->GetNode()); });
  return texts;
}

/// Leaves out the containers and canvases, which every path starts with.
/// From pixels from the lower left to the layout's units from the top left, with its corner at the top left.
Rect ScreenToLayout(const Rect& rect) {
  // The layout measures down to the upper edge, so the flip starts from Max().y. On a 1440 x 2560
  // screen, a rectangle at y 200 with height 100 gets the top (2560 - 300) / 2 = 1130 and the
  // height 50.
  const Vector2 corner = Vector2{rect.x, static_cast<float>(Screen::Height()) - rect.Max().y} / PixelsPerUnit();
  return {corner.x, corner.y, rect.width / PixelsPerUnit(), rect.height / PixelsPerUnit()};
}

// Projects each vertex as the joints pose it now and grows a box round the points. There is none
// without a model or a main camera, or if no vertex lies in front of the camera.
std::optional<Rect> ModelScreenArea(const ModelRenderer& renderer) {
  const auto camera = Camera::Main();
  if (!renderer.GetModel() || !camera) return std::nullopt;
  const Matrix& toWorld = renderer.GetNode().LocalToWorld();
  const std::vector<Matrix>& joints = renderer.JointMatrices();
  std::optional<Rect> area;
  for (const Model::Section& section : renderer.GetModel()->sections) {
    if (section.surface == Surface::Shadow) continue;
    for (const MeshVertex& vertex : section.fine->Vertices()) {
      const Vector3 world = toWorld.TransformPoint(joints.at(vertex.joint).TransformPoint(vertex.position));
      const Vector3 seen = camera->WorldToScreenPoint(world);
      if (seen.z <= 0) continue;
      const Rect point{seen.x, seen.y, 0, 0};
      // The first point starts the area; growing it from an empty rectangle at the origin would
      // pull the screen's corner in.
      area = area ? area->Union(point) : point;
    }
  }
  return area;
}

std::string ShortPath(const Node& node) {
  const std::string path = node.Path();
  constexpr std::string_view Canvas = "Canvas/";
  // Everything up to the first "Canvas/" goes: "Root/Canvas/Footer/Home" becomes "Footer/Home". A
  // path without it stays whole.
  const auto canvas = path.find(Canvas);
  return canvas == path.npos ? path : path.substr(canvas + Canvas.size());
}

}  // namespace

Vector2 LayoutToScreen(Vector2 point) {
  return {point.x * PixelsPerUnit(), static_cast<float>(Screen::Height()) - point.y * PixelsPerUnit()};
}

std::vector<Ref<Node>> FindVisible(std::string_view name) {
  return VisibleNodes(World::Get().Root(), [name](const Node& node) { return node.PathEndsWith(name); });
}

bool Exists(std::string_view name) {
  bool found = false;
  World::Get().Root().Walk(Inactive::Include, [&](const Node& node) { found = found || node.PathEndsWith(name); });
  return found;
}

std::optional<Vector2> ReachablePoint(const Node& node) {
  // A control that is still fading in would not take the press.
  const auto rect = EventSystem::VisibleRect(node);
  if (!rect || !EventSystem::IsShown(node)) return std::nullopt;
  // Several points, so that a node covered only in its middle still gets one. For a visible part
  // at (100, 200) of 200 x 50 they are (200, 225), then (200, 205), (200, 245), (120, 225) and
  // (280, 225).
  for (const Vector2 share : {Vector2{0.5f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}, {0.1f, 0.5f}, {0.9f, 0.5f}}) {
    const Vector2 point = rect->Min() + rect->Size() * share;
    const auto pressed = EventSystem::PressTargetAt(point);
    const auto hit = EventSystem::HitTest(point);
    // Either the node holds what is hit, as a panel holds its picture, or it lies inside the
    // control that would take the press, as a label does in a button.
    if ((hit && hit->IsWithin(node)) || (pressed && node.IsWithin(*pressed))) return point;
  }
  return std::nullopt;
}

std::optional<Vector2> ReachablePoint(std::string_view name) {
  const std::vector<Ref<Node>> nodes = FindVisible(name);
  // A node without a Selectable is not grey, so it belongs to the first pass.
  const auto isGrey = [](const Ref<Node>& node) {
    const auto control = node->GetComponent<Selectable>();
    return control && !control->IsInteractable();
  };
  // A grey control still takes presses, but a player would go for one that answers.
  for (const bool takesGrey : {false, true}) {
    for (const auto& node : nodes) {
      if (isGrey(node) != takesGrey) continue;
      if (const auto point = ReachablePoint(*node)) return point;
    }
  }
  return std::nullopt;
}

std::vector<Vector2> ReachableControls() {
  std::vector<Vector2> points;
  for (const auto& control : VisibleNodes(World::Get().Root(), EventSystem::TakesPresses)) {
    if (const auto point = ReachablePoint(*control)) points.push_back(*point);
  }
  return points;
}

bool HasReachableControl() {
  bool found = false;
  World::Get().Root().Walk(Inactive::Skip, [&found](Node& node) {
    // Once one is found, the rest of the walk skips the costly tests.
    found = found || (EventSystem::TakesPresses(node) && IsVisible(node) && ReachablePoint(node));
  });
  return found;
}

std::string VisibleText(std::string_view name) {
  std::string lines;
  for (const std::string& text : VisibleTexts(name)) lines += text + '\n';
  return lines;
}

std::vector<std::string> VisibleTexts(std::string_view name) {
  std::vector<std::string> texts;
  for (const auto& node : FindVisible(name)) {
    // If one matching node lies below another, its texts come once for each of them.
    for (const auto& text : TextsBelow(*node)) texts.push_back(text->ShownText());
  }
  return texts;
}

std::string Glimpse() {
  constexpr std::size_t LongestGlimpse = 600;
  std::string seen;
  for (const auto& text : TextsBelow(World::Get().Root())) {
    const std::string read = text->ShownText();
    const std::string_view shown = Trim(read);
    if (shown.empty()) continue;
    if (!seen.empty()) seen += " | ";
    seen += ReplaceAll(shown, "\n", " ");
    // The limit is in bytes. If a two-byte character fills bytes 599 and 600, byte 600 is a
    // continuation byte, so the cut moves back to 599 and drops the character whole.
    if (seen.size() > LongestGlimpse) {
      // Cut between characters, not inside one.
      std::size_t end = LongestGlimpse;
      while (end > 0 && (static_cast<unsigned char>(seen[end]) & 0xC0) == 0x80) --end;
      return '"' + seen.substr(0, end) + "...\"";
    }
  }
  return seen.empty() ? "no text" : '"' + seen + '"';
}

std::vector<std::string> OverflowingTexts() {
  std::vector<std::string> found;
  for (const auto& text : TextsBelow(World::Get().Root())) {
    if (text->Overflows()) found.push_back(fmt::format("{} \"{}\"", ShortPath(text->GetNode()), text->GetText()));
  }
  return found;
}

std::string DescribeScreen() {
  const auto isShown = [](const Node& node) {
    const auto graphic = node.GetComponent<Graphic>();
    return (graphic && graphic->IsEnabled()) || EventSystem::TakesPresses(node);
  };
  std::string lines;
  for (const auto& node : VisibleNodes(World::Get().Root(), isShown)) {
    lines += ShortPath(*node) + ' ' + DescribeArea(ScreenToLayout(EventSystem::VisibleRect(*node).value_or(Rect())));
    // Line breaks are written out as \n, since Script::Tree splits the description into one entry
    // a line.
    if (const auto text = node->GetComponent<Text>()) lines += " \"" + ReplaceAll(text->GetText(), "\n", "\\n") + '"';
    if (EventSystem::TakesPresses(*node)) lines += ReachablePoint(*node) ? " takes taps" : " covered";
    lines += '\n';
  }
  return lines;
}

std::optional<Rect> LayoutArea(const Node& node) {
  // ScreenRect and not VisibleRect, so that a part beyond the screen's edge still counts.
  if (const auto rect = EventSystem::ScreenRect(node)) return ScreenToLayout(*rect);
  const auto renderer = node.GetComponent<ModelRenderer>();
  const auto area = renderer ? ModelScreenArea(*renderer) : std::nullopt;
  return area ? std::optional(ScreenToLayout(*area)) : std::nullopt;
}

std::string DescribeArea(const Rect& area) {
  return fmt::format("[{:.0f} {:.0f} {:.0f}x{:.0f}]", area.x, area.y, area.width, area.height);
}

}  // namespace playtest
