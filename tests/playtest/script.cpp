/*
 * Plays a script line by line against a running game. Play looks up a line's first word in the
 * Commands table and runs that member function, which takes its arguments from the front of the
 * Line; words left over are an error. Commands report failure by throwing, and Play adds the file,
 * the line number and the line's text. Some state outlasts a line: the log messages gathered since
 * construction, the texts found overflowing in shots, the autopilot's style, and the checks that
 * the never commands hand to the player to run at each frame.
 */
#include "playtest/script.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <span>

#include "backend/commands/login/auth_service.h"
#include "data/master/master_loader.h"
#include "data/rules/run/local_logic_field_info.h"
#include "engine/core/enum_names.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "field/run/field_manager.h"
#include "playtest/audit.h"
#include "playtest/autopilot.h"
#include "playtest/screen_view.h"
#include "server/service.h"

namespace playtest {

using namespace engine;

/// The words of one line, taken from the front.
class Script::Line {
 public:
  // Holds only a view, so the script's text must outlive the line and every word taken from it.
  // What a command keeps for later frames has to be copied.
  Line(std::string_view text, std::filesystem::path folder) : folder(std::move(folder)), rest(Trim(text)) {}

  // A "#" at the front of what is left counts as the end, which allows a remark after the
  // arguments: "wait 2 # settle". A "#ID" wording looks just the same here, so text arguments must
  // be taken with Rest, which does not ask.
  bool IsEmpty() const { return rest.empty() || rest.starts_with('#'); }
  // Tells a point from a name by the first character alone, so a name that begins with a digit is
  // read as a coordinate.
  bool StartsWithNumber() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

  std::string_view Word() {
    if (IsEmpty()) throw std::runtime_error("the line ends too early");
    // Without a space, find gives npos and the word is all that is left.
    const std::string_view word = rest.substr(0, rest.find(' '));
    rest = Trim(rest.substr(word.size()));
    return word;
  }

  float Number() {
    const std::string_view word = Word();
    float number = 0;
    // The number must use up the whole word: for "2s" the parse stops at the "s" and the word is
    // refused.
    if (std::from_chars(word.begin(), word.end(), number).ptr == word.end()) return number;
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
  }

  float NumberOr(float fallback) { return IsEmpty() ? fallback : Number(); }
  // Braces fix the order of evaluation from left to right, so X is read before Y. As arguments of
  // an ordinary call the two could be swapped.
  Vector2 Point() { return LayoutToScreen({Number(), Number()}); }
  // Leaves the line empty, so that Play does not complain of leftovers. Unlike Word it accepts an
  // empty line, and it keeps spaces and any "#" as part of the text.
  std::string_view Rest() { return std::exchange(rest, {}); }

  // The folder of the script that holds the line, from which Include and Audit resolve file names.
  const std::filesystem::path folder;

 private:
  std::string_view rest;
};

namespace {

/// The text as written, or for "#ID" that text of the tables in the game's language, so that one script serves all.
std::string Wording(std::string_view text) {
  // "#12" gives text 12 of the tables; if no number follows the "#", the text stays as written.
  if (const auto id = text.starts_with('#') ? ParseInt(text.substr(1)) : std::nullopt) {
    return data::MasterLoader::GetLocalizedText(*id);
  }
  return std::string(text);
}

/// What a script expects a text to say: all of it, or with a "*" at an end, any text that begins or ends so, or that
/// has it inside ("*gems*").
class Wanted {
 public:
  // The stars come off before the wording is looked up, so "*#12*" finds text 12 inside a longer
  // one. A lone "*" counts only as the leading star, which leaves nothing for the second removal
  // to cut and an empty text that any shown text ends with.
  explicit Wanted(std::string_view written)
      : anyBefore(written.starts_with('*')), anyAfter(written.size() > 1 && written.ends_with('*')) {
    written.remove_prefix(anyBefore ? 1 : 0);
    written.remove_suffix(anyAfter ? 1 : 0);
    text = Wording(written);
  }

  // True when no text was given. A lone "*" is not empty: it asks that there be some text,
  // whatever it says.
  bool IsEmpty() const { return text.empty() && !anyBefore; }

