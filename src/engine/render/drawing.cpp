#include "engine/render/drawing.h"

#include <map>
#include <span>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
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
  DrawRecord record = pass.Record();
  // Which picture it draws into, but not its pixels, which the drawing itself changes.
  record.Add(target.Serial());
  DescribePostProcessing(camera, record);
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
      DrawPicture(*window);
      window->IsOffScreen() ? glFinish() : Show(*window);
    });
  }

  /// Leaves the picture bound for reading. Only what changed since the last picture is drawn: a camera of a texture
  /// that would draw the same again is skipped; the screen's cameras that would draw the same as before come from a
  /// kept copy of their picture, once they have done so for two pictures running; and when nothing would change at
  /// all, nothing is drawn.
  void DrawPicture(Window& window) {
    window.StartGraphics();
    const PixelSize size = Screen::Size();
    if (!picture || picture->Size() != size) {
      picture = std::make_unique<RenderTexture>(size.width, size.height);
      kept = {};
      isPictureWhole = false;
    }

    const auto cameras = Camera::All();
    const auto first = std::find_if(cameras.begin(), cameras.end(), [](const auto& c) { return !c->targetTexture; });
    const bool needsClear = first == cameras.end() || (*first)->clear != CameraClear::Color;
    Frame frame{.needsClear = needsClear};
    for (const auto& camera : cameras) {
      auto pass = Enqueue(*camera);
      RenderTexture& target = camera->targetTexture ? *camera->targetTexture : *picture;
      DrawRecord record = RecordOf(*camera, *pass, target);
      if (camera->targetTexture) {
        DrawRecord& last = textureRecords[camera->GetNode().InstanceId()];
        if (record.Matches(last)) continue;
        last = std::move(record);
        Settle(frame, /*keepsDepth=*/false);
        Draw(*camera, *pass, target);
        target.EndDrawing();
        continue;
      }
      const std::size_t index = frame.records.size();
      if (frame.isSettling && index < screenRecords.size() && record.Matches(screenRecords[index])) {
        frame.records.push_back(std::move(record));
        frame.waiting.push_back({camera, std::move(pass)});
        continue;
      }
      Settle(frame, /*keepsDepth=*/camera->clear == CameraClear::Nothing);
      frame.records.push_back(std::move(record));
      Draw(*camera, *pass, target);
    }

    DrawRecord overlay;
    Guarded("drawing", [&] { this->overlay.describe(overlay); });
    const bool isUnchanged = frame.isSettling && frame.records.size() == screenRecords.size() &&
                             overlay.Matches(overlayRecord) && isPictureWhole;
    screenRecords = std::move(frame.records);
    overlayRecord = std::move(overlay);
    if (isUnchanged) return picture->EndDrawing();
    Settle(frame, /*keepsDepth=*/false);
    picture->BeginDrawing();
    ++passCount;
    Guarded("drawing", this->overlay.draw);
    picture->EndDrawing();
    isPictureWhole = true;
    drawCalls = gl::TakeDrawCallCount();
    triangles = gl::TakeTriangleCount();
  }

  void Show(Window& window) const {
    const Rect area = window.PictureArea();
    const auto whole = [](float pixels) { return static_cast<int>(pixels); };
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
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

  /// One picture's progress.
  struct Frame {
    bool needsClear;
    /// While it is true, every screen camera so far would draw what it drew in the last picture, and waits.
    bool isSettling = true;
    std::vector<DrawRecord> records;
    std::vector<Waiting> waiting;
  };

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
  drawSystem->DrawPicture(*Window::Current());

  Bitmap bitmap{.size = Screen::Size()};
  bitmap.bytes.resize(static_cast<std::size_t>(bitmap.size.width) * bitmap.size.height * Bitmap::BytesPerPixel);
  glReadPixels(0, 0, bitmap.size.width, bitmap.size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  bitmap.FlipRows();
  for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += Bitmap::BytesPerPixel) bitmap.bytes[alpha] = 255;
  return bitmap;
}

}  // namespace engine
