#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct duk_hthread;

namespace platform {

class WebPage;

/// The script world of one page, which must outlive it. Scripts find elements by id or selector, read and set their
/// attributes, and have events, timers, cookies, the address and a handler for messages to the game.
class PageScripts {
 public:
  explicit PageScripts(WebPage& page);
  PageScripts(const PageScripts&) = delete;
  ~PageScripts();

  /// An error goes to the log.
  void Evaluate(const std::string& script);
  /// Runs the timers that fall due.
  void Advance(float seconds);
  /// Follows the link, unless a listener prevents that.
  void Click(int link);
  void ClearCookies() { Evaluate("host.cookies = {};"); }

  /// What scripts and links have asked for since the last call.
  std::vector<std::string> TakeMessages() { return std::exchange(messages, {}); }
  std::string TakeDestination() { return std::exchange(destination, {}); }

 private:
  /// The one function that scripts can call: the request's name and arguments in, a text or nothing out.
  static int Ask(duk_hthread* context);
  std::optional<std::string> Answer(const std::vector<std::string>& request);

  WebPage& page;
  duk_hthread* context;
  std::vector<std::string> messages;
  std::string destination;
};

}  // namespace platform
