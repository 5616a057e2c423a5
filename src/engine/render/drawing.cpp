#include "engine/render/drawing.h"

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

void DrawCamera(const Camera& camera, RenderTexture& target) {
  target.BeginDrawing();
  Clear(camera.clear, camera.background);
  DrawPass pass(camera);
  for (const auto& drawable : Drawable::All()) Guarded("drawing", [&] { drawable->Enqueue(pass); });
  pass.Run();
  ApplyPostProcessing(camera, target);
}

struct DrawSystem {
  DrawSystem() {
    FrameLoop::Add(Phase::Draw, [this] {
      const auto window = Window::Current();
      if (!isEnabled || !window) return;
      DrawPicture(*window);
      window->IsOffScreen() ? glFinish() : Show(*window);
    });
  }

  /// Leaves the picture bound for reading.
  void DrawPicture(Window& window) {
    window.StartGraphics();
    const PixelSize size = Screen::Size();
    if (!picture || picture->Size() != size) picture = std::make_unique<RenderTexture>(size.width, size.height);

    const auto cameras = Camera::All();
    const auto first = std::find_if(cameras.begin(), cameras.end(), [](const auto& c) { return !c->targetTexture; });
    if (first == cameras.end() || (*first)->clear != CameraClear::Color) {
      picture->BeginDrawing();
      Clear(CameraClear::Color, Color::Black);
    }
    for (const auto& camera : cameras) {
      DrawCamera(*camera, camera->targetTexture ? *camera->targetTexture : *picture);
      if (camera->targetTexture) camera->targetTexture->EndDrawing();
    }
    picture->BeginDrawing();
    Guarded("drawing", onOverlay);
    picture->EndDrawing();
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

  std::unique_ptr<Window> windowForCaptures;
  std::unique_ptr<RenderTexture> picture;
  Event<> onOverlay;
  bool isEnabled = false;
  int drawCalls = 0;
  int triangles = 0;
};

PerBoot<DrawSystem> drawSystem;

}  // namespace

void Drawing::SetEnabled(bool enabled) { drawSystem->isEnabled = enabled; }
Event<>& Drawing::OnOverlay() { return drawSystem->onOverlay; }
int Drawing::DrawCallCount() { return drawSystem->drawCalls; }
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
