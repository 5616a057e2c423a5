#include "engine/render/drawing.h"

#include <map>
#include <ranges>
#include <span>
#include <unordered_map>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/core/time.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/gl.h"
#include "engine/render/post_processing.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

void Clear(CameraClear what, Color color) {
  if (what == CameraClear::Nothing) return;
  glDepthMask(GL_TRUE);
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_DEPTH_BUFFER_BIT | (what == CameraClear::Color ? GL_COLOR_BUFFER_BIT : 0));
}

std::unique_ptr<DrawPass> Enqueue(const Camera& camera) {
  auto pass = std::make_unique<DrawPass>(camera);
  for (const auto& drawable : Drawable::All()) Guarded("drawing", [&] { drawable->Enqueue(*pass); });
  return pass;
}

void DrawCamera(const Camera& camera, DrawPass& pass, RenderTexture& target) {
  target.BeginDrawing();
  Clear(camera.clear, camera.background);
  pass.Run();
  ApplyPostProcessing(camera, target);
}

/// What a camera would draw, and where.
DrawRecord RecordOf(const Camera& camera, DrawPass& pass, const RenderTexture& target) {
  DrawRecord record;
  // Which picture it draws into, but not its pixels, which the drawing itself changes.
  record.Add(target.Serial());
  DescribePostProcessing(camera, record);
  pass.Record(record);
  return record;
}

/// A copy of the screen's picture as the first of its cameras left it, with what they drew then.
struct KeptPicture {
  bool Holds(std::span<const DrawRecord> drawn) const {
    return texture && drawn.size() == records.size() &&
           std::equal(drawn.begin(), drawn.end(), records.begin(),
                      [](const DrawRecord& a, const DrawRecord& b) { return a.Matches(b); });
  }

  std::unique_ptr<RenderTexture> texture;
  std::vector<DrawRecord> records;
};

struct DrawSystem {
  DrawSystem() {
    FrameLoop::Add(Phase::Draw, [this] {
      const auto window = Window::Current();
      if (!isEnabled || !window) return;
      const bool isNew = DrawPicture(*window, /*mayWait=*/true);
      // A window keeps showing the last picture until it is told otherwise or loses it.
      if (window->IsOffScreen()) {
        glFinish();
      } else if (isNew || window->NeedsShowing()) {
        Show(*window);
      }
      unshown = std::vector<Rect>{};
    });
  }

  /// Leaves the picture bound for reading. Only what changed since the last picture is drawn: a camera of a texture
  /// that would draw the same again is skipped; on a still screen, what has stood still comes from the backdrop, and
  /// only what moves is drawn over it, at no more than `StillRate` pictures a second unless a finger is down; when
  /// the things that changed on the screen, where they were and where they are, cover only part of it, only that part
  /// is drawn again, of only what reaches into it; otherwise the screen's cameras that would draw the same as before
  /// come from a kept copy of their picture, once they have done so for two pictures running; and when nothing would
  /// change at all, nothing is drawn. Answers whether the picture changed.
  bool DrawPicture(Window& window, bool mayWait) {
    window.StartGraphics();
    const PixelSize size = Screen::Size();
    if (!picture || picture->Size() != size) {
      picture = std::make_unique<RenderTexture>(size.width, size.height);
      kept = {};
      backdrop.Forget();
      isPictureWhole = false;
    }

    const auto cameras = Camera::All();
    const auto first = std::find_if(cameras.begin(), cameras.end(), [](const auto& c) { return !c->targetTexture; });
    const bool needsClear = first == cameras.end() || (*first)->clear != CameraClear::Color;
    std::vector<ShownCamera> shown;
    for (const auto& camera : cameras) {
      auto pass = Enqueue(*camera);
      RenderTexture& target = camera->targetTexture ? *camera->targetTexture : *picture;
      DrawRecord record = RecordOf(*camera, *pass, target);
      if (!camera->targetTexture) {
        shown.push_back({camera, std::move(pass), std::move(record)});
        continue;
      }
      DrawRecord& last = textureRecords[camera->GetNode().InstanceId()];
      if (record.Matches(last)) continue;
      last = std::move(record);
      Draw(*camera, *pass, target);
      target.EndDrawing();
    }

    DrawRecord overlay;
    Guarded("drawing", [&] { this->overlay.describe(overlay); });
    const auto changes = ChangedAreas(shown, overlay);
    if (changes && changes->empty()) {
      picture->EndDrawing();
      return false;
    }
    const bool isStill = IsStill(shown);
    // What waits is compared with the picture shown, so that it is drawn in the next one.
    if (mayWait && isStill && IsTooSoon()) {
      picture->EndDrawing();
      return false;
    }
    overlayRecord = std::move(overlay);
    backdrop.NoteChanges(shown, screenRecords);
    stillPictures = isStill ? stillPictures + 1 : 0;
    DrawChanges(changes, shown, needsClear, isStill);
    NoteUnshown();
    lastPictureAt = Time::RealNow();
    screenRecords.clear();
    for (ShownCamera& camera : shown) screenRecords.push_back(std::move(camera.record));
    return true;
  }

