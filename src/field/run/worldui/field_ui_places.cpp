#include "field/run/worldui/field_ui_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace field {
namespace {

/// Layout units between texts that stand clear of each other.
constexpr float TextGap = 2;
/// How many of the places beside the others a number tries, shortest first.
constexpr std::size_t MostMovesTried = 64;
/// Layout units across a cell of the grid, about a number's width, and the cells across the grid and up it, which
/// hold the screen and more.
constexpr float CellSize = 64;
constexpr int GridCells = 32;
/// A box that spans more cells than this is kept aside and met by every search.
constexpr int MostCellsSpanned = 64;

enum Side { Top, Bottom, Right, Left };

/// The moves that put `box` just above, below, right or left of `other`, in the order of `Side`.
std::array<Vector2, 4> MovesBeside(const Rect& box, const Rect& other) {
  return {{{0, other.Max().y + TextGap - box.y},
           {0, other.y - TextGap - box.Max().y},
           {other.Max().x + TextGap - box.x, 0},
           {other.x - TextGap - box.Max().x, 0}}};
}

/// The side of `other` that a move to `side` of it lines up with.
float SideOf(const Rect& other, int side) {
  switch (side) {
    case Top: return other.Max().y;
    case Bottom: return other.y;
    case Right: return other.Max().x;
    default: return other.x;
  }
}

/// The same as `MovesBeside(box, other)[side]`, given that side of `other`.
Vector2 MoveTo(const Rect& box, int side, float edge) {
  switch (side) {
    case Top: return {0, edge + TextGap - box.y};
    case Bottom: return {0, edge - TextGap - box.Max().y};
    case Right: return {edge + TextGap - box.x, 0};
    default: return {edge - TextGap - box.Max().x, 0};
  }
}

}  // namespace

bool IsFiniteBox(const Rect& box) {
  return std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.Max().x) && std::isfinite(box.Max().y);
}