  bool Matches(std::string_view shown) const {
    // A no-break space reads as any other.
    std::string read(Trim(shown));
    // The character takes two bytes in UTF-8, hence the 2. The loop ends because each pass removes
    // one and puts in a plain space.
    for (std::size_t at; (at = read.find("\u00A0")) != read.npos;) read.replace(at, 2, " ");
    shown = read;
    if (anyBefore && anyAfter) return shown.find(text) != shown.npos;
    if (anyBefore) return shown.ends_with(text);
    if (anyAfter) return shown.starts_with(text);
    return shown == text;
  }

  bool IsAnyOf(const std::vector<std::string>& shown) const {
    return std::ranges::any_of(shown, [this](const std::string& one) { return Matches(one); });
  }

  /// Whether a visible text at or below the nodes of that name says it.
  bool IsShownAt(std::string_view name) const { return IsAnyOf(VisibleTexts(name)); }

 private:
  bool anyBefore, anyAfter;
  std::string text;
};

/// The texts as a script would quote them.
std::string Quoted(const std::vector<std::string>& texts) {
  // Keeps "no text is visible" apart from a visible text that is empty, which is quoted as "".
  if (texts.empty()) return "nothing";
  std::string quoted;
  for (const std::string& text : texts) {
    quoted += fmt::format("{}\"{}\"", quoted.empty() ? "" : ", ", ReplaceAll(Trim(text), "\n", "\\n"));
  }
  return quoted;
}

// None when the world has no FieldManager, so that callers can tell "no run" from a floor number.
std::optional<int> RunFloor() {
  const auto run = World::FindComponent<field::FieldManager>();
  return run ? std::optional(run->LocalLogicFieldInfoData()->GetCurrentFloorNumber()) : std::nullopt;
}

}  // namespace

// One row of the table: name and run serve Play, while arguments and effect serve only the help.
struct Script::Command {
  std::string_view name;
  std::string_view arguments;
  std::string_view effect;
  void (Script::*run)(Line&);
};

// Built once, at the first call; the views in it point at literals and so stay valid. A new
// command needs a row here to be found, under a name of its own, since Play takes the first match.
// The help prints the rows in this order.
const std::vector<Script::Command>& Script::Commands() {
  static const std::vector<Command> commands = {
      {"wait", "SECONDS", "lets game time pass", &Script::Wait},
      {"until", "NAME [SECONDS]", "waits until it is visible", &Script::Until},
      {"until-gone", "NAME [SECONDS]", "waits until it is not", &Script::UntilGone},
      {"tap", "NAME | X Y", "waits until it can be reached and stands still, then taps", &Script::Tap},
      {"tap-until", "NAME [SECONDS]", "taps the screen's middle until it can be reached", &Script::TapUntil},
      {"hold", "NAME | X Y SECONDS", "a long press", &Script::Hold},
      {"drag", "X1 Y1 X2 Y2 SECONDS", "presses, moves and releases", &Script::Drag},
      {"type", "TEXT", "types into the selected field", &Script::Type},
      {"key", "NAME [SECONDS]", "presses a key: Enter, Backspace, F4...", &Script::PressKey},
      {"expect", "NAME TEXT",
       "waits until a text at or below it is TEXT (#ID: that text's wording; *TEXT, TEXT* or *TEXT*: ends, begins or "
       "has it)",
       &Script::Expect},
      {"never", "NAME TEXT",
       "from here to the end of the play, fails at the first frame in which a text at or below NAME is TEXT (as for "
       "expect)",
       &Script::Never},
      {"never-unless", "OTHER NAME TEXT",
       "the same, but only in a frame in which OTHER does not show (OTHER|ANOTHER: in which neither shows)",
       &Script::NeverUnless},
      {"clipboard", "TEXT", "checks that the clipboard holds TEXT, with * as for expect", &Script::ExpectClipboard},
      {"expect-log", "TEXT", "waits until a log message since the start is TEXT, with * as for expect",
       &Script::ExpectLog},
      {"floor", "NUMBER", "checks that the run stands on that floor", &Script::Floor},
      {"expect-within", "NAME LEFT TOP RIGHT BOTTOM",
       "checks that NAME shows, and that each such node lies wholly in that part of the layout: a rectangle, or a "
       "model of the 3-D world",
       &Script::ExpectWithin},
      {"expect-apart", "NAME OTHER",
       "checks that no node of the one name that shows overlaps another node of the other (the same name: each other); "
       "both must exist, shown or not",
       &Script::ExpectApart},
      {"never-on", "NAME OTHER",
       "from here to the end of the play, fails at the first frame in which a node of the one name that shows overlaps "
       "one of the other, as for expect-apart",
       &Script::NeverOn},
      {"expect-world", "LEFT TOP RIGHT BOTTOM",
       "checks that the 3-D world is drawn over all of that part of the layout: no pixel of it shows the main camera's "
       "background",
       &Script::ExpectWorld},
      {"shot", "FILE.png", "saves a screenshot, in which every text must fit its box", &Script::Shot},
      {"tree", "[TEXT]", "prints the visible nodes, or those lines that contain TEXT", &Script::Tree},
      {"include", "FILE", "plays another script, named from this one's folder", &Script::Include},
      {"monkey", "SECONDS", "taps and drags at random", &Script::Monkey},
      {"soak", "SECONDS", "plays runs by autoplay, and all else as the monkey", &Script::Soak},
      {"autoplay", "FLOORS [PORTAL]", "plays on through that many portals (0 Easy to 2 Hard), or to a wipe",
       &Script::Autoplay},
      {"enter", "home|run|either", "answers the title and the home until there", &Script::Enter},
      {"audit", "FILE [DATABASE]",
       "checks that nothing was lost or doubled since the audit noted in FILE, and notes anew; DATABASE is the back "
       "end's, by default the one inside the game",
       &Script::Audit},
      {"autoplay-until", "FLOOR [NAME [TEXT]]",
       "plays the run until NAME is visible (saying TEXT, as for expect), or without NAME until it stands on FLOOR; "
       "fails once the run is past FLOOR",
       &Script::AutoplayUntil},
      {"autoplay-rising", "FLOOR [NAME [TEXT]]", "the same, paying to rise at each wipe", &Script::AutoplayRising},
      {"autoplay-fall", "SECONDS",
       "walks the hero into the enemies and their warnings until the party falls, failing if it stands that long or "
       "leaves the floor",
       &Script::AutoplayFall},
      {"play-as", "deft|newcomer",
       "how the autoplay commands after it meet red zones: at once, or as a stranger, late or not at all",
       &Script::PlayAs},
      {"walk-to", "NAME", "walks the hero round what is in the way to a landmark or gate of the floor",
       &Script::WalkTo},
      {"push-toward", "NAME SECONDS", "holds the stick aimed once at a landmark or gate, as a player would",
       &Script::PushToward},
      {"expect-calm", "SECONDS", "lets the hero stand that long, failing if a warning reaches his feet",
       &Script::ExpectCalm},
      {"relaunch", "", "closes the game and starts it again on the same data", &Script::Relaunch},
      {"kill", "", "the same without a chance to save", &Script::Kill},
      {"skip-hours", "HOURS", "moves the wall clock on", &Script::SkipHours},
      {"title-data", "KEY [VALUE]", "sets or clears a key of the back end's title data, at once", &Script::TitleData},
      {"gift", "ITEM_ID", "puts a gift of the catalog into the player's gift box, as an operator would", &Script::Gift},
      {"offline", "", "cuts the game off from its back end until online or the next launch", &Script::Offline},
      {"online", "", "connects it again", &Script::Online},
  };
  return commands;
}

std::string Script::CommandHelp() {
  std::string help =
      "Commands. NAME is a node's name or the end of its path; X and Y are in the 720 x 1280 layout, from the top "
      "left.\n";
  for (const Command& command : Commands()) {
    // The left column is padded to 32 characters, so "wait SECONDS" gets 20 spaces; a longer one
    // is not cut but pushes its effect to the right.
    help += fmt::format("  {:<32}{}\n", fmt::format("{} {}", command.name, command.arguments), command.effect);
  }
  return help;
}

void Script::PlayFile(const std::filesystem::path& file) {
  const auto lines = ReadFile(file);
  if (!lines) throw std::runtime_error("cannot read " + file.string());
  // The file is passed on as the origin, for error messages and for names relative to its folder.
  // The text read lives until Play returns, which keeps the views of its lines valid.
  Play(*lines, file);
}

// Ends at the first line that fails. With an included script the error passes through two calls of
// Play and names both the inner line and the include line that led there.
void Script::Play(std::string_view lines, const std::filesystem::path& origin) {
  int number = 0;
  for (const std::string_view text : Split(lines, '\n')) {
    // Counted before the skip, so that blank lines and remarks keep the numbers in step with the
    // file.
    ++number;
    Line line(text, origin.parent_path());
    if (line.IsEmpty()) continue;
    try {
      // Taking the word here also moves the line on to its first argument, where the command
      // expects it.
      const auto isNamed = [name = line.Word()](const Command& command) { return command.name == name; };
      const auto command = std::find_if(Commands().begin(), Commands().end(), isNamed);
      // Thrown inside the try, as is the next one, so that it too gets the file and line put
      // before it.
      if (command == Commands().end()) throw std::runtime_error("unknown command");
      (this->*command->run)(line);
      // Catches a surplus or misplaced argument that the command itself would not notice.
      if (!line.IsEmpty()) throw std::runtime_error("the line goes on too long");
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}\n  {}", origin.string(), number, Trim(text), error.what()));
    }
  }
}