  /// Shows the window what changed since it was last shown: only those parts, where the window can show parts and
  /// the picture fills it pixel for pixel.
  void Show(Window& window) const {
    const Rect area = window.PictureArea();
    const auto whole = [](float pixels) { return static_cast<int>(pixels); };
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (unshown && !window.NeedsShowing() && area.Min() == Vector2::Zero && picture->Size() == Screen::NativeSize() &&
        area.Max() == picture->Size().AsVector()) {
      for (const Rect& part : *unshown) {
        const int x0 = static_cast<int>(std::floor(part.x)), y0 = static_cast<int>(std::floor(part.y));
        const int x1 = static_cast<int>(std::ceil(part.Max().x)), y1 = static_cast<int>(std::ceil(part.Max().y));
        glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      }
      if (window.PresentParts(*unshown)) return;
    }
    if (area.Min() != Vector2::Zero) Clear(CameraClear::Color, Color::Black);
    glBlitFramebuffer(0, 0, picture->Width(), picture->Height(), whole(area.x), whole(area.y), whole(area.Max().x),
                      whole(area.Max().y), GL_COLOR_BUFFER_BIT,
                      picture->Size() == Screen::NativeSize() ? GL_NEAREST : GL_LINEAR);
    window.Present();
  }

 private:
  struct Waiting {
    Ref<Camera> camera;
    std::unique_ptr<DrawPass> pass;
  };

  using Shown = ShownCamera;

  /// One picture's progress.
  struct Frame {
    bool needsClear;
    /// While it is true, every screen camera so far would draw what it drew in the last picture, and waits.
    bool isSettling = true;
    std::vector<DrawRecord> records;
    std::vector<Waiting> waiting;
  };

  /// Pictures a second at most of a still screen where things move and no finger is down: an idle, a particle or a
  /// sway looks as smooth at this rate, and a picture costs little more than its own drawing.
  static constexpr float StillRate = 30;
  /// A still screen keeps its backdrop once its cameras have not moved for this many pictures, so that a camera
  /// that stops for a moment costs no copy.
  static constexpr int StillPicturesBeforeBackdrop = Backdrop::StillPictures;
  /// How often a backdrop that holds less than it could is made again, in pictures.
  static constexpr int RemakePictures = 60;

  /// Whether no camera of the screen moved, or came or went, since the last picture.
  bool IsStill(std::span<const Shown> shown) const {
    return isPictureWhole && shown.size() == screenRecords.size() &&
           std::ranges::all_of(std::views::iota(std::size_t{0}, shown.size()), [&](std::size_t c) {
             return shown[c].record.IsKnown() && screenRecords[c].IsKnown() &&
                    shown[c].record.LeadMatches(screenRecords[c]);
           });
  }

  bool IsTooSoon() const {
    // A quarter of a picture's time early is not too soon, for a display whose rate is not a multiple of it.
    const float period = 1 / StillRate;
    return Input::TouchCount() == 0 && Time::RealNow() - lastPictureAt < period * 0.75f;
  }

