/*
 * Works out which part of the screen's picture can be reused from a kept texture and which must be
 * drawn again. NoteChanges runs first for each picture, advancing a counter and stamping the views
 * and pieces whose records differ from the last ones. CutNow reads those stamps to choose what has
 * stood still long enough, and Keep stores that choice with copies of the records behind it.
 * Later, HeldFor ignores the stamps and compares new records with the stored ones. Stamps and keys
 * go by a camera's index in the list, not by the camera itself.
 */
#include "engine/render/backdrop.h"

#include <algorithm>
#include <iterator>

#include "engine/render/camera.h"
#include "engine/render/post_processing.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Opaque things hide one another by depth, whatever their order; the rest blend in order.
bool IsOpaque(DrawQueue queue) { return queue <= DrawQueue::Scenery; }

}  // namespace

Backdrop::PieceKey Backdrop::KeyOf(std::size_t camera, const DrawRecord::Piece& piece) {
  // Unsigned arithmetic wraps, so two different pieces can share a key, though rarely; Keep gives
  // up on a cut in which that happens.
  return (piece.key * 0x9E3779B97F4A7C15u ^ piece.subKey) * 31 + camera;
}

void Backdrop::NoteChanges(std::span<const ShownCamera> shown, std::span<const DrawRecord> last) {
  ++picture;
  if (shown.size() != last.size()) {
    // With a camera added or gone, an index may mean another camera than before, so each view
    // counts as changed now.
    lastViewChanges.assign(shown.size(), picture);
    return;
  }
  lastViewChanges.resize(shown.size(), picture);
  for (std::size_t c = 0; c < shown.size(); ++c) {
    const DrawRecord& now = shown[c].record;
    const DrawRecord& was = last[c];
    // The lead holds what affects the whole view, such as its matrix and lighting, so a difference
    // there makes comparing single pieces pointless.
    if (!now.IsKnown() || !was.IsKnown() || !now.LeadMatches(was)) {
      lastViewChanges[c] = picture;
      continue;
    }
    if (now.Matches(was)) continue;
    // Pieces are matched by key rather than by position, so one inserted in the middle does not
    // mark those after it as changed. A piece that vanished gets no stamp here; HeldFor notices it
    // by counting.
    std::unordered_map<PieceKey, std::size_t> earlier;
    for (std::size_t i = 0; i < was.Pieces().size(); ++i) earlier.emplace(KeyOf(c, was.Pieces()[i]), i);
    for (const DrawRecord::Piece& piece : now.Pieces()) {
      const PieceKey key = KeyOf(c, piece);
      const auto found = earlier.find(key);
      if (found == earlier.end() || !now.PieceMatches(piece, was, was.Pieces()[found->second])) {
        lastChanges[key] = picture;
      }
    }
  }
  // What has stood still long enough is told apart by its absence.
  if (picture % 256 == 0) std::erase_if(lastChanges, [this](const auto& entry) { return !HasMoved(entry.first); });
}

bool Backdrop::HasMoved(PieceKey key) const {
  const auto found = lastChanges.find(key);
  // A piece stamped in picture 20 still counts as moved in picture 27, since 7 < 8, and as still
  // from picture 28 on.
  return found != lastChanges.end() && picture - found->second < StillPictures;
}

bool Backdrop::HasMoved(std::size_t camera, const ShownCamera& shown) const {
  if (camera >= lastViewChanges.size() || picture - lastViewChanges[camera] < StillPictures) return true;
  return std::ranges::any_of(shown.record.Pieces(),
                             [&](const DrawRecord::Piece& piece) { return HasMoved(KeyOf(camera, piece)); });
}