// Returns a screen point in both cases. Two numbers are converted straight from the layout, while
// a name is left to Player::Aim.
Vector2 Script::Target(Line& line) { return line.StartsWithNumber() ? line.Point() : player.Aim(line.Word()); }

void Script::Wait(Line& line) { player.Wait(line.Number()); }

void Script::Until(Line& line) {
  // The name is taken in a statement of its own, before the seconds. A view is enough, as the wait
  // is over before the script's text goes.
  const auto isThere = [name = line.Word()] { return !FindVisible(name).empty(); };
  player.WaitUntil(isThere, line.NumberOr(Player::DefaultPatience), "it has not appeared");
}

void Script::UntilGone(Line& line) {
  const std::string_view name = line.Word();
  const auto isGone = [name] { return FindVisible(name).empty(); };
  // Called for the failure message, so that it tells what the lingering node says.
  const auto saw = [name] { return "it says " + Quoted(VisibleTexts(name)); };
  player.WaitUntil(isGone, line.NumberOr(Player::DefaultPatience), "it is still there", saw);
}

void Script::Tap(Line& line) { player.Tap(Target(line)); }

void Script::TapUntil(Line& line) {
  const std::string_view name = line.Word();
  // Without a number it waits twice the usual patience, as every tap spends time too.
  const float deadline = Time::Now() + line.NumberOr(2 * Player::DefaultPatience);
  // Ends without tapping the named node itself. The deadline is looked at between taps, so there
  // is at least one tap unless the node is within reach from the start.
  while (!ReachablePoint(name)) {
    if (Time::Now() > deadline) throw std::runtime_error("it has not come within reach; the screen shows " + Glimpse());
    player.Tap(LayoutToScreen({360, 640}));
  }
}

