#include "engine/ui/drawing/canvas_system.h"

#include <algorithm>
#include <limits>

#include "engine/core/frame_loop.h"
#include "engine/core/per_boot.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {
namespace {

PerBoot<CanvasSystem> canvasSystem;

/// The sibling indices that lead to a node.
std::vector<int> PlaceInTree(const Node& node) {
  std::vector<int> place = node.Parent() ? PlaceInTree(*node.Parent()) : std::vector<int>();
  place.push_back(node.SiblingIndex());
  return place;
}

}  // namespace

CanvasSystem& CanvasSystem::Get() { return *canvasSystem; }

CanvasSystem::CanvasSystem() {
  FrameLoop::Add(Phase::Layout, [this] { Update(); });
  Drawing::SetOverlay([this] { DrawOverlays(); }, [this](DrawRecord& record) { DescribeOverlays(record); });
}

void CanvasSystem::Add(Canvas& canvas) {
  canvases.emplace_back(canvas);
  NoteChange();
}

void CanvasSystem::Refresh() {
  const std::uint64_t stamp = World::Get().InterfaceStamp();
  if (collectedAt == stamp) return;
  const auto changes = World::Get().TakeInterfaceChanges();
  const bool isCollected = collectedAt.has_value();
  collectedAt = stamp;
  if (isCollected && changes && AppendAll(*changes)) return;
  ++collectionCount;

  std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
  std::vector<std::pair<std::vector<int>, Ref<Canvas>>> placed;
  for (const auto& canvas : canvases) {
    if (canvas->IsActiveAndEnabled() && canvas == &canvas->RootCanvas()) {
      placed.emplace_back(PlaceInTree(canvas->GetNode()), canvas);
    } else {
      canvas->content.reset();
    }
  }
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  roots.clear();
  sheets.clear();
  for (const auto& entry : placed) {
    const Ref<Canvas>& root = roots.emplace_back(entry.second);
    if (!root->content) root->content = std::make_unique<CanvasContent>(*root);
    root->content->Collect();
    for (std::size_t index = 0; index < root->content->SheetCount(); ++index) sheets.push_back({root, index});
  }
  std::stable_sort(sheets.begin(), sheets.end(),
                   [](const RankedSheet& a, const RankedSheet& b) { return a.Get().sortOrder < b.Get().sortOrder; });
  for (int rank = 0; const RankedSheet& sheet : sheets) sheet.Get().rank = rank++;
}

bool CanvasSystem::AppendAll(std::vector<Ref<Node>> changes) {
  if (std::ranges::any_of(roots, [](const Ref<Canvas>& root) { return !root || !root->content; })) return false;
  // Whatever changed below a node that was added is there already, as it is now.
  std::vector<const Node*> added;
  for (const Ref<Node>& node : changes) {
    if (!node) return false;
    if (std::ranges::any_of(added, [&](const Node* above) { return node->IsWithin(*above); })) continue;
    bool isBelowARoot = false;
    for (const auto& root : roots) {
      if (root->content->Holds(*node)) return false;
    }
    for (const auto& root : roots) {
      const auto addition = root->content->Append(*node);
      if (addition == CanvasContent::Addition::Unable) return false;
      isBelowARoot = addition == CanvasContent::Addition::Added;
      if (isBelowARoot) break;
    }
    if (isBelowARoot) {
      added.push_back(node.Get());
    } else if (node->GetComponentInChildren<Canvas>(Inactive::Include)) {
      // Elsewhere, only a new canvas would change what is seen.
      return false;
    }
  }
  return true;
}

bool CanvasSystem::MatchesAFreshCollection() {
  Refresh();
  return std::ranges::all_of(roots, [](const Ref<Canvas>& root) {
    CanvasContent fresh(*root);
    fresh.Collect();
    return root->content->Matches(fresh);
  });
}

std::vector<CanvasSystem::RankedSheet> CanvasSystem::ScreenSheets() {
  Refresh();
  std::vector<RankedSheet> seen = sheets;
  std::erase_if(seen, [](const RankedSheet& sheet) {
    const Ref<Camera>& camera = sheet.root->GetCamera();
    return sheet.root->GetMode() == Canvas::Mode::World ||
           (camera && (!camera->IsActiveAndEnabled() || camera->targetTexture));
  });
  const auto depthOf = [](const RankedSheet& sheet) {
    return sheet.root->GetCamera() ? sheet.root->GetCamera()->depth : std::numeric_limits<float>::max();
  };
  std::stable_sort(seen.begin(), seen.end(), [&](const auto& a, const auto& b) { return depthOf(a) < depthOf(b); });
  return seen;
}

void CanvasSystem::Update() {
  Refresh();
  for (const auto& root : roots) {
    root->FitAsRoot();
    for (int pass = 0; pass < LayoutController::MaxPasses && root->content->UpdateLayouts(); ++pass) {
    }
    root->content->UpdateControls(Time::Delta());
  }
}

namespace {

CanvasView OverlayView() {
  const Vector2 size = Screen::Size().AsVector();
  return {Matrix::Compose({-1, -1, 0}, Quaternion::Identity, {2 / size.x, 2 / size.y, 0}), size};
}

bool IsOverlay(const CanvasSystem::RankedSheet& sheet) {
  return sheet.root->GetMode() == Canvas::Mode::Screen && !sheet.root->GetCamera();
}

}  // namespace

void CanvasSystem::DrawOverlays() {
  Refresh();
  const CanvasView view = OverlayView();
  for (const RankedSheet& sheet : sheets) {
    if (IsOverlay(sheet)) sheet.root->content->Paint(sheet.Get(), view);
  }
}

void CanvasSystem::DescribeOverlays(DrawRecord& record) {
  Refresh();
  const CanvasView view = OverlayView();
  for (const RankedSheet& sheet : sheets) {
    if (!IsOverlay(sheet)) continue;
    record.Add(sheet.root->GetNode().InstanceId());
    record.Add(sheet.index);
    sheet.root->content->Describe(sheet.Get(), view, record);
  }
}

}  // namespace engine
