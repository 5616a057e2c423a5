#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/action.h"

namespace engine {

inline bool IsWebUrl(std::string_view text) { return text.starts_with("http://") || text.starts_with("https://"); }

struct HttpRequest {
  static constexpr float DefaultDeadlineSeconds = 30;

  /// Only http and https are followed, and certificates are verified.
  std::string url;
  bool isPost = false;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  /// Real seconds that connecting, or a stall of the transfer, may last.
  int timeoutSeconds = 20;
  /// Seconds on the engine's real-time clock that the whole request may take, however slowly its bytes come.
  float deadlineSeconds = DefaultDeadlineSeconds;
  /// For a long download, which may outlast the deadline while it keeps coming: each time this many bytes have come,
  /// the deadline moves a second on, and also to a whole deadline's length from then. A trickle from the start, or
  /// after a quick beginning, thus ends as soon as a call. 0 leaves the deadline as it is.
  std::size_t minBytesPerSecond = 0;
  /// A longer reply is a failure.
  std::size_t maxReplyBytes = 16 << 20;
  /// Takes the reply's body as it comes, which then stays out of the response. False stops the request as a failure.
  std::function<bool(std::string_view)> onBody;
  /// Takes the bytes received so far.
  Action<std::size_t> onProgress;
};

struct HttpResponse {
  /// 0 when no whole reply came; `error` then says why.
  int status = 0;
  std::string body;
  std::string error;
  /// Where the reply came from, after the redirections that a GET follows.
  std::string url;
  bool isRedirected = false;
  /// Whether the whole request went out, so that the other side may have acted on it even when no whole reply came.
  bool isSent = false;

  bool IsOk() const { return status >= 200 && status < 300; }
};

/// Requests that run side by side while the frames go on. When frames are run faster than real time, as in tests, they
/// slow down to it while a request is open, so that waits measured in game time still make sense.
///
/// A repeatable boot instead holds each reply for a fixed number of frames: the request is carried out to its end when
/// it is sent, while the frame and the wall clock stand still, and its reply comes exactly that many frames later, in
/// the order of sending. A play then sees every reply on the same frame however long the other side took.
class Http {
 public:
  using RequestId = std::int64_t;

  /// How many frames after its request a repeatable boot gives a reply: the next, as a loopback reply comes in a
  /// window, where the wait between two frames carries the request on (`CarryOn`).
  static constexpr int HeldReplyFrames = 1;

  /// Calls back exactly once, at the start of a later frame, unless cancelled or the engine shuts down first. A
  /// request still open at its deadline fails then.
  static RequestId Send(HttpRequest request, Action<const HttpResponse&> onDone);
  /// Harmless for a request that has ended.
  static void Cancel(RequestId id);
  static int OpenCount();
  /// Switches the holding of replies on for this boot.
  static void HoldReplies();
  /// Carries the open requests forward until `due` or until none is left open, so that a reply that comes meanwhile is
  /// given at the start of the next frame, rather than one step of the exchange being taken a frame. For the time
  /// between frames; it does nothing while replies are held.
  static void CarryOn(std::chrono::steady_clock::time_point due);
};

}  // namespace engine