  void DrawChanges(const std::optional<std::vector<Rect>>& changes, std::span<Shown> shown, bool needsClear,
                   bool isStill) {
    const Rect whole = Rect::Between({}, picture->Size().AsVector());
    const std::vector<Rect> everywhere{whole};
    drawnParts = std::nullopt;
    const auto held = backdrop.HeldFor(shown);
    // Now and then, one that holds less than it could is made again, once what moved as it was made stands still.
    const bool mayMake = isStill && stillPictures >= StillPicturesBeforeBackdrop && picture->CanBeCopied() &&
                         (!held || stillPictures % RemakePictures == 0);
    if (const auto cut = mayMake ? backdrop.CutNow(shown) : std::nullopt;
        cut && (!held || Backdrop::Holds(*cut) > Backdrop::Holds(*held))) {
      MakeBackdrop(*cut, shown, needsClear);
      return DrawOverBackdrop(*cut, shown, everywhere);
    }
    if (held) {
      drawnParts = changes;
      return DrawOverBackdrop(*held, shown, changes.value_or(everywhere));
    }
    if (backdrop.IsKept()) backdrop.Forget();
    // A camera that spreads pixels over their neighbours takes in what those before it drew, and one drawn again in
    // part would lose what it spread there from outside: only the backdrop keeps that.
    const bool spreads = std::ranges::any_of(shown, [](const Shown& camera) { return SpreadsPixels(*camera.camera); });
    if (!changes || spreads) return DrawWhole(shown, needsClear);
    for (const Rect& area : *changes) DrawPart(area, shown, needsClear);
    drawnParts = changes;
    picture->EndDrawing();
    drawCalls = gl::TakeDrawCallCount();
    triangles = gl::TakeTriangleCount();
  }

  void NoteUnshown() {
    if (!drawnParts) {
      unshown = std::nullopt;
    } else if (unshown) {
      unshown->insert(unshown->end(), drawnParts->begin(), drawnParts->end());
    }
  }

  /// Draws what the backdrop will hold, keeps a copy of it, and leaves the picture as it was, for the rest to be drawn
  /// over it.
  void MakeBackdrop(const Backdrop::Cut& cut, std::span<Shown> shown, bool needsClear) {
    picture->BeginDrawing();
    if (needsClear) Clear(CameraClear::Color, Color::Black);
    for (std::size_t c = 0; c < cut.camera; ++c) Draw(*shown[c].camera, *shown[c].pass, *picture);
    if (cut.entersCamera) {
      const Shown& entered = shown[cut.camera];
      ++passCount;
      picture->BeginDrawing();
      Clear(entered.camera->clear, entered.camera->background);
      entered.pass->Run(std::nullopt, cut.held, DrawPass::Share::Held);
    }
    picture->CopyTo(backdrop.TextureOf(picture->Size()), Rect::Between({}, picture->Size().AsVector()));
    backdrop.Keep(cut, shown);
  }

  /// In each area: the backdrop, and over it all that it does not hold.
  void DrawOverBackdrop(const Backdrop::Cut& cut, std::span<Shown> shown, std::span<const Rect> areas) {
    RenderTexture& held = backdrop.TextureOf(picture->Size());
    for (const Rect& area : areas) {
      gl::SetDrawingArea(area);
      held.CopyTo(*picture, area);
      for (std::size_t c = cut.camera; c < shown.size(); ++c) {
        ++passCount;
        picture->BeginDrawing();
        if (c == cut.camera && cut.entersCamera) {
          shown[c].pass->Run(area, cut.held, DrawPass::Share::Rest);
          continue;
        }
        Clear(shown[c].camera->clear, shown[c].camera->background);
        shown[c].pass->Run(area);
      }
      ++passCount;
      picture->BeginDrawing();
      Guarded("drawing", this->overlay.draw);
      gl::SetDrawingArea(std::nullopt);
    }
    picture->EndDrawing();
    isPictureWhole = true;
    drawCalls = gl::TakeDrawCallCount();
    triangles = gl::TakeTriangleCount();
  }

  /// Past this share of the picture, drawing parts of it again saves little, and the kept copy may save more.
  static constexpr float LargestPartShare = 0.85f;
  /// Each part drawn again takes another turn through everything that reaches into it.
  static constexpr std::size_t MostParts = 4;