void Script::Hold(Line& line) {
  const Vector2 point = Target(line);
  // A drag that ends where it starts is a press held for that time.
  player.Drag(point, point, line.Number());
}

void Script::Drag(Line& line) {
  // Two statements keep the order of the four coordinates; as arguments of one call they might be
  // read the other way round.
  const Vector2 from = line.Point();
  const Vector2 to = line.Point();
  player.Drag(from, to, line.Number());
}

void Script::Type(Line& line) { player.Type(line.Rest()); }

void Script::PressKey(Line& line) {
  const auto key = ParseEnum<Key>(line.Word());
  if (!key) throw std::runtime_error("unknown key");
  player.PressKey(*key, line.NumberOr(0));
}

Script::Script(Player& player, std::filesystem::path shotFolder) : player(player), shotFolder(std::move(shotFolder)) {
  // The listener captures its own copy of the pointer and not this, so it does not touch the
  // Script when a message comes. Messages of every level are kept, in order.
  Log::OnMessage().Add([logged = logged](LogLevel, std::string_view message) { logged->emplace_back(message); });
}

void Script::ExpectLog(Line& line) {
  constexpr float Patience = 10;
  // Searches all messages so far, so one logged before this line was reached also counts.
  const auto isLogged = [this, wanted = Wanted(line.Rest())] { return wanted.IsAnyOf(*logged); };
  const auto saw = [this] {
    constexpr std::size_t Shown = 5;
    // A span must not be asked for more than it holds, hence the smaller of the two: with 2
    // messages, both are told.
    const auto last = std::span(*logged).last(std::min(logged->size(), Shown));
    return "the last messages are " + Quoted({last.begin(), last.end()});
  };
  player.WaitUntil(isLogged, Patience, "no log message says so", saw);
}

