#include "engine/ui/event_system.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/drawing/canvas_system.h"

namespace engine {
namespace {

template <class Handler>
Handler* AsHandler(Component* component) {
  return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

template <class Handler>
Handler* HandlerOn(const Node& node) {
  for (const auto& component : node.ComponentSpan()) {
    if (auto* handler = AsHandler<Handler>(component.get())) return handler;
  }
  return nullptr;
}

template <class Handler>
Ref<Node> FindHandler(Ref<Node> node) {
  while (node && !HandlerOn<Handler>(*node)) node = node->Parent();
  return node;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  for (const auto& component : node->GetComponents<Component>()) {
    if (auto* handler = AsHandler<Handler>(component.Get()))
      Guarded("a pointer event", [&] { (handler->*method)(event); });
  }
}

Ref<Node> PressTargetOf(const Ref<Node>& hit) {
  const Ref<Node> pressed = FindHandler<PointerDownHandler>(hit);
  return pressed ? pressed : FindHandler<PointerClickHandler>(hit);
}

/// What the groups and masks at and above a node leave of it.
struct Surroundings {
  Surroundings(const Node* node, Canvas& canvas) {
    for (bool isMasked = true; node; node = node->Parent().Get()) {
      if (const auto group = node->GetComponent<CanvasGroup>(); group && group->IsEnabled()) {
        alpha *= group->Alpha();
        blocksPointers &= group->BlocksPointers();
      }
      if (const auto mask = node->GetComponent<RectMask>(); mask && mask->IsEnabled() && isMasked) {
        clip = clip.Intersection(canvas.ScreenRectOf(mask->GetRect()));
      }
      if (const auto nested = node->GetComponent<Canvas>()) {
        isMasked &= !nested->OverridesSorting();
        if (!nested->IsEnabled()) alpha = 0;
      }
    }
  }

  float alpha = 1;
  bool blocksPointers = true;
  Rect clip = Rect::Between({}, Screen::Size().AsVector());
};

bool IsHit(Graphic& graphic, Canvas& canvas, Vector2 screenPoint) {
  if (!graphic.IsHitTarget()) return false;
  const auto point = canvas.ScreenToLocal(graphic.GetNode(), screenPoint);
  if (!point || !graphic.GetRect().LocalRect().Contains(*point)) return false;
  const Surroundings surroundings(&graphic.GetNode(), canvas);
  return surroundings.blocksPointers && surroundings.clip.Contains(screenPoint);
}

/// A pointer that is down, and the nodes that hear of it.
struct Press {
  PointerEvent event;
  Ref<Node> pressTarget, clickTarget, dragTarget;
};

// Handlers are called with a copy of the press, after the stored one is up to date, since they may end it.
struct Dispatcher {
  Dispatcher() {
    Input::OnEvent().Add([this](const InputEvent& input) { Handle(input); });
  }

  void Handle(const InputEvent& input) {
    switch (input.kind) {
      case InputEvent::Kind::PointerDown: return Begin(input.pointerId, input.position);
      case InputEvent::Kind::PointerMove: return Move(input.pointerId, input.position);
      case InputEvent::Kind::PointerUp: return End(input.pointerId, input.position);
      case InputEvent::Kind::Wheel: return Scroll(input.position, input.wheel);
      case InputEvent::Kind::FocusLost: return CancelAll();
      default: return;
    }
  }

  void Begin(int id, Vector2 position) {
    End(id, std::nullopt);
    const Ref<Node> hit = EventSystem::HitTest(position);
    Press press{{.pointerId = id, .position = position, .pressPosition = position, .hitNode = hit, .pressedNode = hit},
                PressTargetOf(hit),
                FindHandler<PointerClickHandler>(hit),
                FindHandler<DragHandler>(hit)};
    // A control that takes the press, such as a slider, keeps the click from a button around it.
    if (press.clickTarget && !press.clickTarget->IsWithin(*press.pressTarget)) press.clickTarget = nullptr;
    // A control is pressed only by a finger that came down on it once it showed: one that came down while its window
    // faded in has not pressed it, however long it stays there afterwards.
    if (press.clickTarget && !EventSystem::IsShown(*press.clickTarget)) {
      if (press.pressTarget == press.clickTarget) press.pressTarget = nullptr;
      press.clickTarget = nullptr;
    }
    presses[id] = press;

    if (selected != press.pressTarget) selected = nullptr;
    Send(press.pressTarget, &PointerDownHandler::OnPointerDown, press.event);
    Send(press.dragTarget, &DragHandler::OnDragPossible, press.event);
  }

  void Move(int id, Vector2 position) {
    const auto found = presses.find(id);
    if (found == presses.end() || found->second.event.position == position) return;
    Press& stored = found->second;
    stored.event.delta = position - std::exchange(stored.event.position, position);
    const bool begins = !stored.event.isDragging && IsDrag(stored);
    if (!begins && !stored.event.isDragging) return;

    stored.event.isDragging = true;
    stored.event.hitNode = EventSystem::HitTest(position);
    const Press press = stored;
    if (begins && press.pressTarget != press.dragTarget) {
      stored.pressTarget = stored.clickTarget = nullptr;
      Send(press.pressTarget, &PointerUpHandler::OnPointerUp, press.event);
    }
    if (begins) Send(press.dragTarget, &DragHandler::OnBeginDrag, press.event);
    Send(press.dragTarget, &DragHandler::OnDrag, press.event);
  }

  bool IsDrag(const Press& press) const {
    const auto* handler = press.dragTarget ? HandlerOn<DragHandler>(*press.dragTarget) : nullptr;
    return handler && (!handler->WaitsForThreshold() ||
                       Distance(press.event.position, press.event.pressPosition) >= dragThreshold);
  }

  /// Without a position the press is cancelled: it ends without a click.
  void End(int id, std::optional<Vector2> position) {
    if (position) Move(id, *position);
    const auto ended = presses.extract(id);
    if (!ended) return;
    Press& press = ended.mapped();
    press.event.hitNode = EventSystem::HitTest(press.event.position);
    const bool isClick = position && FindHandler<PointerClickHandler>(press.event.hitNode) == press.clickTarget;
    Send(press.pressTarget, &PointerUpHandler::OnPointerUp, press.event);
    if (isClick) Send(press.clickTarget, &PointerClickHandler::OnPointerClick, press.event);
    if (press.event.isDragging) Send(press.dragTarget, &DragHandler::OnEndDrag, press.event);
  }

  void CancelAll() {
    while (!presses.empty()) End(presses.begin()->first, std::nullopt);
  }

  static void Scroll(Vector2 position, float notches) {
    const PointerEvent event{.position = position, .scroll = notches, .hitNode = EventSystem::HitTest(position)};
    Send(FindHandler<WheelHandler>(event.hitNode), &WheelHandler::OnWheel, event);
  }

  float dragThreshold = 15;
  Ref<Node> selected;
  std::map<int, Press> presses;
};

PerBoot<Dispatcher> dispatcher;

}  // namespace

void EventSystem::Start() { *dispatcher; }
void EventSystem::SetDragThreshold(float pixels) { dispatcher->dragThreshold = pixels; }
Ref<Node> EventSystem::Selected() { return dispatcher->selected; }
void EventSystem::SetSelected(Ref<Node> node) { dispatcher->selected = node; }

Ref<Node> EventSystem::HitTest(Vector2 screenPoint) {
  const auto sheets = CanvasSystem::Get().ScreenSheets();
  for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
    const auto& entries = sheet->Get().entries;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      if (IsHit(*entry->graphic, *sheet->root, screenPoint)) return entry->graphic->GetNode();
    }
  }
  return nullptr;
}

