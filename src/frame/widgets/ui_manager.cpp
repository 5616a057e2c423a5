/*
 * Builds widgets from templates, spreads their parts over the three canvases of a container, and
 * later takes them all down again. `Place` records in `movedParts` what it moves away from a
 * widget's node, and `DestroyUIWidget` relies on that list to remove those parts too. Clearing a
 * whole container goes through the same function for each widget, so that each runs its own remove
 * step.
 */
#include "frame/widgets/ui_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/enum_names.h"
#include "engine/core/pending.h"
#include "engine/core/per_boot.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"

namespace frame {

REGISTER_COMPONENT(UIManager)

namespace {

constexpr float DragThresholdPixels = 15;
constexpr Vector2 PortraitReference{720, 1280};
constexpr Vector2 LandscapeReference{1706.6666f, 1280};

PerBoot<bool> scrollTest;

Ref<Canvas> FindCanvas(Node& root, std::string_view name) { return root.FindDescendant(name)->GetComponent<Canvas>(); }

}  // namespace

// Each root needs descendants with these three names, each carrying a canvas: the lookup is not
// checked.
Container::Container(Node& root)
    : root(root),
      staticCanvas(FindCanvas(root, "StaticCanvas")),
      dynamicCanvas(FindCanvas(root, "DynamicCanvas")),
      everyUpdateCanvas(FindCanvas(root, "EveryUpdateCanvas")) {}

Node& Container::StaticPanel() const { return staticCanvas->GetNode(); }
Node& Container::DynamicPanel() const { return dynamicCanvas->GetNode(); }
Node& Container::EveryUpdatePanel() const { return everyUpdateCanvas->GetNode(); }

bool UIManager::ScrollTest() { return *scrollTest; }
void UIManager::SetScrollTest(bool value) { *scrollTest = value; }

void UIManager::OnCreateSingleton() { EventSystem::SetDragThreshold(DragThresholdPixels); }

const Container& UIManager::ContainerOf(Container::ContainerType type) {
  const auto index = static_cast<std::size_t>(type);
  auto& container = containers.at(index);
  // Built on first use and then kept. The array must follow the order of `ContainerType`: `Popup`
  // is 2 and picks `popupContainer`.
  if (!container) container.emplace(*std::array{baseContainer, frontContainer, popupContainer, debugContainer}[index]);
  return *container;
}

Node& UIManager::Instantiate(std::string_view path) {
  Node& node = *Assets::Get<Template>(path)->Instantiate();
  node.SetActive(true);
  return node;
}

void UIManager::Place(UIWidget& widget, const Container& container, int siblingIndex) {
  using enum UIOptionCanvas::SelectCanvasType;
  widget.CreateAction();
  Node& node = widget.GetNode();
  node.SetParent(container.DynamicPanel(), Keep::Local);
  // Must come before the parts are moved: they are still below the node here, and so get the layer
  // as well.
  node.SetLayerWithChildren(container.Root().GetLayer());
  for (const auto& part : node.GetComponentsInChildren<UIOptionCanvas>(Inactive::Include)) {
    if (part->CanvasType() == Dynamic) continue;
    part->GetNode().SetParent(part->CanvasType() == Static ? container.StaticPanel() : container.EveryUpdatePanel(),
                              Keep::Local);
    // Once moved, the part no longer goes down with the widget's node, so it has to be remembered
    // for destruction.
    widget.movedParts.emplace_back(part->GetNode());
  }
  siblingIndex == OnTop ? node.SetAsLastSibling() : node.SetSiblingIndex(siblingIndex);
  widget.AddAction();
}

// A null view returns at once, without running `destroyedCallback`. Otherwise the closure must be
// in place before `RemoveAction`, whose end runs it.
void UIManager::DestroyUIWidget(Ref<UIWidget> view, bool immediate, Action<> destroyedCallback) {
  if (!view) return;
  view->OnRemovedCallback = [view, immediate, destroyedCallback] {
    if (view) {
      // A copy, because the widget's own node comes first in the list, and destroying it
      // immediately takes the widget and its `movedParts` along.
      std::vector<Ref<Node>> nodes = view->movedParts;
      nodes.insert(nodes.begin(), view->GetNode());
      for (const auto& node : nodes) {
        if (node) immediate ? node->DestroyImmediate() : node->Destroy();
      }
    }
    destroyedCallback();
  };
  view->RemoveAction();
}

void UIManager::DestroyWidgetsBelow(Node& root) {
  for (const auto& widget : root.GetComponentsInChildren<UIWidget>(Inactive::Include)) DestroyUIWidget(widget);
}

void UIManager::Reset() {
  for (const auto& root : ResettableRoots()) DestroyWidgetsBelow(*root);
}

// Clears one root after another: the next starts to close only when the widgets of the last are
// gone.
Routine UIManager::DestroyContainerChildren() {
  for (const auto& root : ResettableRoots()) co_await DestroyContainerChildren(root);
}

// All closings are started before the first is awaited, so they run side by side and the wait is
// about as long as the slowest. The container is taken by value because the routine goes on after
// the call that started it.
Routine UIManager::DestroyContainerChildren(Ref<Node> container) {
  std::vector<std::pair<Ref<UIWidget>, Pending<>>> closing;
  for (const auto& widget : container->GetComponentsInChildren<UIWidget>(Inactive::Include)) {
    DestroyUIWidget(widget, false, closing.emplace_back(widget, Pending<>()).second);
  }
  // A nested widget may go with its owner before its own closing has ended.
  for (const auto& entry : closing) co_await Until([&entry] { return !entry.first || entry.second.IsFilled(); });
}

void UIManager::SetCacheObject(Node& node) {
  node.SetParent(cacheNode, Keep::Local);
  node.SetActive(false);
}

Vector3 UIManager::WorldToUIPosition(Vector3 world) {
  const Ref<Camera> mainCamera = Camera::Main();
  if (!mainCamera) return Vector3::Zero;
  const Node& panel = BaseContainer().DynamicPanel();
  // The point goes from the world to the screen through the main camera, then to the panel's local
  // plane, and `TransformPoint` turns it back into a world position, not an anchored one.
  const auto local = BaseContainer().DynamicCanvas()->ScreenToLocal(panel, mainCamera->WorldToScreenPoint(world).XY());
  return local ? panel.TransformPoint({local->x, local->y}) : Vector3::Zero;
}

// Judged by `uiCamera`, whereas `WorldToUIPosition` looks through the main camera. Points on the
// edge count as inside.
bool UIManager::IsInViewPortRange(Vector3 world) const {
  const Vector3 point = uiCamera->WorldToViewportPoint(world);
  return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void UIManager::ChangeResolusion(int width, int height) {
  // A square screen counts as portrait. The loop covers the debug container too, and builds any
  // container not used so far.
  const bool isLandscape = height < width;
  for (const auto type : AllValuesOf<Container::ContainerType>()) {
    const Container& container = ContainerOf(type);
    for (const auto& canvas : {container.StaticCanvas(), container.DynamicCanvas(), container.EveryUpdateCanvas()}) {
      const auto scaler = canvas->GetComponent<CanvasScaler>();
      scaler->SetMatch(isLandscape ? 1 : 0);
      scaler->SetReferenceResolution(isLandscape ? LandscapeReference : PortraitReference);
    }
  }
}

Routine UIManager::CheckSafeAreaAttach(Ref<Node>) { co_await NextFrame(); }

}  // namespace frame