  /// The parts of the picture that differ from the last one: none at all when nothing does, and no list when the
  /// whole must be drawn again, since a camera or the overlay changed, or a thing that changed cannot tell where it
  /// draws. It does not ask whether a camera spreads its pixels.
  std::optional<std::vector<Rect>> ChangedAreas(std::span<const Shown> shown, const DrawRecord& overlay) const {
    if (!isPictureWhole || !overlay.Matches(overlayRecord) || shown.size() != screenRecords.size()) return std::nullopt;
    std::vector<Rect> changed;
    std::optional<std::size_t> firstChanged;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const DrawRecord& now = shown[i].record;
      const DrawRecord& was = screenRecords[i];
      if (now.Matches(was)) continue;
      if (!now.IsKnown() || !was.IsKnown() || !now.LeadMatches(was) || !AddChanges(was, now, changed)) {
        return std::nullopt;
      }
      if (!firstChanged) firstChanged = i;
    }
    if (!firstChanged) return changed;
    const Rect whole = Rect::Between({}, picture->Size().AsVector());
    std::vector<Rect> parts = Joined(changed, whole);
    float covered = 0;
    for (const Rect& part : parts) covered += part.width * part.height;
    if (covered > LargestPartShare * whole.width * whole.height) return std::nullopt;
    return parts;
  }

  /// Areas within the picture, none of them overlapping, and no more than `MostParts`: two join when that adds less
  /// to draw than any other two would.
  static std::vector<Rect> Joined(std::span<const Rect> areas, const Rect& whole) {
    std::vector<Rect> parts;
    const auto size = [](const Rect& area) { return area.width * area.height; };
    for (const Rect& area : areas) {
      const Rect inside = area.Intersection(whole);
      if (!inside.IsEmpty()) parts.push_back(inside);
    }
    for (;;) {
      std::optional<std::pair<std::size_t, std::size_t>> best;
      float leastGrowth = 0;
      for (std::size_t a = 0; a < parts.size(); ++a) {
        for (std::size_t b = a + 1; b < parts.size(); ++b) {
          const float growth = size(parts[a].Union(parts[b])) - size(parts[a]) - size(parts[b]);
          if (!parts[a].Overlaps(parts[b]) && parts.size() <= MostParts && growth > 0) continue;
          if (!best || growth < leastGrowth) best = {a, b}, leastGrowth = growth;
        }
      }
      if (!best) return parts;
      parts[best->first] = parts[best->first].Union(parts[best->second]);
      parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(best->second));
    }
  }

  /// Adds to `changed` where each piece that differs was and is; false when one of them cannot tell, or when two
  /// that stayed the same swapped places, which changes where they overlap.
  static bool AddChanges(const DrawRecord& was, const DrawRecord& now, std::vector<Rect>& changed) {
    const auto add = [&changed](const std::optional<Rect>& area) {
      if (!area) return false;
      if (!area->IsEmpty()) changed.push_back(area->Grown(DrawRecord::PieceMargin));
      return true;
    };
    std::unordered_map<std::uint64_t, std::size_t> earlier;
    const auto keyOf = [](const DrawRecord::Piece& piece) { return piece.key * 0x9E3779B97F4A7C15u ^ piece.subKey; };
    for (std::size_t i = 0; i < was.Pieces().size(); ++i) {
      // Two pieces whose keys mix to the same number are taken as changed, which is always safe.
      if (!earlier.emplace(keyOf(was.Pieces()[i]), i).second) return false;
    }
    std::vector<bool> isSeen(was.Pieces().size());
    std::optional<std::size_t> lastKept;
    for (const DrawRecord::Piece& piece : now.Pieces()) {
      const auto found = earlier.find(keyOf(piece));
      const DrawRecord::Piece* before = found == earlier.end() ? nullptr : &was.Pieces()[found->second];
      if (before && (before->key != piece.key || before->subKey != piece.subKey)) before = nullptr;
      if (!before) {
        if (!add(piece.area)) return false;
        continue;
      }
      isSeen[found->second] = true;
      if (!now.PieceMatches(piece, was, *before)) {
        if (!add(piece.area) || !add(before->area)) return false;
        continue;
      }
      if (lastKept && found->second < *lastKept) return false;
      lastKept = found->second;
    }
    for (std::size_t i = 0; i < isSeen.size(); ++i) {
      if (!isSeen[i] && !add(was.Pieces()[i].area)) return false;
    }
    return true;
  }

  /// Draws again, in that area alone, what reaches into it.
  void DrawPart(const Rect& area, std::span<Shown> shown, bool needsClear) {
    gl::SetDrawingArea(area);
    picture->BeginDrawing();
    if (needsClear) Clear(CameraClear::Color, Color::Black);
    for (Shown& camera : shown) {
      ++passCount;
      picture->BeginDrawing();
      Clear(camera.camera->clear, camera.camera->background);
      camera.pass->Run(area);
    }
    ++passCount;
    Guarded("drawing", this->overlay.draw);
    gl::SetDrawingArea(std::nullopt);
  }

  void DrawWhole(std::span<Shown> shown, bool needsClear) {
    Frame frame{.needsClear = needsClear};
    for (Shown& camera : shown) {
      const std::size_t index = frame.records.size();
      if (frame.isSettling && index < screenRecords.size() && camera.record.Matches(screenRecords[index])) {
        frame.records.push_back(camera.record);
        frame.waiting.push_back({camera.camera, std::move(camera.pass)});
        continue;
      }
      Settle(frame, /*keepsDepth=*/camera.camera->clear == CameraClear::Nothing);
      frame.records.push_back(camera.record);
      Draw(*camera.camera, *camera.pass, *picture);
    }
    Settle(frame, /*keepsDepth=*/false);
    picture->BeginDrawing();
    ++passCount;
    Guarded("drawing", this->overlay.draw);
    picture->EndDrawing();
    isPictureWhole = true;
    drawCalls = gl::TakeDrawCallCount();
    triangles = gl::TakeTriangleCount();
  }

  void Draw(const Camera& camera, DrawPass& pass, RenderTexture& target) {
    ++passCount;
    DrawCamera(camera, pass, target);
  }

  /// Brings the picture to where the waiting cameras would leave it: from the kept copy, or by drawing them and
  /// keeping a copy. A camera that keeps the depth of those before it needs them drawn.
  void Settle(Frame& frame, bool keepsDepth) {
    if (!std::exchange(frame.isSettling, false)) return;
    const std::span drawn(frame.records.data(), frame.waiting.size());
    if (!frame.waiting.empty() && !keepsDepth && kept.Holds(drawn)) {
      kept.texture->CopyTo(*picture);
      return frame.waiting.clear();
    }
    if (frame.needsClear) {
      picture->BeginDrawing();
      Clear(CameraClear::Color, Color::Black);
    }
    for (auto& [camera, pass] : frame.waiting) Draw(*camera, *pass, *picture);
    if (!frame.waiting.empty() && !keepsDepth && picture->CanBeCopied()) {
      if (!kept.texture || kept.texture->Size() != picture->Size()) {
        kept.texture = std::make_unique<RenderTexture>(picture->Width(), picture->Height());
      }
      picture->CopyTo(*kept.texture);
      kept.records.assign(drawn.begin(), drawn.end());
    }
    frame.waiting.clear();
  }

  struct Overlay {
    Action<> draw;
    Action<DrawRecord&> describe;
  };

 public:
  std::unique_ptr<Window> windowForCaptures;
  std::unique_ptr<RenderTexture> picture;
  Overlay overlay;
  bool isEnabled = false;
  int drawCalls = 0;
  int passCount = 0;
  int triangles = 0;

 private:
  /// What was drawn for the last picture.
  std::vector<DrawRecord> screenRecords;
  std::map<int, DrawRecord> textureRecords;
  DrawRecord overlayRecord;
  /// Whether the picture is the last one, whole.
  bool isPictureWhole = false;
  KeptPicture kept;
  Backdrop backdrop;
  /// What changed in the picture since the window last showed it: none when the whole may have.
  std::optional<std::vector<Rect>> unshown = std::vector<Rect>{};
  /// What the last picture drew again, from the picture's lower left: none when it drew the whole.
  std::optional<std::vector<Rect>> drawnParts;
  /// Pictures running in which no camera of the screen moved.
  int stillPictures = 0;
  float lastPictureAt = 0;
};