void Script::Expect(Line& line) {
  constexpr float Patience = 10;
  const std::string_view name = line.Word();
  // The wording is looked up once, when the line is read; the visible texts are read anew at each
  // test.
  const auto isShown = [name, wanted = Wanted(line.Rest())] { return wanted.IsShownAt(name); };
  const auto saw = [name] { return "it says " + Quoted(VisibleTexts(name)); };
  player.WaitUntil(isShown, Patience, "it does not say so", saw);
}

void Script::Never(Line& line) {
  // Copied to strings, because the check runs on long after this line and the script's text are
  // gone.
  const std::string name(line.Word());
  const std::string written(line.Rest());
  // The written form is kept beside the parsed one so that the failure can quote the script, stars
  // and "#ID" included.
  player.CheckEachFrame([name, written, wanted = Wanted(written)] {
    if (!wanted.IsShownAt(name)) return;
    throw std::runtime_error(
        fmt::format("{} says {}, which it never may ({})", name, Quoted(VisibleTexts(name)), written));
  });
}

void Script::NeverUnless(Line& line) {
  const std::string other(line.Word());
  const std::string name(line.Word());
  const std::string written(line.Rest());
  player.CheckEachFrame([other, name, written, wanted = Wanted(written)] {
    if (!wanted.IsShownAt(name)) return;
    // For "Popup|Loading", one visible alternative is enough to excuse the text in this frame.
    for (const std::string_view alternative : Split(other, '|')) {
      if (!FindVisible(alternative).empty()) return;
    }
    throw std::runtime_error(
        fmt::format("{} says {} while {} does not show ({})", name, Quoted(VisibleTexts(name)), other, written));
  });
}

void Script::ExpectClipboard(Line& line) {
  // Looks once and does not wait, so the copying must have happened before this line.
  const std::string held = Device::Clipboard();
  if (!Wanted(line.Rest()).Matches(held)) throw std::runtime_error("the clipboard holds " + Quoted({held}));
}

void Script::Floor(Line& line) {
  const int wanted = static_cast<int>(line.Number());
  const auto floor = RunFloor();
  if (!floor) throw std::runtime_error("no run is on");
  // Checked once, at this moment; a script that has to wait for a floor uses autoplay-until.
  if (*floor != wanted) throw std::runtime_error(fmt::format("the run stands on floor {}", *floor));
}

namespace {

/// The shown nodes of that name with an area, and that area.
std::vector<std::pair<std::string, Rect>> ShownAreas(std::string_view name) {
  std::vector<std::pair<std::string, Rect>> found;
  for (const auto& node : FindVisible(name)) {
    // The path goes along to name the node in a message and, in CheckApart, to know it again.
    if (const auto area = LayoutArea(*node)) found.emplace_back(node->Path(), *area);
  }
  return found;
}

}  // namespace

void Script::ExpectWithin(Line& line) {
  const std::string_view name = line.Word();
  // Read in braces as in Line::Point: first left and top, then right and bottom in the next line.
  const Vector2 min{line.Number(), line.Number()};
  const Rect allowed = Rect::Between(min, {line.Number(), line.Number()});
  const auto shown = ShownAreas(name);
  if (shown.empty()) throw std::runtime_error("it does not show");
  for (const auto& [path, area] : shown) {
    // The union equals the allowed part only if the area adds nothing to it. With 0 to 100
    // allowed, an area from 90 to 110 makes the union 0 to 110, which fails.
    if (area.Union(allowed) != allowed)
      throw std::runtime_error(fmt::format("{} stands at {}", path, DescribeArea(area)));
  }
}

namespace {

void CheckApart(std::string_view name, std::string_view otherName) {
  const auto others = ShownAreas(otherName);
  for (const auto& [path, area] : ShownAreas(name)) {
    for (const auto& [otherPath, other] : others) {
      // With the same name given twice, both lists hold the same nodes, and the path keeps a node
      // from being found to overlap itself. If either name shows nothing, there is no pair and the
      // check passes.
      if (otherPath != path && area.Overlaps(other)) {
        throw std::runtime_error(
            fmt::format("{} at {} overlaps {} at {}", path, DescribeArea(area), otherPath, DescribeArea(other)));
      }
    }
  }
}

}  // namespace

