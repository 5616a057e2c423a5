#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Texture;

/// All that a camera's pass would draw, written down before it draws, so that a frame that would draw the very same
/// picture as the last can be told and skipped. It holds the inputs themselves rather than a hash of them, so that two
/// records that compare equal stand for equal pictures. One part that cannot say what it draws makes it unknown.
///
/// A record is cut into pieces, each of what one thing draws and where on the target it may draw it, so that of two
/// records the places that differ can be told: only those need drawing again.
class DrawRecord {
 public:
  /// What follows, up to the next piece, is drawn inside `area`, in the target's pixels from its lower left corner,
  /// or anywhere when there is none. Pieces are told apart by their keys, which are unique within a record.
  /// How far beyond its area a piece may still touch pixels: the smoothing of its edges, and an outline.
  static constexpr float PieceMargin = 5;

  struct Piece {
    std::uint64_t key = 0;
    std::uint64_t subKey = 0;
    std::optional<Rect> area;
    std::size_t begin = 0, end = 0;
  };

  /// Never a pointer, whose address a later object may take: a texture goes by the overload below.
  template <class T>
    requires(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>)
  void Add(const T& value) {
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    data.insert(data.end(), bytes, bytes + sizeof(T));
  }
  /// By its identity and the version of its pixels.
  void Add(const Texture* texture);
  void MarkUnknown() { isKnown = false; }
  /// Closes the piece before, if any. What was added before the first piece belongs to none, and must match for two
  /// records to be compared by their pieces.
  void StartPiece(std::uint64_t key, std::uint64_t subKey, std::optional<Rect> area) {
    ClosePiece();
    pieces.push_back({key, subKey, area, data.size(), data.size()});
  }
  /// A piece within the last one started, of one of the things that its drawable draws.
  void StartSubPiece(std::uint64_t subKey, std::optional<Rect> area) {
    StartPiece(pieces.empty() ? 0 : pieces.back().key, subKey + 1, area);
  }
  std::span<const Piece> Pieces() const { return pieces; }
  /// Whether two pieces of two records hold the same.
  bool PieceMatches(const Piece& piece, const DrawRecord& other, const Piece& theirs) const {
    return piece.end - piece.begin == theirs.end - theirs.begin &&
           std::equal(data.begin() + static_cast<std::ptrdiff_t>(piece.begin),
                      data.begin() + static_cast<std::ptrdiff_t>(piece.end),
                      other.data.begin() + static_cast<std::ptrdiff_t>(theirs.begin));
  }
  /// Whether what comes before the first piece is the same in both.
  bool LeadMatches(const DrawRecord& other) const { return Lead() == other.Lead() && LeadEquals(other); }
  void ClosePiece() {
    if (!pieces.empty()) pieces.back().end = data.size();
  }

  bool IsKnown() const { return isKnown; }
  /// True only for two known records of the same inputs.
  bool Matches(const DrawRecord& other) const {
    return isKnown && other.isKnown && data == other.data &&
           std::equal(pieces.begin(), pieces.end(), other.pieces.begin(), other.pieces.end(),
                      [](const Piece& a, const Piece& b) {
                        return a.key == b.key && a.subKey == b.subKey && a.begin == b.begin && a.end == b.end;
                      });
  }

 private:
  std::size_t Lead() const { return pieces.empty() ? data.size() : pieces.front().begin; }
  bool LeadEquals(const DrawRecord& other) const {
    return std::equal(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(Lead()), other.data.begin());
  }

  std::vector<std::byte> data;
  std::vector<Piece> pieces;
  bool isKnown = true;
};

}  // namespace engine
