#include "playtest/player.h"

#include <fmt/format.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <mutex>

#include "engine/core/crypto.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/render/drawing.h"
#include "platform/service/playfab_client_api.h"
#include "playtest/screen_view.h"

namespace playtest {

using namespace engine;
using Kind = InputEvent::Kind;

namespace {

constexpr float SecondsBetweenTaps = 0.35f;
constexpr float StillSeconds = 0.15f;
/// Something that never stands still, such as a pulsing button, is tapped after this long.
constexpr float LongestSettling = 1.5f;
/// Where nothing listens, so that every call fails at once.
constexpr std::string_view ClosedAddress = "http://127.0.0.1:9";

/// A morning, so that no script runs into the next day by itself.
std::int64_t StartOfPlay() {
  using namespace std::chrono;
  return (sys_days(2027y / January / 4) + 8h).time_since_epoch() / 1ms;
}

/// The seed of the ids, tickets and codes that a play draws. A later play on the same data folder would otherwise draw
/// those of an earlier one again, which the back end has kept; so the seed takes in all that the folder holds, its back
/// end's files too. From an empty folder it is the play's own seed, and a series of plays from one repeats exactly.
std::uint64_t SeedOfIds(int seed, const std::filesystem::path& dataFolder) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code absent;
  constexpr auto Walk = fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied;
  for (auto entry = fs::recursive_directory_iterator(dataFolder, Walk, absent); entry != fs::end(entry);
       entry.increment(absent)) {
    // A link is not followed: a planted one may name a file of any size outside the folder.
    if (fs::is_regular_file(entry->symlink_status())) files.push_back(entry->path());
  }
  if (files.empty()) return static_cast<std::uint64_t>(seed);
  std::ranges::sort(files);
  Sha256Stream held;
  held.Add(std::to_string(seed));
  for (const fs::path& file : files) {
    held.Add(file.lexically_relative(dataFolder).string());
    held.Add(Sha256Hex(ReadFile(file).value_or("")));
  }
  return std::stoull(held.Hex().substr(0, 16), nullptr, 16);
}

void OnHungFrame(int) {
  static_assert(FrameWatchdog::LongestFrameSeconds == 120, "the message names it");
  constexpr char message[] = "a frame has not ended after 120 s: the game hangs\n";
  [[maybe_unused]] const auto written = write(STDERR_FILENO, message, sizeof message - 1);
  std::abort();
}

}  // namespace

FrameWatchdog::FrameWatchdog() { std::signal(SIGALRM, OnHungFrame); }
void FrameWatchdog::BeginFrame() { alarm(LongestFrameSeconds); }
void FrameWatchdog::EndFrame() { alarm(0); }

Player::Player(PlayerConfig playerConfig)
    : config(std::move(playerConfig)), dice(config.seed), wallMilliseconds(StartOfPlay()) {
  // Once for the process, so that the ids of a launch, or of another player on the same back end, differ from those
  // of the one before.
  static std::once_flag seeded;
  std::call_once(seeded, [this] { UseSeededRandomForPlays(SeedOfIds(config.seed, config.game.dataFolder)); });
  Launch();
}

void Player::Launch() {
  Trace::Write("launch", "seed {}", config.seed);
  game.emplace(config.game,
               app::Surroundings{.offScreen = true, .seed = config.seed, .wallClock = Clock(), .repeatable = true});
  Drawing::SetEnabled(config.draws);
  onlineAddress.reset();
}

void Player::Relaunch(bool kill) {
  if (kill) Engine::OnQuit().Clear();
  game.reset();
  config.game.language.clear();
  framesSinceAnswering = 0;
  Launch();
}

void Player::SetOffline(bool offline) {
  std::string& address = platform::PlayFabClientAPI::Settings().address;
  if (offline == onlineAddress.has_value()) return;
  if (offline) {
    onlineAddress = std::exchange(address, std::string(ClosedAddress));
  } else {
    address = *std::exchange(onlineAddress, std::nullopt);
  }
}

void Player::RunFrame() {
  wallMilliseconds += std::lround(FrameSeconds * 1000);
  watchdog.BeginFrame();
  game->RunFrame(FrameSeconds);
  watchdog.EndFrame();
  if (CaughtErrors::Count() > 0) throw std::runtime_error("caught: " + CaughtErrors::Take().front());
  if (config.watchesSilence) CheckAnswering();
  for (const auto& check : frameChecks) check();
}

void Player::CheckAnswering() {
  // Looking for a control costs a walk of the whole tree, so it is done twice a second.
  constexpr long FramesBetweenLooks = 30;
  if (++framesSinceAnswering % FramesBetweenLooks != 0) return;
  if (HasReachableControl()) {
    framesSinceAnswering = 0;
  } else if (static_cast<float>(framesSinceAnswering) * FrameSeconds >= LongestSilence) {
    framesSinceAnswering = 0;
    throw std::runtime_error(fmt::format("the screen has stopped answering: nothing has taken taps for {:.0f} s\n{}",
                                         LongestSilence, DescribeScreen()));
  }
}

void Player::Wait(float seconds) {
  for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) RunFrame();
}

void Player::WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view failure,
                       const std::function<std::string()>& saw) {
  for (long frames = std::lround(seconds / FrameSeconds); !condition(); --frames) {
    if (frames <= 0) {
      throw std::runtime_error(
          fmt::format("{} after {} s; {}", failure, seconds, saw ? saw() : "the screen shows " + Glimpse()));
    }
    RunFrame();
  }
}

Vector2 Player::Aim(std::string_view name, float seconds) {
  std::optional<Vector2> point;
  float reachableFor = 0, stillFor = 0;
  const auto hasSettled = [&] {
    const auto previous = std::exchange(point, ReachablePoint(name));
    reachableFor = point ? reachableFor + FrameSeconds : 0;
    stillFor = point && point == previous ? stillFor + FrameSeconds : 0;
    return stillFor >= StillSeconds || reachableFor >= LongestSettling;
  };
  WaitUntil(hasSettled, seconds, fmt::format("{} is not there or is covered", name));
  return *point;
}

void Player::Point(Kind kind, Vector2 point) { Input::Inject({.kind = kind, .position = point}); }

void Player::Drag(Vector2 from, Vector2 to, float seconds) {
  Point(Kind::PointerDown, from);
  RunFrame();
  const long frames = std::max(std::lround(seconds / FrameSeconds), 1L);
  for (long frame = 1; frame <= frames; ++frame) {
    if (from != to) Point(Kind::PointerMove, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    RunFrame();
  }
  Point(Kind::PointerUp, to);
  Wait(SecondsBetweenTaps);
}

void Player::Type(std::string_view text) {
  Input::Inject({.kind = Kind::Text, .text = std::string(text)});
  RunFrame();
}

void Player::PressKey(Key key, float seconds) {
  Input::Inject({.kind = Kind::KeyDown, .key = key});
  Wait(std::max(seconds, FrameSeconds));
  Input::Inject({.kind = Kind::KeyUp, .key = key});
  RunFrame();
}

}  // namespace playtest