std::optional<Vector2> FreeMoveAmong(const Rect& box, const Rect& room, std::span<const Rect> taken) {
  const auto coversNone = [&](const Rect& moved) {
    return std::ranges::none_of(taken, [&moved](const Rect& other) { return moved.Overlaps(other); });
  };
  if (coversNone(box)) return std::nullopt;
  // The shortest move that fits, and of those that are as short the first found: tried shortest first, so that
  // a crowd of numbers is not searched whole for each move.
  std::vector<std::pair<float, Vector2>> moves;
  for (const Rect& other : taken) {
    for (const Vector2 move : MovesBeside(box, other)) moves.emplace_back(move.SqrLength(), move);
  }
  const auto fits = [&](Vector2 move) {
    const Rect moved{box.x + move.x, box.y + move.y, box.width, box.height};
    return room.Union(moved) == room && coversNone(moved);
  };
  std::optional<Vector2> nearest;
  if (std::ranges::any_of(moves, [](const auto& move) { return std::isnan(move.first); })) {
    for (const auto& [length, move] : moves) {
      if (fits(move) && (!nearest || length < nearest->SqrLength())) nearest = move;
    }
    return nearest;
  }
  // Only the shortest few are needed, in the order that a stable sort of all would give them.
  std::vector<std::size_t> order(moves.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto tried = static_cast<std::ptrdiff_t>(std::min(moves.size(), MostMovesTried));
  std::partial_sort(order.begin(), order.begin() + tried, order.end(), [&moves](std::size_t a, std::size_t b) {
    return moves[a].first != moves[b].first ? moves[a].first < moves[b].first : a < b;
  });
  std::vector<std::pair<float, Vector2>> shortest;
  shortest.reserve(static_cast<std::size_t>(tried));
  for (std::ptrdiff_t i = 0; i < tried; ++i) shortest.push_back(moves[order[static_cast<std::size_t>(i)]]);
  moves = std::move(shortest);
  // Only the shortest moves are tried, against only what lies within the longest of them: in a crowd with no room
  // nearby the number stays where it is, rather than the whole crowd being searched for each number.
  const float reach = moves.empty() ? 0 : std::sqrt(moves.back().first);
  const Rect region{box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach};
  std::vector<Rect> near;
  for (const Rect& other : taken) {
    if (other.Overlaps(region)) near.push_back(other);
  }
  const auto fitsNear = [&](Vector2 move) {
    const Rect moved{box.x + move.x, box.y + move.y, box.width, box.height};
    return room.Union(moved) == room &&
           std::ranges::none_of(near, [&moved](const Rect& other) { return moved.Overlaps(other); });
  };
  const auto found = std::ranges::find_if(moves, [&](const auto& move) { return fitsNear(move.second); });
  if (found != moves.end()) nearest = found->second;
  return nearest;
}

FieldUIPlaces::Id FieldUIPlaces::Put(Id id, const void* owner, const Rect& box, std::uint64_t order) {
  if (id >= slots.size() || !slots[id].used || slots[id].owner != owner) return Add(owner, box, order);
  Slot& slot = slots[id];
  slot.order = order;
  slot.round = round;
  if (slot.box == box) return id;
  const bool wasFinite = IsFiniteBox(slot.box), isFinite = IsFiniteBox(box);
  nonFinite += static_cast<int>(!isFinite) - static_cast<int>(!wasFinite);
  sidesInOrder = false;
  if (wasFinite && isFinite && slot.x0 <= slot.x1 && CellsOf(box) == CellRange{slot.x0, slot.y0, slot.x1, slot.y1}) {
    slot.box = box;
    return id;
  }
  Leave(id);
  slot.box = box;
  Enter(id);
  return id;
}

FieldUIPlaces::Id FieldUIPlaces::Add(const void* owner, const Rect& box, std::uint64_t order) {
  Id id = 0;
  if (freeSlots.empty()) {
    id = static_cast<Id>(slots.size());
    slots.emplace_back();
  } else {
    id = freeSlots.back();
    freeSlots.pop_back();
  }
  slots[id] = {.box = box, .order = order, .owner = owner, .round = round, .used = true};
  if (!IsFiniteBox(box)) ++nonFinite;
  Enter(id);
  for (int side = 0; side < 4; ++side) {
    const Edge edge{SideOf(box, side), id};
    auto& edges = sides[side];
    if (sidesInOrder) {
      edges.insert(std::ranges::upper_bound(edges, edge.at, {}, &Edge::at), edge);
    } else {
      edges.push_back(edge);
    }
  }
  return id;
}

void FieldUIPlaces::Remove(Id id, const void* owner) {
  if (id < slots.size() && slots[id].used && slots[id].owner == owner) Free(id);
}

void FieldUIPlaces::Sweep() {
  for (Id id = 0; id < slots.size(); ++id) {
    if (slots[id].used && slots[id].round != round) Free(id);
  }
}

void FieldUIPlaces::Free(Id id) {
  Slot& slot = slots[id];
  if (!IsFiniteBox(slot.box)) --nonFinite;
  Leave(id);
  slot.used = false;
  slot.owner = nullptr;
  for (auto& edges : sides) std::erase_if(edges, [id](const Edge& edge) { return edge.id == id; });
  freeSlots.push_back(id);
}

FieldUIPlaces::CellRange FieldUIPlaces::CellsOf(const Rect& area) {
  // Its corners in either order, since a box may be turned inside out.
  const Vector2 low = Min(area.Min(), area.Max()), high = Max(area.Min(), area.Max());
  const auto cell = [](float at) {
    return static_cast<int>(std::clamp(std::floor(at / CellSize) + GridCells / 2, 0.0f, GridCells - 1.0f));
  };
  return {cell(low.x), cell(low.y), cell(high.x), cell(high.y)};
}

void FieldUIPlaces::Enter(Id id) {
  Slot& slot = slots[id];
  const auto range = IsFiniteBox(slot.box) ? std::optional(CellsOf(slot.box)) : std::nullopt;
  if (!range || (range->x1 - range->x0 + 1) * (range->y1 - range->y0 + 1) > MostCellsSpanned) {
    slot.x1 = slot.x0 - 1;
    aside.push_back(id);
    return;
  }
  slot.x0 = range->x0, slot.y0 = range->y0, slot.x1 = range->x1, slot.y1 = range->y1;
  if (cells.empty()) cells.resize(GridCells * GridCells);
  for (int y = slot.y0; y <= slot.y1; ++y) {
    for (int x = slot.x0; x <= slot.x1; ++x) cells[static_cast<std::size_t>(y * GridCells + x)].push_back(id);
  }
}

void FieldUIPlaces::Leave(Id id) {
  const Slot& slot = slots[id];
  if (slot.x1 < slot.x0) {
    std::erase(aside, id);
    return;
  }
  for (int y = slot.y0; y <= slot.y1; ++y) {
    for (int x = slot.x0; x <= slot.x1; ++x) {
      auto& cell = cells[static_cast<std::size_t>(y * GridCells + x)];
      *std::ranges::find(cell, id) = cell.back();
      cell.pop_back();
    }
  }
}

template <class Visit>
void FieldUIPlaces::Near(const Rect& area, Visit visit) {
  for (const Id id : aside) visit(id);
  const CellRange range = CellsOf(area);
  if ((range.x1 - range.x0 + 1) * (range.y1 - range.y0 + 1) > static_cast<int>(Count())) {
    // Wider than the crowd: every box is met once, as the grid would meet it.
    for (Id id = 0; id < slots.size(); ++id) {
      if (slots[id].used && slots[id].x0 <= slots[id].x1) visit(id);
    }
    return;
  }
  if (cells.empty()) return;
  if (seen.size() < slots.size()) seen.resize(slots.size(), search);
  ++search;
  for (int y = range.y0; y <= range.y1; ++y) {
    for (int x = range.x0; x <= range.x1; ++x) {
      for (const Id id : cells[static_cast<std::size_t>(y * GridCells + x)]) {
        if (std::exchange(seen[id], search) != search) visit(id);
      }
    }
  }
}

void FieldUIPlaces::SortSides() {
  if (std::exchange(sidesInOrder, true)) return;
  for (int side = 0; side < 4; ++side) {
    auto& edges = sides[side];
    for (Edge& edge : edges) edge.at = SideOf(slots[edge.id].box, side);
    // Boxes move little from one frame to the next, so that each is only a few places from where it was.
    for (std::size_t i = 1; i < edges.size(); ++i) {
      const Edge edge = edges[i];
      std::size_t at = i;
      for (; at > 0 && edges[at - 1].at > edge.at; --at) edges[at] = edges[at - 1];
      edges[at] = edge;
    }
  }
}

void FieldUIPlaces::ShortestMoves(const Rect& box) {
  // On each side the move grows with the edge, so that the shortest lie either way from where it changes sign: two
  // heads a side walk outwards from there, and the shortest of the eight is taken each time.
  struct Head {
    int side;
    std::ptrdiff_t at;
    std::ptrdiff_t direction;
    float length = 0;
    bool valid = false;
  };
  std::array<Head, 8> heads{};
  const auto measure = [&](Head& head) {
    const auto& edges = sides[head.side];
    head.valid = head.at >= 0 && head.at < std::ssize(edges);
    if (head.valid) head.length = MoveTo(box, head.side, edges[static_cast<std::size_t>(head.at)].at).SqrLength();
  };
  for (int side = 0; side < 4; ++side) {
    const auto& edges = sides[side];
    const auto beyond = std::ranges::partition_point(edges, [&](const Edge& edge) {
      const Vector2 move = MoveTo(box, side, edge.at);
      return (side == Top || side == Bottom ? move.y : move.x) < 0;
    });
    const std::ptrdiff_t at = beyond - edges.begin();
    heads[static_cast<std::size_t>(2 * side)] = {side, at - 1, -1};
    heads[static_cast<std::size_t>(2 * side + 1)] = {side, at, 1};
  }
  for (Head& head : heads) measure(head);
  std::size_t taken = 0;
  float longest = 0;
  while (true) {
    Head* next = nullptr;
    for (Head& head : heads) {
      if (head.valid && (!next || head.length < next->length)) next = &head;
    }
    if (!next || (taken >= MostMovesTried && next->length > longest)) return;
    const Edge& edge = sides[next->side][static_cast<std::size_t>(next->at)];
    moves.push_back({next->length, slots[edge.id].order * 4 + static_cast<std::uint64_t>(next->side),
                     MoveTo(box, next->side, edge.at)});
    longest = next->length;
    ++taken;
    next->at += next->direction;
    measure(*next);
  }
}

std::optional<Vector2> FieldUIPlaces::FreeMove(const Rect& box, const Rect& room, std::optional<Rect> first) {
  bool covers = first && box.Overlaps(*first);
  if (!covers) {
    Near(box, [&](Id id) { covers = covers || box.Overlaps(slots[id].box); });
  }
  if (!covers) return std::nullopt;

  SortSides();
  moves.clear();
  ShortestMoves(box);
  if (first) {
    const auto beside = MovesBeside(box, *first);
    for (std::uint64_t side = 0; side < 4; ++side) moves.push_back({beside[side].SqrLength(), side, beside[side]});
  }
  const auto tried = std::min(moves.size(), MostMovesTried);
  std::partial_sort(
      moves.begin(), moves.begin() + static_cast<std::ptrdiff_t>(tried), moves.end(),
      [](const Move& a, const Move& b) { return a.length != b.length ? a.length < b.length : a.rank < b.rank; });
  moves.resize(tried);

  const float reach = moves.empty() ? 0 : std::sqrt(moves.back().length);
  const Rect region{box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach};
  near.clear();
  if (first && first->Overlaps(region)) near.push_back(*first);
  Near(region, [&](Id id) {
    if (slots[id].box.Overlaps(region)) near.push_back(slots[id].box);
  });
  const auto fitsNear = [&](Vector2 move) {
    const Rect moved{box.x + move.x, box.y + move.y, box.width, box.height};
    return room.Union(moved) == room &&
           std::ranges::none_of(near, [&moved](const Rect& other) { return moved.Overlaps(other); });
  };
  const auto found = std::ranges::find_if(moves, [&](const Move& move) { return fitsNear(move.step); });
  if (found == moves.end()) return std::nullopt;
  return found->step;
}

}  // namespace field
