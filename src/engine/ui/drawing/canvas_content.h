#pragma once

#include <deque>

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/canvas_painter.h"

namespace engine {

class LayoutController;
class Selectable;

/// What is active below a root canvas, as flat lists, so that a frame need not walk the tree. The canvas owns it.
class CanvasContent {
 public:
  struct Entry {
    Ref<Graphic> graphic;
    std::size_t scope;
  };

  /// The graphics of the root, or of a nested canvas with its own sort order, back to front.
  struct Sheet {
    int sortOrder = 0;
    /// Its place among the sheets of all canvases.
    int rank = 0;
    std::vector<Entry> entries;
    CanvasPainter painter;
  };

  explicit CanvasContent(Canvas& root) : root(root) {}

  /// Walks the tree again. Everything else relies on the tree being as it was then.
  void Collect();
  std::size_t SheetCount() const { return sheetCount; }
  Sheet& SheetAt(std::size_t index) { return sheets.at(index); }

  /// Answers whether anything moved.
  bool UpdateLayouts();
  void UpdateControls(float seconds);
  void Paint(Sheet& sheet, const CanvasView& view);
  /// Writes down all that `Paint` would draw.
  void Describe(Sheet& sheet, const CanvasView& view, DrawRecord& record);

 private:
  /// A node that changes the look of what is below it. Parents come before their children.
  struct Scope {
    std::size_t parent = 0;
    Ref<CanvasGroup> group;
    Ref<RectMask> mask;
    Ref<Selectable> control;
    bool leavesMasks = false;

    bool isInteractable = true;
    InheritedLook look;
  };

  struct Layout {
    Ref<Component> component;
    LayoutController* controller;
  };

  void Visit(const Node& node, std::size_t sheet, std::size_t scope);
  std::size_t AddSheet(int sortOrder);
  void UpdateLooks();
  /// Lists the sheet's graphics for its painter.
  void List(Sheet& sheet);

  Canvas& root;
  /// Those beyond the count are spare, and keep their buffers.
  std::deque<Sheet> sheets;
  std::size_t sheetCount = 0;
  std::vector<Scope> scopes;
  /// Children come before their parents.
  std::vector<Layout> layouts;
};

}  // namespace engine