PerBoot<DrawSystem> drawSystem;

}  // namespace

void Drawing::SetEnabled(bool enabled) { drawSystem->isEnabled = enabled; }
void Drawing::SetOverlay(Action<> draw, Action<DrawRecord&> describe) {
  drawSystem->overlay = {std::move(draw), std::move(describe)};
}
int Drawing::DrawCallCount() { return drawSystem->drawCalls; }
int Drawing::PassCount() { return drawSystem->passCount; }
int Drawing::TriangleCount() { return drawSystem->triangles; }

Bitmap Drawing::Capture() {
  if (!Window::Current()) {
    drawSystem->windowForCaptures =
        std::make_unique<Window>(WindowConfig{.size = Screen::NativeSize(), .offScreen = true});
    SetEnabled(false);
  }
  drawSystem->DrawPicture(*Window::Current(), /*mayWait=*/false);

  Bitmap bitmap{.size = Screen::Size()};
  bitmap.bytes.resize(static_cast<std::size_t>(bitmap.size.width) * bitmap.size.height * Bitmap::BytesPerPixel);
  glReadPixels(0, 0, bitmap.size.width, bitmap.size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  bitmap.FlipRows();
  for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += Bitmap::BytesPerPixel) bitmap.bytes[alpha] = 255;
  return bitmap;
}

}  // namespace engine
