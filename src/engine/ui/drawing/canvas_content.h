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
  /// Whether the node was there at the last collection, or was added since.
  bool Holds(const Node& node) const;
  enum class Addition { NotBelow, Added, Unable };
  /// Adds what lies below a node that has just been put after the children of a node that was collected, without
  /// walking the rest again; the tree must otherwise be as it was. Unable, and unchanged, when the node was there
  /// already, comes before a child that was collected or holds a canvas; not below, and unchanged, when its parent
  /// was not collected here.
  Addition Append(const Node& node);
  /// Whether it holds the same as a fresh collection, for checks.
  bool Matches(const CanvasContent& other) const;
  std::size_t SheetCount() const { return sheetCount; }
  Sheet& SheetAt(std::size_t index) { return sheets.at(index); }

  /// Answers whether anything moved.
  bool UpdateLayouts();
  void UpdateControls(float seconds);
  void Paint(Sheet& sheet, const CanvasView& view);
  /// Paints only the graphics in [begin, end) of what `Describe` writes down.
  void Paint(Sheet& sheet, const CanvasView& view, std::size_t begin, std::size_t end);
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

  /// A collected node, with the ends of what it and all below it put in the lists.
  struct Visited {
    const Node* node;
    /// Where its own entries and its children's went.
    std::size_t sheet;
    /// The scope that its children were given.
    std::size_t childScope;
    std::size_t entriesBegin, entriesEnd, scopesEnd, layoutsEnd, ownLayoutCount;
    /// Past the last one below it.
    std::size_t end;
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
  /// Parents come before their children. Only the nodes of a fresh collection, or alive, are compared with others.
  std::vector<Visited> visited;
};

}  // namespace engine