Ref<Node> EventSystem::PressTargetAt(Vector2 screenPoint) { return PressTargetOf(HitTest(screenPoint)); }

bool EventSystem::TakesPresses(const Node& node) {
  return HandlerOn<PointerDownHandler>(node) || HandlerOn<PointerClickHandler>(node);
}

std::optional<Rect> EventSystem::ScreenRect(const Node& node) {
  const auto canvas = node.GetComponentInParent<Canvas>();
  if (!canvas || !node.GetRect()) return std::nullopt;
  return canvas->ScreenRectOf(*node.GetRect());
}

std::optional<Rect> EventSystem::VisibleRect(const Node& node) {
  const auto area = ScreenRect(node);
  if (!area || !node.IsActiveInHierarchy()) return std::nullopt;
  Canvas& root = node.GetComponentInParent<Canvas>()->RootCanvas();
  if (root.GetCamera() && !root.GetCamera()->IsActiveAndEnabled()) return std::nullopt;
  const Surroundings surroundings(&node, root);
  const Rect visible = area->Intersection(surroundings.clip);
  return surroundings.alpha <= 0 || visible.IsEmpty() ? std::nullopt : std::optional(visible);
}

bool EventSystem::IsShown(const Node& node) {
  const auto canvas = node.GetComponentInParent<Canvas>();
  if (!canvas || !node.IsActiveInHierarchy()) return false;
  return Surroundings(&node, canvas->RootCanvas()).alpha >= 1;
}

std::optional<Vector2> EventSystem::ScreenToLocal(const Node& node, Vector2 screenPoint) {
  const auto canvas = node.GetComponentInParent<Canvas>();
  return canvas ? canvas->ScreenToLocal(node, screenPoint) : std::nullopt;
}

}  // namespace engine
