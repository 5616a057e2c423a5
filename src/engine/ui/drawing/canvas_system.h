#pragma once

#include "engine/ui/drawing/canvas_content.h"

namespace engine {

/// Keeps the root canvases' contents up to date and in order, lays them out each frame, and draws the overlays.
class CanvasSystem {
 public:
  struct RankedSheet {
    Ref<Canvas> root;
    std::size_t index;

    CanvasContent::Sheet& Get() const { return root->content->SheetAt(index); }
  };

  static CanvasSystem& Get();

  CanvasSystem();

  void Add(Canvas& canvas);
  /// For changes that the interface's stamp in the tree does not show.
  void NoteChange() { collectedAt.reset(); }
  /// Brings the contents up to date with the tree.
  void Refresh();

  /// How often it has walked all of the interface again.
  int CollectionCount() const { return collectionCount; }
  /// Whether every root's content holds what a fresh collection would, for checks.
  bool MatchesAFreshCollection();

  /// The sheets that are now seen on the screen, world canvases aside, from back to front.
  std::vector<RankedSheet> ScreenSheets();

 private:
  void Update();
  void DrawOverlays();
  void DescribeOverlays(DrawRecord& record);
  /// Adds the nodes that have become the last children of collected ones, as long as that is all that changed.
  bool AppendAll(std::vector<Ref<Node>> changes);

  /// All that have been active, nested or not.
  std::vector<Ref<Canvas>> canvases;
  std::vector<Ref<Canvas>> roots;
  /// By sort order, and then as they stand in the tree.
  std::vector<RankedSheet> sheets;
  std::optional<std::uint64_t> collectedAt;
  int collectionCount = 0;
};

}  // namespace engine
