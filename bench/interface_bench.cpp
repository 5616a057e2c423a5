#include <benchmark/benchmark.h>

#include "engine/core/files.h"
#include "engine/device/screen.h"
#include "engine/render/drawing.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"

namespace {

using namespace engine;

/// A hundred buttons of five nodes each, in a grid.
void ShowInventory() {
  const auto grid = Template::Decode("Grid", R"({"rect": {}, "Canvas": {}, "CanvasScaler": {}, "RectMask": {},
                                                 "GridLayout": {"cellSize": 90}})")
                        ->Instantiate();
  const auto slot =
      Template::Decode("Slot", R"({"rect": {}, "Image": {"sprite": "Style/Card"}, "Button": {}, "children": [
    {"rect": {"size": 64}, "Image": {"sprite": "CollectiveEquip/HeadKnightHelm"}},
    {"rect": {"anchor": "top-left", "size": 28}, "Image": {"sprite": "UICommon/ElementFire"}},
    {"rect": {"anchor": "top-right", "size": 28}, "Image": {"sprite": "Style/Star"}},
    {"rect": {"anchor": "fill-bottom", "size": [0, 30]}, "Text": {"text": "Lv.12", "fontSize": 22, "outlineWidth": 3}}]})");
  for (int i = 0; i < 100; ++i) slot->Instantiate(grid);
}

/// One frame of a still screen of 500 nodes, drawing aside. The aim is 0.2 ms, and under 20 draw calls.
void StillInterface(benchmark::State& state) {
  Engine engine({.contentFolder = DefaultContentFolder()});
  ShowInventory();
  for ([[maybe_unused]] auto iteration : state) engine.RunFrame(1.0f / 60);
  Screen::Capture();
  state.counters["drawCalls"] = Drawing::DrawCallCount();
}
BENCHMARK(StillInterface)->Unit(benchmark::kMillisecond);

}  // namespace