void Script::ExpectApart(Line& line) {
  const std::string_view name = line.Word();
  const std::string_view otherName = line.Word();
  // What is hidden stands apart from everything, but a misspelt name must not pass for it.
  for (const std::string_view each : {name, otherName}) {
    if (!Exists(each)) throw std::runtime_error(fmt::format("there is no {}", each));
  }
  CheckApart(name, otherName);
}

void Script::NeverOn(Line& line) {
  // The captures are set up in the order written, so the first word becomes name. Strings rather
  // than views, for the check outlives the line. Unlike expect-apart it does not ask that the
  // names exist, so it can stand before the nodes are made.
  player.CheckEachFrame(
      [name = std::string(line.Word()), otherName = std::string(line.Word())] { CheckApart(name, otherName); });
}

void Script::ExpectWorld(Line& line) {
  const Vector2 one = line.Point();
  const Vector2 other = line.Point();
  // Turning layout points into screen points flips y, so the upper corner now has the larger y.
  // Min and Max put the corners in order again.
  const Rect allowed = Rect::Between(Min(one, other), Max(one, other));
  const auto camera = Camera::Main();
  if (!camera) throw std::runtime_error("no main camera draws");
  const Bitmap shown = Screen::Capture();
  // Both colours are compared as whole steps of 0 to 255, since a background of 0.5 comes back
  // from an 8-bit picture as 128 / 255 and would never be equal as a float.
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  // Alpha is left out: only the visible colour tells whether something was drawn over the
  // background.
  const auto isBackground = [&, background = camera->background](int x, int y) {
    const Color pixel = shown.At(x, y);
    return byte(pixel.r) == byte(background.r) && byte(pixel.g) == byte(background.g) &&
           byte(pixel.b) == byte(background.b);
  };
  // The bitmap's rows run from the top, the screen's from the bottom.
  const int left = std::max(0, static_cast<int>(allowed.x));
  // The edges are rounded outward, so that pixels only partly inside count, and then held to the
  // bitmap, since At must not be asked for a pixel beyond it.
  const int right = std::min(shown.size.width, static_cast<int>(std::ceil(allowed.x + allowed.width)));
  // For a bitmap 1280 high and an area from y 300 to 500 in screen pixels, the rows run from 1280
  // - 500 = 780 up to, but not including, 1280 - 300 = 980.
  const int top = std::max(0, shown.size.height - static_cast<int>(std::ceil(allowed.y + allowed.height)));
  const int bottom = std::min(shown.size.height, shown.size.height - static_cast<int>(allowed.y));
  int bare = 0;
  std::optional<Vector2> first;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (!isBackground(x, y)) continue;
      // The scan goes row by row from the top, so this is the leftmost bare pixel of the highest
      // row that has one.
      if (!first) first = Vector2{static_cast<float>(x), static_cast<float>(y)};
      ++bare;
    }
  }
  if (bare == 0) return;
  // Pixels to a layout unit. Bitmap rows and layout both count from the top, so dividing is
  // enough: at 2 pixels to a unit, pixel (300, 500) is told as 150, 250.
  const float unit = LayoutToScreen({1, 0}).x - LayoutToScreen({0, 0}).x;
  throw std::runtime_error(fmt::format("the world leaves {} pixels bare, the first at {:.0f}, {:.0f} in the layout",
                                       bare, first->x / unit, first->y / unit));
}

void Script::Shot(Line& line) {
  const std::string_view file = line.Word();
  Screen::SaveScreenshot(shotFolder / file);
  // Gathered and not thrown, so that the script plays on and one run can list the overflows of all
  // its shots.
  for (const std::string& text : OverflowingTexts()) overflows.push_back(fmt::format("{}: {}", file, text));
}

void Script::Tree(Line& line) {
  const std::string_view filter = line.Rest();
  const std::string description = DescribeScreen();
  for (const std::string_view entry : Split(Trim(description), '\n')) {
    // Without a filter every line is printed, as an empty text is found in any.
    if (entry.find(filter) != entry.npos) fmt::print("{}\n", entry);
  }
}

void Script::Include(Line& line) { PlayFile(line.folder / line.Word()); }

void Script::Monkey(Line& line) { PlayMonkey(line.Number()); }

