#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Lays out everything at and below a node now, active or not, instead of at the end of the frame.
void RebuildLayout(Node& node);

/// Places its node's active children. A child is moved only when its place changes, so a tween can take it elsewhere.
class LayoutGroup : public Component, public LayoutController, public HasPreferredSize {
 public:
  const Edges& Padding() const { return padding; }
  void SetPadding(const Edges& value) { Change(padding, value); }

  float PreferredWidth() override { return Measure().x; }
  float PreferredHeight() override { return Measure().y; }
  bool UpdateLayout() override;

 protected:
  /// An active child, as the last layout saw and left it.
  struct Item {
    Ref<RectTransform> rect;
    std::uint32_t arrivalStamp = 0;
    Vector2 size;
    std::optional<Vector2> place;
  };

  /// The size of the children together, without the padding.
  virtual Vector2 ContentSize(std::span<const Item> children) const = 0;
  virtual void Arrange(std::span<Item> children) = 0;

  Vector2 InnerSize() const { return GetRect().Size() - padding.Total(); }
  /// The top left corner of a block of that size once aligned, measured right and down from the group's.
  Vector2 AlignedCorner(Vector2 blockSize) const;
  void Place(Item& item, Vector2 corner, Vector2 size);

  template <class T>
  void Change(T& field, const T& value) {
    isDirty |= field != value;
    field = value;
  }

 private:
  Vector2 Measure();
  void RefreshItems();

  Edges padding;
  /// Where the children stand in spare room: (0, 0) is the top left and (1, 1) the bottom right.
  Vector2 align;
  FIELDS(padding, align)

  std::vector<Item> items;
  Vector2 arrangedSize;
  bool isDirty = true;
};

/// Children one after another, each keeping its own length.
class LineLayout : public LayoutGroup {
 public:
  void SetSpacing(float value) { Change(spacing, value); }

 protected:
  using Axis = float Vector2::*;

  LineLayout(Axis along, Axis across) : along(along), across(across) {}

 private:
  Vector2 ContentSize(std::span<const Item> children) const override;
  void Arrange(std::span<Item> children) override;

  float spacing = 0;
  /// Makes the children as broad as the group.
  bool stretch = false;
  /// Shares the group's length out equally among the children.
  bool share = false;
  FIELDS_WITH(LayoutGroup, spacing, stretch, share)

  Axis along, across;
};

class VerticalLayout final : public LineLayout {
 public:
  VerticalLayout() : LineLayout(&Vector2::y, &Vector2::x) {}
};

class HorizontalLayout final : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(&Vector2::x, &Vector2::y) {}
};

/// Children in equal cells, row by row.
class GridLayout final : public LayoutGroup {
 public:
  Vector2 CellSize() const { return cellSize; }
  void SetCellSize(Vector2 value) { Change(cellSize, value); }
  void SetSpacing(Vector2 value) { Change(spacing, value); }
  int ColumnCount() const;
  /// 0 means as many as fit.
  void SetColumnCount(int value) { Change(columns, value); }

 private:
  Vector2 ContentSize(std::span<const Item> children) const override;
  void Arrange(std::span<Item> children) override;

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  int columns = 0;
  FIELDS_WITH(LayoutGroup, cellSize, spacing, columns)
};

/// Gives its node the size that the layout group or the text beside it prefers.
class SizeFitter final : public Component, public LayoutController {
 public:
  bool UpdateLayout() override;

 private:
  bool width = false;
  bool height = true;
  FIELDS(width, height)
};

}  // namespace engine
