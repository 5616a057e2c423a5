#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "frame/vocabulary.h"

namespace field {

/// Where a new number may stand: the nearest place, straight up, down or across, where it reaches none of the boxes
/// taken, or none when it covers nothing or no place near will do. The search tries only the few shortest of the moves
/// that put it just beside a box, against only what lies within reach of the longest of them.
std::optional<Vector2> FreeMoveAmong(const Rect& box, const Rect& room, std::span<const Rect> taken);
/// Whether every corner of it is a number.
bool IsFiniteBox(const Rect& box);

/// The boxes of the gauges and numbers on show, kept from frame to frame in a grid of cells and in order along each of
/// their four sides, so that a new number's search meets only what lies near it and the nearest sides, and answers
/// as `FreeMoveAmong` does over all of them. A box's order among the others decides between moves of one length, as
/// its place in the list handed to `FreeMoveAmong` would. The in-world container owns it.
class FieldUIPlaces {
 public:
  using Id = std::uint32_t;
  static constexpr Id None = ~Id{0};

  /// Moves the entry `id` of `owner` there, or adds one when it has none; answers its id.
  Id Put(Id id, const void* owner, const Rect& box, std::uint64_t order);
  /// Nothing when `id` is not an entry of `owner`.
  void Remove(Id id, const void* owner);
  /// Starts a round of puts, after which `Sweep` removes every entry that was not put in it.
  void BeginRound() { ++round; }
  void Sweep();
  std::size_t Count() const { return slots.size() - freeSlots.size(); }
  /// Whether every corner is a number, without which only `FreeMoveAmong` knows the order of the moves.
  bool IsFinite() const { return nonFinite == 0; }

  /// `FreeMoveAmong` over these boxes, with `first` before them all.
  std::optional<Vector2> FreeMove(const Rect& box, const Rect& room, std::optional<Rect> first);

 private:
  struct Slot {
    Rect box;
    std::uint64_t order = 0;
    const void* owner = nullptr;
    std::uint32_t round = 0;
    bool used = false;
    /// The cells that it lies in, from the lower left to the upper right one; none when it is kept aside.
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  };
  /// One side of a box: where it lies, across the screen or up it.
  struct Edge {
    float at;
    Id id;
  };
  /// A move beside a box, and what decides between two of one length.
  struct Move {
    float length;
    std::uint64_t rank;
    Vector2 step;
  };
  struct CellRange {
    int x0, y0, x1, y1;
    bool operator==(const CellRange&) const = default;
  };

  Id Add(const void* owner, const Rect& box, std::uint64_t order);
  void Free(Id id);
  static CellRange CellsOf(const Rect& area);
  void Enter(Id id);
  void Leave(Id id);
  /// Calls `visit` once for each box that may overlap `area`.
  template <class Visit>
  void Near(const Rect& area, Visit visit);
  void SortSides();
  /// The moves beside the boxes, shortest first, until there are as many as are tried and all as long as the last.
  void ShortestMoves(const Rect& box);

  std::vector<Slot> slots;
  std::vector<Id> freeSlots;
  /// Row by row; what lies beyond the grid is kept in its outermost cells.
  std::vector<std::vector<Id>> cells;
  /// Those that span too many cells, met by every search.
  std::vector<Id> aside;
  /// The sides of the boxes, top, bottom, right and left, lowest first; brought back into order before a search.
  std::vector<Edge> sides[4];
  bool sidesInOrder = true;
  int nonFinite = 0;
  /// Marks what one search has met already.
  std::vector<std::uint32_t> seen;
  std::uint32_t search = 0;
  std::uint32_t round = 0;
  std::vector<Move> moves;
  std::vector<Rect> near;
};

}  // namespace field
