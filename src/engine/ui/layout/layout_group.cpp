/*
 * Sizes and places nodes by walking the tree from the leaves up, repeating until a pass changes
 * nothing or the passes run out. A group first compares its children and its own size with what it
 * recorded last time, and arranges only when something differs. The line and grid layouts supply
 * the measuring and arranging, and both hand each child to Place. SizeFitter works the other way
 * round, taking its node's size from the content's preferred size.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(VerticalLayout)
REGISTER_COMPONENT(HorizontalLayout)
REGISTER_COMPONENT(GridLayout)
REGISTER_COMPONENT(SizeFitter)

namespace {

bool UpdateLayoutsBelow(const Node& node) {
  bool changed = false;
  for (const auto& child : node.ChildSpan()) {
    // Children go first, so that a parent measures sizes already settled in this pass. The |=
    // still visits later siblings after one has reported a change.
    if (child->IsActiveSelf()) changed |= UpdateLayoutsBelow(*child);
  }
  for (const auto& component : node.ComponentSpan()) {
    auto* controller = dynamic_cast<LayoutController*>(component.get());
    if (controller && component->IsEnabled()) changed |= controller->UpdateLayout();
  }
  return changed;
}

}  // namespace

void RebuildLayout(Node& node) {
  for (int pass = 0; pass < LayoutController::MaxPasses && UpdateLayoutsBelow(node); ++pass) {
  }
}

bool LayoutGroup::UpdateLayout() {
  RefreshItems();
  Change(arrangedSize, GetRect().Size());
  // The flag is cleared before arranging, so a change noted while Arrange runs is kept for the
  // next pass.
  if (!std::exchange(isDirty, false)) return false;
  Arrange(items);
  return true;
}

Vector2 LayoutGroup::Measure() {
  RefreshItems();
  return ContentSize(items) + padding.Total();
}

void LayoutGroup::RefreshItems() {
  std::size_t count = 0;
  for (const auto& child : GetNode().ChildSpan()) {
    const Ref<RectTransform> rect = child->GetRect();
    if (!rect || !child->IsActiveSelf()) continue;
    if (count == items.size() || items[count].rect != rect) {
      const auto place = items.begin() + static_cast<std::ptrdiff_t>(count);
      const auto known = std::find_if(place, items.end(), [&rect](const Item& item) { return item.rect == rect; });
      // A known child is swapped into its slot rather than made anew, so its recorded place
      // survives reordering. Entries for departed children drift to the end, where the resize
      // drops them.
      known == items.end() ? void(items.insert(place, {rect})) : std::iter_swap(place, known);
      isDirty = true;
    }
    Item& item = items[count++];
    // A new arrival stamp forgets the old place, which makes Place set both coordinates again.
    if (item.arrivalStamp != child->ArrivalStamp()) item.place.reset();
    Change(item.arrivalStamp, child->ArrivalStamp());
    Change(item.size, rect->Size());
  }
  isDirty |= count != items.size();
  items.resize(count);
}

Vector2 LayoutGroup::AlignedCorner(Vector2 blockSize) const {
  // With 200 free inside, a block 80 wide and an align of 0.5, the corner lies 60 beyond the left
  // padding.
  return Vector2{padding.left, padding.top} + (InnerSize() - blockSize) * align;
}

void LayoutGroup::Place(Item& item, Vector2 corner, Vector2 size) {
  constexpr Vector2 TopLeft{0, 1};
  RectTransform& rect = *item.rect;
  // A child that spans the group's width goes on doing so.
  const bool spans = rect.AnchorMin().x == 0 && rect.AnchorMax().x == 1;
  rect.SetAnchors(TopLeft, spans ? Vector2::One : TopLeft);
  rect.SetSize(size);
  // Recording the size that the child really took keeps the next refresh from seeing the group's
  // own work as a change.
  item.size = rect.Size();

  const Vector2 pivot = rect.Pivot();
  // A pinned child of 100 by 40 with its pivot in the middle and its corner at (10, 20) gets (60,
  // -40); y is negative because it is measured up from the top. For a spanning child SizeDelta is
  // only the difference from the parent's width.
  const Vector2 place{corner.x + rect.SizeDelta().x * pivot.x, -corner.y - size.y * (1 - pivot.y)};
  Vector2 position = rect.AnchoredPosition();
  // Each axis is compared with the last place given, not with where the child stands, so a tweened
  // coordinate is left alone until the layout itself wants another.
  if (!item.place || item.place->x != place.x) position.x = place.x;
  if (!item.place || item.place->y != place.y) position.y = place.y;
  rect.SetAnchoredPosition(position);
  item.place = place;
}

Vector2 LineLayout::ContentSize(std::span<const Item> children) const {
  Vector2 size;
  for (const Item& child : children) {
    size.*along += child.size.*along + (&child == children.data() ? 0 : spacing);
    size.*across = std::max(size.*across, child.size.*across);
  }
  return size;
}

void LineLayout::Arrange(std::span<Item> children) {
  const auto count = static_cast<float>(children.size());
  for (Item& child : children) {
    if (stretch) child.size.*across = InnerSize().*across;
    // Three children with spacing 5 in a length of 310 get 100 each. With no children the loop
    // never reaches the division.
    if (share) child.size.*along = (InnerSize().*along - spacing * (count - 1)) / count;
  }
  // This has to follow the loop above, since the total is summed from the sizes just set.
  float next = AlignedCorner(ContentSize(children)).*along;
  for (Item& child : children) {
    Vector2 corner = AlignedCorner(child.size);
    corner.*along = next;
    next += child.size.*along + spacing;
    Place(child, corner, child.size);
  }
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  // Cells of 100 with spacing 10 in a width of 320 give 330.01 / 110, so 3 columns. The 0.01 keeps
  // a rounding error from losing the last one, and the inner max prevents a division by zero.
  return std::max(1, static_cast<int>((InnerSize().x + spacing.x + 0.01f) / std::max(cellSize.x + spacing.x, 1.0f)));
}

Vector2 GridLayout::ContentSize(std::span<const Item> children) const {
  const auto columnCount = static_cast<float>(ColumnCount());
  const float rowCount = std::ceil(static_cast<float>(children.size()) / columnCount);
  // The last cell of a row or column has no spacing after it. With no children the height would be
  // minus the spacing, hence the clamp.
  return Max((cellSize + spacing) * Vector2{columnCount, rowCount} - spacing, Vector2::Zero);
}

void GridLayout::Arrange(std::span<Item> children) {
  const Vector2 origin = AlignedCorner(ContentSize(children));
  const int columnCount = ColumnCount();
  for (int index = 0; Item & child : children) {
    const auto [row, column] = std::div(index++, columnCount);
    Place(child, origin + (cellSize + spacing) * Vector2{static_cast<float>(column), static_cast<float>(row)},
          cellSize);
  }
}

bool SizeFitter::UpdateLayout() {
  RectTransform& rect = GetRect();
  const Vector2 before = rect.Size();
  for (const auto& component : GetNode().ComponentSpan()) {
    auto* content = dynamic_cast<HasPreferredSize*>(component.get());
    if (!content) continue;
    // Adding the difference works whatever the anchors are. Width comes before height because a
    // preferred height depends on the width.
    if (width) rect.SetSizeDelta(rect.SizeDelta() + Vector2{content->PreferredWidth() - rect.Size().x, 0});
    if (height) rect.SetSizeDelta(rect.SizeDelta() + Vector2{0, content->PreferredHeight() - rect.Size().y});
    break;
  }
  return rect.Size() != before;
}

}  // namespace engine