void Script::PlayMonkey(float seconds) {
  const auto anywhere = [this] { return LayoutToScreen({Roll(720), Roll(1280)}); };
  // The time is checked between gestures, so the last one may run a little over.
  for (const float end = Time::Now() + seconds; Time::Now() < end;) {
    const std::vector<Vector2> controls = ReachableControls();
    const float mood = Roll(1);
    // One roll decides the whole gesture. With controls in reach, 0.03 is a long press on one, 0.5
    // a quick tap on one, 0.8 a tap anywhere and 0.9 a drag between two places. Without controls
    // every gesture starts anywhere, and the test for that also keeps the remainder from dividing
    // by zero.
    const Vector2 from = mood < 0.7f && !controls.empty() ? controls[player.Dice()() % controls.size()] : anywhere();
    const Vector2 to = mood > 0.85f ? anywhere() : from;
    player.Drag(from, to, mood < 0.05f || mood > 0.85f ? Roll(1.2f) : 0);
  }
}

void Script::Soak(Line& line) {
  // Mostly the autopilot in a run, and often off to a run from the home, since the monkey would rarely climb by itself.
  constexpr float AutoplayShare = 0.8f, DepartureShare = 0.5f, ReturnShare = 0.3f, LongestMonkeySpell = 20;
  constexpr int MostFloorsAtATime = 3, PortalCount = 3;
  // The point only if it can be reached and the dice agree; otherwise the chain below goes on to
  // its next choice.
  const auto reachable = [this](std::string_view name, float share) {
    const auto point = ReachablePoint(name);
    return point && Roll(1) < share ? point : std::nullopt;
  };
  for (const float end = Time::Now() + line.Number(); Time::Now() < end;) {
    if (Autopilot::CanTakeOver() && Roll(1) < AutoplayShare) {
      const int portal = static_cast<int>(player.Dice()() % PortalCount);
      // One to three floors, through a portal from 0 to 2. The autopilot is not told the end of
      // the soak, so its spell may outlast it.
      Autopilot(player, portal).PlayFloors(1 + static_cast<int>(player.Dice()() % MostFloorsAtATime));
    } else if (const auto start = reachable("HomeMainPanel/StartPart/Start", DepartureShare)) {
      player.Tap(*start);
    } else if (const auto home = reachable("FooterPanel/Home", ReturnShare)) {
      player.Tap(*home);
    } else {
      // Cut to the time that is left: a spell of 15 seconds with 6 to go lasts 6.
      PlayMonkey(std::min(Roll(LongestMonkeySpell), end - Time::Now()));
    }
  }
}

void Script::Autoplay(Line& line) {
  // Taken before the call below, where the optional portal is read next.
  const int floors = static_cast<int>(line.Number());
  Autopilot(player, static_cast<int>(line.NumberOr(0)), /*rises=*/false, pilotStyle).PlayFloors(floors);
}

void Script::PlayAs(Line& line) {
  const std::string_view style = line.Word();
  if (style != "deft" && style != "newcomer") throw std::runtime_error("play as deft or newcomer");
  // Stays in force for later lines: Autoplay and PlayUntilShown hand it to each autopilot they
  // make.
  pilotStyle = style == "deft" ? Autopilot::Style::Deft : Autopilot::Style::Newcomer;
}

// Each such command makes an autopilot of its own, so nothing carries over from one to the next.
void Script::WalkTo(Line& line) { Autopilot(player).WalkTo(line.Word()); }

void Script::PushToward(Line& line) {
  const std::string_view name = line.Word();
  Autopilot(player).PushToward(name, line.Number());
}

void Script::ExpectCalm(Line& line) { Autopilot(player).ExpectCalm(line.Number()); }

void Script::AutoplayFall(Line& line) { Autopilot(player).Fall(line.Number()); }

void Script::AutoplayUntil(Line& line) { PlayUntilShown(line, /*rises=*/false); }
void Script::AutoplayRising(Line& line) { PlayUntilShown(line, /*rises=*/true); }

