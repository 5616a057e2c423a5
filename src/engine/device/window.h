#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/device/bitmap.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

struct WindowConfig {
  std::string title;
  /// None for a portrait that fits the desktop, or 720 x 1280 off screen.
  std::optional<PixelSize> size;
  /// Needs no display, takes no input, and starts its graphics only when something is first drawn.
  bool offScreen = false;
  /// Shown as soon as the window opens, before anything is built for the first frame, as a phone shows an app's
  /// launch screen.
  std::optional<Color> launchColour;
};

/// The game's window and its graphics context. Make it after the `Engine`: from then on each frame is drawn into it,
/// unless `Drawing` is switched off.
class Window final : public Tracked {
 public:
  /// Throws `std::runtime_error` with one clear line when there is no display or no OpenGL ES 3.
  explicit Window(const WindowConfig& config);
  ~Window() override;

  static Ref<Window> Current();

  bool IsOffScreen() const { return config.offScreen; }
  bool IsMinimised() const { return isMinimised; }
  /// Where the game is shown, in the window's pixels; the rest is black bars.
  Rect PictureArea() const;

  /// Hands what the system has queued to `Input`, `Screen` and the engine's pause and quit.
  void PumpEvents();
  void StartGraphics();
  void Present();
  /// Shows only these areas of the picture drawn into the window since it was last shown, in its pixels from the
  /// lower left, and leaves the rest of what it shows as it was. Answers false, having shown nothing, where the
  /// system cannot: then `Present` shows the whole.
  bool PresentParts(std::span<const Rect> areas);
  /// Whether what it shows was lost or laid out anew since the last `Present`, so that the same picture must be shown
  /// again.
  bool NeedsShowing() const { return needsShowing; }

 private:
  struct Video;

  void Resize(PixelSize pixels);
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);
  void SetMinimised(bool minimised);
  /// From shares of the window's width and height, counted from the top left.
  Vector2 ShareToScreen(Vector2 share) const;
  Vector2 MouseToScreen(int x, int y) const;

  WindowConfig config;
  std::unique_ptr<Video> video;
  PixelSize pixelSize;
  bool isMinimised = false;
  bool needsShowing = true;
  /// The system's ids of the fingers that are down, by pointer id.
  std::vector<std::optional<std::int64_t>> fingers;
};

/// Runs frames at the target rate until a quit is requested. While the window is minimised the game stands still.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace engine
