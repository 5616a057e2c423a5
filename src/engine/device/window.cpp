/*
 * Opens the SDL window with its OpenGL ES context, feeds its events to `Input` and `Engine`, shows
 * finished pictures and paces the game. `RunMainLoop` pumps events, runs a frame unless the window
 * is minimised, then waits until the next is due. Mouse and finger positions pass through
 * `ShareToScreen`, which uses the same `PictureArea` that `Resize` reports to `Screen`, so input
 * and picture agree. `Window::Video` owns what the system hands out, and is absent while an
 * off-screen window has not started its graphics.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/assets/http.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/drawing.h"
#include "engine/render/gl.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

constexpr PixelSize FullSize{720, 1280};
constexpr PixelSize SmallestSize{180, 320};
/// Width over height. Outside these the picture gets bars.
constexpr float WidestShape = 9.0f / 16, NarrowestShape = 9.0f / 21;

constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},       {SDLK_SPACE, Key::Space},  {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_F3, Key::F3},        {SDLK_F4, Key::F4},
    {SDLK_n, Key::N},           {SDLK_q, Key::Q},
};

PerBoot<Ref<Window>> current;

[[noreturn]] void ThrowVideoError(std::string_view problem) {
  throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

// Picks a 9 to 16 size, in steps of 16 pixels of height, that leaves room for the title bar. A
// usable height of 1040 leaves 976, which is 61 units, so 549 x 976.
PixelSize SizeThatFitsDesktop() {
  constexpr int RoomForTitleBar = 64;
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return FullSize;
  const int units = std::clamp(desktop.h - RoomForTitleBar, SmallestSize.height, FullSize.height) / 16;
  return {units * 9, units * 16};
}

void HandleKey(const SDL_KeyboardEvent& event) {
  const bool isDown = event.state == SDL_PRESSED;
  if (isDown && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
    // Pasting arrives as text, like typing. V is not in `Keys`, so no key event follows.
    Input::Inject({.kind = Kind::Text, .text = Device::Clipboard()});
  }
  for (const auto& [code, key] : Keys) {
    if (code == event.keysym.sym) Input::Inject({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .key = key});
  }
}

}  // namespace

/// The system's call that shows a part of what was drawn into a window, where its graphics have one: GLX's copy of a
/// part of the back buffer, where a software driver draws. Showing the whole picture there costs as much as drawing a
/// good part of it, when only a few things on it move.
struct PartShowing {
  /// Where the window's graphics go through GLX, its library is loaded already, and otherwise none is.
  static std::optional<PartShowing> Find() {
    if (!gl::IsSoftware() || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return std::nullopt;
    // `RTLD_NOLOAD` finds the library only where it is in use already and loads nothing, but it
    // does add a reference, which `dlclose` below gives back.
    void* library = dlopen("libGL.so.1", RTLD_NOW | RTLD_NOLOAD);
    if (!library) return std::nullopt;
    const auto find = [library]<typename Function>(Function*& function, const char* name) {
      function = reinterpret_cast<Function*>(dlsym(library, name));
      return function != nullptr;
    };
    using Proc = void (*)();
    const char* (*queryExtensions)(void*, int) = nullptr;
    void* (*currentDisplay)() = nullptr;
    unsigned long (*currentDrawable)() = nullptr;
    void* (*currentContext)() = nullptr;
    int (*queryContext)(void*, void*, int, int*) = nullptr;
    Proc (*procAddress)(const unsigned char*) = nullptr;
    std::optional<PartShowing> found;
    if (find(queryExtensions, "glXQueryExtensionsString") && find(currentDisplay, "glXGetCurrentDisplay") &&
        find(currentDrawable, "glXGetCurrentDrawable") && find(currentContext, "glXGetCurrentContext") &&
        find(queryContext, "glXQueryContext") && find(procAddress, "glXGetProcAddressARB")) {
      constexpr int ScreenAttribute = 0x800C;
      void* const display = currentDisplay();
      const unsigned long drawable = currentDrawable();
      int screen = 0;
      const bool isCurrent = display && drawable != 0 && currentContext() &&
                             queryContext(display, currentContext(), ScreenAttribute, &screen) == 0;
      // A driver without it takes the call and shows nothing.
      const char* const extensions = isCurrent ? queryExtensions(display, screen) : nullptr;
      // An address alone proves nothing, since GLX may hand one out for a call that it does not
      // support; hence the look at the extensions as well.
      const auto copy = procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA"));
      if (extensions && HasWord(extensions, "GLX_MESA_copy_sub_buffer") && copy) {
        found = PartShowing{display, drawable, reinterpret_cast<Copy>(copy)};
      }
    }
    // Only the reference taken above goes. `copy` stays good for as long as the graphics
    // themselves keep the library loaded.
    dlclose(library);
    return found;
  }

  void Show(int x, int y, int width, int height) const { copy(display, drawable, x, y, width, height); }

 private:
  using Copy = void (*)(void*, unsigned long, int, int, int, int);

  PartShowing(void* display, unsigned long drawable, Copy copy) : display(display), drawable(drawable), copy(copy) {}

  static bool HasWord(std::string_view words, std::string_view word) {
    // Passes over hits inside longer names: for "GLX_A" in "GLX_AB GLX_A" the first hit runs into
    // a B and is refused, and the second, at 7, is taken.
    for (std::size_t at = words.find(word); at != std::string_view::npos; at = words.find(word, at + 1)) {
      const std::size_t end = at + word.size();
      if ((at == 0 || words[at - 1] == ' ') && (end == words.size() || words[end] == ' ')) return true;
    }
    return false;
  }

  void* display;
  unsigned long drawable;
  Copy copy;
};

/// What the system has handed out, given back in the right order however far opening got.
struct Window::Video {
  ~Video() {
    // `EndContext` comes first, while the context still exists, and the window goes after the
    // context that draws into it.
    if (context) {
      gl::EndContext();
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    // Also runs when opening failed part way, as `keepsDriver` is set only once a context exists.
    if (!keepsDriver) SDL_Quit();
  }

  void Open(const WindowConfig& config) {
    StartDriver(config.offScreen);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const PixelSize size = config.size.value_or(config.offScreen ? FullSize : SizeThatFitsDesktop());
    window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                              size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    // A failed window ends up here too, through its null context. Throwing destroys this `Video`
    // in `StartGraphics`, which gives back whatever was opened.
    if (!context) ThrowVideoError("cannot open a window with OpenGL ES 3");
    gl::BeginContext();
    // Tests open window after window, and the graphics driver leaks each time it is unloaded.
    keepsDriver = config.offScreen && SDL_GL_LoadLibrary(nullptr) == 0;
    SDL_SetWindowMinimumSize(window, SmallestSize.width, SmallestSize.height);
    SDL_GL_SetSwapInterval(gl::IsSoftware() ? 0 : 1);
    if (!config.offScreen) partShowing = PartShowing::Find();
    if (const auto colour = config.launchColour) {
      glClearColor(colour->r, colour->g, colour->b, colour->a);
      glClear(GL_COLOR_BUFFER_BIT);
      // Shows the launch colour at once, before the first frame has been drawn.
      SDL_GL_SwapWindow(window);
    }
  }

  static void StartDriver(bool offScreen) {
    // At override priority the hint wins over `SDL_VIDEODRIVER` in the environment; at default
    // priority the environment wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offScreen ? "offscreen" : nullptr,
                            offScreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // With its handlers SDL turns an interrupt into a quit event, and an off-screen window reads
    // no events, so the signal would go unheard.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offScreen ? "1" : "0");
    // `HandleFinger` deals with fingers; if SDL also made mouse events of them, a touch would
    // arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, Device::IsSleepAllowed() ? "1" : "0");
    if (!offScreen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
      throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowVideoError("there is no display to open a window on");
    // Left to choose, SDL falls back on a driver whose windows nobody can see.
    const bool isUnseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (isUnseen && !offScreen && !SDL_getenv("SDL_VIDEODRIVER")) {
      throw std::runtime_error("there is no display to open a window on (it does not answer)");
    }
  }

  PixelSize DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window, &size.width, &size.height);
    return size;
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool keepsDriver = false;
  std::optional<PartShowing> partShowing;
};

// An off-screen window starts without graphics and takes its size from the configuration;
// `StartGraphics` can supply them later.
Window::Window(const WindowConfig& config) : config(config) {
  if (!config.offScreen) StartGraphics();
  Resize(video ? video->DrawableSize() : config.size.value_or(FullSize));
  *current = this;
  Drawing::SetEnabled(true);
}

Window::~Window() = default;

Ref<Window> Window::Current() { return *current; }

void Window::StartGraphics() {
  if (video) return;
  auto opened = std::make_unique<Video>();
  opened->Open(config);
  // Stored only once opening has succeeded, so after an exception `video` is still null and
  // another call starts afresh.
  video = std::move(opened);
}

void Window::Present() {
  SDL_GL_SwapWindow(video->window);
  needsShowing = false;
}

// False means that nothing was shown and the whole picture has to be presented instead. That is so
// after a resize or an exposure, when the window outside the given areas may be out of date.
bool Window::PresentParts(std::span<const Rect> areas) {
  if (!video || !video->partShowing || needsShowing) return false;
  for (const Rect& area : areas) {
    // Rounds outwards to cover each pixel touched: 10.2 to 15.7 becomes 10 to 16. What lies
    // outside the window is cut off.
    const int x0 = std::max(static_cast<int>(std::floor(area.x)), 0);
    const int y0 = std::max(static_cast<int>(std::floor(area.y)), 0);
    const int x1 = std::min(static_cast<int>(std::ceil(area.Max().x)), pixelSize.width);
    const int y1 = std::min(static_cast<int>(std::ceil(area.Max().y)), pixelSize.height);
    if (x0 < x1 && y0 < y1) video->partShowing->Show(x0, y0, x1 - x0, y1 - y0);
  }
  return true;
}

// Holds the picture between the two limiting shapes and centres it. A 1920 x 1080 window is too
// wide: 1080 * 9 / 16 rounds to 608, which leaves bars of 656. At 720 x 2000 the height is held to
// 1680, with 160 above and below.
Rect Window::PictureArea() const {
  const Vector2 whole = pixelSize.AsVector();
  const float width = std::min(whole.x, std::round(whole.y * WidestShape));
  const float height = std::min(whole.y, std::round(whole.x / NarrowestShape));
  return {std::floor((whole.x - width) / 2), std::floor((whole.y - height) / 2), width, height};
}

// `PictureArea` reads `pixelSize`, so that is set first. What was on show no longer fits, which
// rules out showing parts until the next `Present`.
void Window::Resize(PixelSize pixels) {
  pixelSize = pixels;
  needsShowing = true;
  const Rect area = PictureArea();
  Screen::SetNativeSize({static_cast<int>(area.width), static_cast<int>(area.height)});
}

// `share` runs from 0 to 1 across the whole window, bars included, from the top left. In a 1920 x
// 1080 window (0.5, 0.25) is pixel (960, 810) from the lower left; less the bar of 656 it is (304,
// 810) in a picture of 608 x 1080, which is then scaled to the render size. A point on a bar falls
// outside the screen's range and is not clamped.
Vector2 Window::ShareToScreen(Vector2 share) const {
  const Rect area = PictureArea();
  const Vector2 inPicture = Vector2{share.x, 1 - share.y} * pixelSize.AsVector() - area.Min();
  return Vector2{inPicture.x / area.width, inPicture.y / area.height} * Screen::Size().AsVector();
}

Vector2 Window::MouseToScreen(int x, int y) const {
  PixelSize points;
  SDL_GetWindowSize(video->window, &points.width, &points.height);
  // Half a unit aims at the middle of the pixel. Dividing by the window's size in the same units
  // makes display density drop out.
  const Vector2 at = PixelSize{x, y}.AsVector() + Vector2{0.5f, 0.5f};
  return ShareToScreen({at.x / points.AsVector().x, at.y / points.AsVector().y});
}

void Window::PumpEvents() {
  if (config.offScreen) return;
  if (Input::IsTyping() != static_cast<bool>(SDL_IsTextInputActive())) {
    Input::IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return Engine::RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event);
    case SDL_MOUSEMOTION: return Input::Inject({Kind::PointerMove, MouseToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Inject({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp,
                            MouseToScreen(event.button.x, event.button.y)});
    case SDL_MOUSEWHEEL:
      return Input::Inject({.kind = Kind::Wheel,
                            .position = MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                            .wheel = event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_TEXTINPUT: return Input::Inject({.kind = Kind::Text, .text = event.text.text});
    default: return;
  }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Resize(video->DrawableSize());
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN: needsShowing = true; return;
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: needsShowing = true; return SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Inject({Kind::FocusLost});
    case SDL_WINDOWEVENT_FOCUS_GAINED: return Input::Inject({Kind::FocusGained});
    default: return;
  }
}

// A finger's pointer id is the index of its slot, so it stays the same while the finger is down.
// Fingers A and B get 0 and 1; when A lifts, slot 0 empties, and the next finger takes 0 while B
// keeps 1.
void Window::HandleFinger(const SDL_Event& event) {
  const bool isNew = event.type == SDL_FINGERDOWN;
  const auto sought = isNew ? std::nullopt : std::optional(event.tfinger.fingerId);
  auto slot = std::find(fingers.begin(), fingers.end(), sought);
  if (slot == fingers.end()) {
    if (!isNew) return;
    slot = fingers.emplace(slot);
  }
  const Kind kind = isNew ? Kind::PointerDown : event.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove;
  *slot = kind == Kind::PointerUp ? std::nullopt : std::optional(event.tfinger.fingerId);
  Input::Inject({kind, ShareToScreen({event.tfinger.x, event.tfinger.y}), static_cast<int>(slot - fingers.begin())});
}

void Window::SetMinimised(bool minimised) {
  // Maximising reports false without a minimise before it; only a real change reaches the pause
  // listeners.
  if (std::exchange(isMinimised, minimised) == minimised) return;
  Guarded("pausing", [minimised] { Engine::OnPause()(minimised); });
}

void RunMainLoop(Engine& engine, Window& window) {
  using Clock = std::chrono::steady_clock;
  auto lastFrame = Clock::now();
  // Due times advance by whole frame lengths rather than from when a frame finished, so small
  // delays in sleeping do not add up.
  auto due = lastFrame;
  while (!Engine::IsQuitRequested()) {
    // Runs even while minimised, or the event that restores the window would not be read.
    window.PumpEvents();
    const auto now = Clock::now();
    if (!window.IsMinimised()) {
      // `lastFrame` moves only when a frame runs, so the first one after a minimise is given the
      // whole time away; `Time` limits how much of that becomes game time.
      engine.RunFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    }
    // A late frame is not made up for by hurrying the next ones.
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / Time::TargetFrameRate(), Clock::now());
    // The spare time carries the requests on, so that a quick reply waits for no further frame.
    Http::CarryOn(due);
    std::this_thread::sleep_until(due);
  }
}

}  // namespace engine