// Opaque items go first, in a loop of their own, because the blending ones are then tested against
// the areas of all opaque items that moved.
std::vector<std::size_t> Backdrop::HeldOf(std::size_t camera, const ShownCamera& shown) const {
  const auto items = shown.pass->RecordedItems();
  const auto pieces = shown.record.Pieces();
  std::vector<std::size_t> held(items.size());
  std::vector<std::optional<Rect>> moving;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!IsOpaque(items[i].queue)) continue;
    const auto own = pieces.subspan(items[i].firstPiece, items[i].pieceCount);
    const bool moved = std::ranges::any_of(own, [&](const auto& piece) { return HasMoved(KeyOf(camera, piece)); });
    // An opaque item is held whole or not at all: one moved piece puts it, with the areas of all
    // its pieces, among the moving.
    held[i] = moved ? 0 : items[i].pieceCount;
    if (moved) std::ranges::transform(own, std::back_inserter(moving), &DrawRecord::Piece::area);
  }
  // What blends goes in up to the first thing that moves, or that something opaque and moving, drawn after it,
  // would cover.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (IsOpaque(items[i].queue)) continue;
    std::size_t still = 0;
    while (still < items[i].pieceCount) {
      const DrawRecord::Piece& piece = pieces[items[i].firstPiece + still];
      if (HasMoved(KeyOf(camera, piece)) || Meets(piece.area, moving)) break;
      ++still;
    }
    if (still == items[i].pieceCount) {
      held[i] = still;
      continue;
    }
    // Of five pieces with the third moving, two are held if the item draws in pieces, else none.
    // Nothing that blends after it may be held, since it would end up beneath the pieces still to
    // be drawn.
    held[i] = items[i].drawsInPieces ? still : 0;
    break;
  }
  return held;
}

bool Backdrop::Meets(const std::optional<Rect>& area, std::span<const std::optional<Rect>> others) {
  return std::ranges::any_of(others, [&](const std::optional<Rect>& other) {
    // Either piece may spill past its area by the margin, so one is grown for both: 2 * 5 = 10
    // pixels. With an empty list even an unknown area meets nothing.
    return !area || !other || area->Grown(2 * DrawRecord::PieceMargin).Overlaps(*other);
  });
}

// Finds the first camera with movement; those before it are held whole. If none moved, `camera`
// ends at the list's size and the cut holds every camera without entering one.
std::optional<Backdrop::Cut> Backdrop::CutNow(std::span<const ShownCamera> shown) const {
  std::size_t camera = 0;
  while (camera < shown.size() && !HasMoved(camera, shown[camera])) ++camera;
  for (std::size_t c = camera; c < shown.size(); ++c) {
    // Drawn again in part, it could not spread its pixels.
    if (SpreadsPixels(*shown[c].camera)) return std::nullopt;
  }
  Cut cut{.camera = camera};
  // Asked apart from HasMoved, which is also true when only some pieces moved. In that case the
  // camera can still be entered; when its view changed, nothing of it can be reused.
  const bool viewMoved =
      camera < shown.size() && (camera >= lastViewChanges.size() || picture - lastViewChanges[camera] < StillPictures);
  if (camera < shown.size() && !viewMoved && shown[camera].record.IsKnown()) {
    cut.entersCamera = true;
    cut.held = HeldOf(camera, shown[camera]);
  }
  if (camera == 0 && !cut.entersCamera) return std::nullopt;
  return cut;
}

void Backdrop::Keep(const Cut& cut, std::span<const ShownCamera> shown) {
  Kept made{.cut = cut};
  // The entered camera's record is kept too: a cut at camera 2 that enters it keeps three records,
  // and one that does not keeps two.
  const std::size_t count = std::min(shown.size(), cut.camera + (cut.entersCamera ? 1 : 0));
  for (std::size_t c = 0; c < count; ++c) made.records.push_back(shown[c].record);
  if (cut.entersCamera) {
    const ShownCamera& entered = shown[cut.camera];
    const auto items = entered.pass->RecordedItems();
    for (std::size_t i = 0; i < items.size() && i < cut.held.size(); ++i) {
      for (std::size_t p = items[i].firstPiece; p < items[i].firstPiece + cut.held[i]; ++p) {
        const PieceKey key = KeyOf(cut.camera, entered.record.Pieces()[p]);
        // Two pieces of one key could not be told apart later.
        if (!made.heldPieces.emplace(key, p).second) return Forget();
        if (!IsOpaque(items[i].queue)) made.heldBlended.push_back(key);
      }
    }
  }
  kept = std::move(made);
}