// Shared by both commands, which differ only in whether the autopilot pays to rise.
void Script::PlayUntilShown(Line& line, bool rises) {
  const int lastFloor = static_cast<int>(line.Number());
  // Word would throw on an empty line. An empty name stands for "until the floor is reached".
  const std::string_view name = line.IsEmpty() ? std::string_view() : line.Word();
  const Wanted wanted(line.Rest());
  // What the run showed under that name, a sighting for each change, for the failure to tell.
  std::vector<std::string> sightings;
  const auto isDone = [&] {
    // With no run on, RunFloor is empty and equals no floor, so this stays false.
    if (name.empty()) return RunFloor() == lastFloor;
    if (FindVisible(name).empty()) return false;
    const auto texts = VisibleTexts(name);
    const std::string sighting = fmt::format("{} on floor {}", Quoted(texts), RunFloor().value_or(0));
    // Noted only when it differs from the last, because the test is asked over and over while the
    // same text stands.
    if (sightings.empty() || sightings.back() != sighting) sightings.push_back(sighting);
    // Without a TEXT it is enough that the node is visible.
    return wanted.IsEmpty() || wanted.IsAnyOf(texts);
  };
  try {
    Autopilot(player, 0, rises, pilotStyle).PlayUntil(isDone, lastFloor);
  } catch (const std::runtime_error& error) {
    // Without a name nothing was sighted, so the autopilot's own error goes on unchanged.
    if (name.empty()) throw;
    constexpr std::size_t Told = 4;
    const auto last = std::span(sightings).last(std::min(sightings.size(), Told));
    std::string told = last.empty() ? "it never showed" : "it showed";
    // The address tells the first entry from the rest, giving: it showed "3" on floor 4; "5" on
    // floor 6.
    for (const std::string& sighting : last) told += (&sighting == last.data() ? " " : "; ") + sighting;
    throw std::runtime_error(fmt::format("{}; {}", error.what(), told));
  }
}

void Script::Enter(Line& line) {
  const std::string_view where = line.Word();
  // The last two branches make the whole expression an optional, so that an unknown word ends as
  // none and not as some destination.
  const auto destination = where == "home"     ? Destination::Home
                           : where == "run"    ? Destination::Run
                           : where == "either" ? std::optional(Destination::Either)
                                               : std::nullopt;
  if (!destination) throw std::runtime_error("home, run or either");
  // Qualified, because inside the class the plain name finds the member function of the same name.
  playtest::Enter(player, *destination);
}

void Script::Audit(Line& line) {
  // Taken before the database, which is the second word and may be missing.
  const std::filesystem::path record = line.folder / line.Word();
  const std::filesystem::path database =
      line.IsEmpty() ? DataFolder() / "server" / server::Service::DatabaseName : line.folder / line.Word();
  playtest::Audit(player, record, database);
}

void Script::Relaunch(Line&) { player.Relaunch(/*kill=*/false); }
void Script::Kill(Line&) { player.Relaunch(/*kill=*/true); }
// Rounded to whole hours: 1.6 moves the clock on by 2.
void Script::SkipHours(Line& line) { player.SkipWallTime(std::chrono::hours(std::lround(line.Number()))); }

/// Writes the override file that an operator would, in the embedded back end's folder.
void Script::TitleData(Line& line) {
  const auto file = player.DataFolder() / "server" / "title-data.json";
  // A missing file counts as an empty object. One that is not valid JSON makes parse throw, which
  // fails this line of the script.
  auto data = nlohmann::json::parse(ReadFile(file).value_or("{}"));
  // A reference into data, so that changes made through it are in what is written below; the
  // object is added if it is not there.
  nlohmann::json& production = data["production"];
  const std::string key(line.Word());
  if (line.IsEmpty()) {
    production.erase(key);
  } else {
    // Stored as a JSON string whatever it looks like: the value 5 becomes "5".
    production[key] = std::string(line.Rest());
  }
  ReplaceFile(file, data.dump(2));
}

/// What `threegates-server gift` does, on the embedded back end's files, for the player who last logged in.
void Script::Gift(Line& line) {
  const std::string& playerId = backend::PlayFabAuthService::Instance().PlayFabId();
  // Needs a login earlier in the play, since the gift is put under that player's id.
  if (playerId.empty()) throw std::runtime_error("no player has logged in yet");
  // A service made for this one call on the same data folder, and gone when the statement ends.
  server::Service(server::Settings{.dataFolder = player.DataFolder() / "server",
                                   .contentFolder = DefaultContentFolder(),
                                   .clock = player.Clock()})
      .GiveGift(playerId, line.Word());
}

void Script::Offline(Line&) { player.SetOffline(true); }
void Script::Online(Line&) { player.SetOffline(false); }

}  // namespace playtest
