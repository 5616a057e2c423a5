#pragma once

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/device/input.h"
#include "engine/scene/template.h"
#include "engine/ui/event_system.h"
#include "support/engine_test.h"

namespace engine {

/// An engine with one screen of interface, and a finger.
class InterfaceTest : public test::EngineTest {
 protected:
  using Kind = InputEvent::Kind;

  static constexpr Vector2 Middle{360, 640};

  /// Shows a comma-separated list of nodes on a canvas.
  void Show(const std::string& nodes) {
    screen = Make(R"({"rect": {}, "Canvas": {}, "CanvasScaler": {}, "children": [)" + nodes + "]}");
    RunFrames();
  }

  void ShowShowcase() {
    Show("");
    Assets::Get<Template>("Prefab/Showcase")->Instantiate(screen);
    RunFrames();
  }

  Ref<Node> Named(std::string_view name) const { return screen->FindDescendant(name); }
  template <class T>
  Ref<T> The(std::string_view name) const {
    return Named(name)->GetComponent<T>();
  }
  Rect RectOf(std::string_view name) const { return EventSystem::ScreenRect(*Named(name)).value(); }

  void Send(InputEvent event) {
    Input::Inject(std::move(event));
    RunFrames();
  }

  /// Presses at the first point, moves through the others and releases at the last.
  void Stroke(const std::vector<Vector2>& points) {
    Send({Kind::PointerDown, points.front()});
    for (const Vector2 point : points) Send({Kind::PointerMove, point});
    Send({Kind::PointerUp, points.back()});
  }

  void Tap(std::string_view name) { Stroke({RectOf(name).Center()}); }

  Ref<Node> screen;
};

}  // namespace engine