void Backdrop::Forget() { kept.reset(); }

std::optional<Backdrop::Cut> Backdrop::HeldFor(std::span<const ShownCamera> shown) const {
  if (!kept) return std::nullopt;
  const Cut& cut = kept->cut;
  // The loops below index `shown` by the kept records, so this check has to come first.
  if (shown.size() < kept->records.size()) return std::nullopt;
  for (std::size_t c = 0; c < cut.camera; ++c) {
    if (!shown[c].record.Matches(kept->records[c])) return std::nullopt;
  }
  for (std::size_t c = cut.camera; c < shown.size(); ++c) {
    if (SpreadsPixels(*shown[c].camera)) return std::nullopt;
  }
  if (!cut.entersCamera) return cut;

  const DrawRecord& now = shown[cut.camera].record;
  const DrawRecord& was = kept->records[cut.camera];
  if (!now.IsKnown() || !now.LeadMatches(was)) return std::nullopt;
  const auto items = shown[cut.camera].pass->RecordedItems();
  // A piece is held only if its key is known and its bytes equal those it had when the texture was
  // drawn.
  const auto isHeld = [&](const DrawRecord::Piece& piece) {
    const auto found = kept->heldPieces.find(KeyOf(cut.camera, piece));
    return found != kept->heldPieces.end() && now.PieceMatches(piece, was, was.Pieces()[found->second]);
  };
  // The counts are built anew because items may have been added or removed since, so the kept ones
  // may belong to other positions.
  Cut current{.camera = cut.camera, .entersCamera = true, .held = std::vector<std::size_t>(items.size())};
  std::size_t matched = 0;
  bool isBlendingClosed = false;
  std::vector<PieceKey> blended;
  std::vector<std::optional<Rect>> moving, heldBlending;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawPass::RecordedItem& item = items[i];
    std::size_t held = 0;
    while (held < item.pieceCount && isHeld(now.Pieces()[item.firstPiece + held])) ++held;
    for (std::size_t p = held; p < item.pieceCount; ++p) {
      // One that it holds changed, or comes after one that it does not.
      if (kept->heldPieces.contains(KeyOf(cut.camera, now.Pieces()[item.firstPiece + p]))) return std::nullopt;
    }
    if (held != 0 && held != item.pieceCount && !item.drawsInPieces) return std::nullopt;
    // Compared at the end with the number of kept pieces; a smaller sum means that one has
    // disappeared.
    matched += held;
    const auto own = now.Pieces().subspan(item.firstPiece, item.pieceCount);
    if (IsOpaque(item.queue)) {
      if (held != item.pieceCount) std::ranges::transform(own, std::back_inserter(moving), &DrawRecord::Piece::area);
    } else {
      // A blending item before this one is not fully held, so it would be drawn over this one
      // instead of under it.
      if (isBlendingClosed && held > 0) return std::nullopt;
      isBlendingClosed |= held != item.pieceCount;
      for (const DrawRecord::Piece& piece : own.first(held)) {
        blended.push_back(KeyOf(cut.camera, piece));
        heldBlending.push_back(piece.area);
      }
    }
    current.held[i] = held;
  }
  // One that it holds is gone, or what moves and is opaque, drawn after what it holds that blends, would cover it.
  if (matched != kept->heldPieces.size() || blended != kept->heldBlended) return std::nullopt;
  if (std::ranges::any_of(heldBlending, [&](const auto& area) { return Meets(area, moving); })) return std::nullopt;
  return current;
}

// The texture is replaced only when the size differs, and a reference from an earlier call is
// dangling after that.
RenderTexture& Backdrop::TextureOf(PixelSize size) {
  if (!texture || texture->Size() != size) texture = std::make_unique<RenderTexture>(size.width, size.height);
  return *texture;
}

}  // namespace engine
