#include "engine/assets/http.h"

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/crypto.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long MaxRedirections = 5;
/// Enough of a reply's hash to tell two replies apart in a trace.
constexpr std::size_t TracedHashDigits = 12;
/// How long a held request waits at most for each sign of life while it is carried out.
constexpr int HeldPollMilliseconds = 100;

/// One request, which is part of the multi handle for as long as it exists.
class Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest sent, Action<const HttpResponse&> onDone)
      : multi(multi),
        request(std::move(sent)),
        onDone(std::move(onDone)),
        start(Time::RealNow()),
        deadline(start + request.deadlineSeconds) {
    for (const auto& [name, value] : request.headers) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    // Large bodies would otherwise wait for a go-ahead.
    headers = curl_slist_append(headers, "Expect:");
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    Set(CURLOPT_HTTPHEADER, headers);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, long{request.timeoutSeconds});
    Set(CURLOPT_LOW_SPEED_TIME, long{request.timeoutSeconds});
    Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (request.isPost) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      Set(CURLOPT_POSTFIELDS, request.body.c_str());
      // On a kept connection that turns out dead, the library would send the request again unasked.
      Set(CURLOPT_FRESH_CONNECT, 1L);
    } else {
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, MaxRedirections);
    }
    // An idle connection would hold one of the server's threads.
    Set(CURLOPT_FORBID_REUSE, 1L);
    curl_multi_add_handle(multi, easy);
  }

  Transfer(const Transfer&) = delete;

  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  bool Is(const CURL* handle) const { return handle == easy; }
  bool IsOverdue() const { return Time::RealNow() >= deadline; }
  float DeadlineSeconds() const { return request.deadlineSeconds; }
  void ReportProgress() const { request.onProgress(receivedBytes); }

  /// Where the request went, without the host, whose port may change from one run to the next.
  std::string_view Path() const { return std::string_view(request.url).substr(Host().size()); }
  std::string_view Host() const {
    const std::string_view url = request.url;
    const std::size_t host = url.find("//");
    return url.substr(0, host == std::string_view::npos ? 0 : std::min(url.find('/', host + 2), url.size()));
  }

  /// A line of the play's trace. The reply's hash leaves out the host, which replies name in addresses.
  void TraceReply(long status) const {
    if (!Trace::IsOn()) return;
    const std::string body = Host().empty() ? received : ReplaceAll(received, Host(), "");
    Trace::Write("reply", "{} {} {} bytes {}", Path(), status, receivedBytes,
                 Sha256Hex(body).substr(0, TracedHashDigits));
  }

  void Finish(CURLcode result) {
    if (result != CURLE_OK) Trace::Write("reply", "{} failed", Path());
    if (result == CURLE_WRITE_ERROR) return onDone({.error = refusal, .isSent = IsSent()});
    if (result != CURLE_OK) return onDone({.error = curl_easy_strerror(result), .isSent = IsSent()});
    long status = 0, redirections = 0;
    const char* url = nullptr;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_COUNT, &redirections);
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
    TraceReply(status);
    onDone({.status = static_cast<int>(status),
            .body = std::move(received),
            .url = url ? url : request.url,
            .isRedirected = redirections > 0,
            .isSent = true});
  }

  bool IsSent() const {
    long headerBytes = 0;
    curl_off_t bodyBytes = 0;
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &headerBytes);
    curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &bodyBytes);
    return headerBytes > 0 && bodyBytes >= static_cast<curl_off_t>(request.isPost ? request.body.size() : 0);
  }

  /// A held reply: the outcome of the request, carried out when it was sent, and the frame that it waits for.
  struct Held {
    CURLcode result;
    std::int64_t frame;
  };
  std::optional<Held> held;

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy, option, value);
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* user) {
    auto& self = *static_cast<Transfer*>(user);
    if (self.receivedBytes + count > self.request.maxReplyBytes) return self.Refuse("the reply is too long");
    self.receivedBytes += count;
    self.ExtendDeadline();
    if (!self.request.onBody) {
      self.received.append(bytes, count);
    } else if (!self.request.onBody({bytes, count})) {
      return self.Refuse("the reply could not be taken");
    }
    return count;
  }

  void ExtendDeadline() {
    const std::size_t rate = request.minBytesPerSecond;
    if (rate == 0 || receivedBytes / rate == earnedSeconds) return;
    earnedSeconds = receivedBytes / rate;
    deadline = std::min(start + request.deadlineSeconds + static_cast<float>(earnedSeconds),
                        Time::RealNow() + request.deadlineSeconds);
  }

  std::size_t Refuse(std::string reason) {
    refusal = std::move(reason);
    return 0;
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpRequest request;
  Action<const HttpResponse&> onDone;
  const float start;
  float deadline;
  std::size_t earnedSeconds = 0;
  std::string received;
  std::size_t receivedBytes = 0;
  std::string refusal;
};

class Client {
 public:
  Client() {
    FrameLoop::Add(Phase::Completions, [this] { Poll(); });
    FrameLoop::Add(Phase::Completions, [this] { EndOverdue(); });
  }

  Http::RequestId Send(HttpRequest request, Action<const HttpResponse&> onDone) {
    const auto sent = transfers.try_emplace(++lastId, multi.get(), std::move(request), std::move(onDone)).first;
    if (holdsReplies) CarryOut(sent->second);
    return lastId;
  }

  void Cancel(Http::RequestId id) { transfers.erase(id); }

  /// Ended transfers wait in the library for the next frame's poll.
  void CarryOn(Clock::time_point due) {
    int running = OpenCount();
    while (!holdsReplies && running > 0 && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      const auto spare = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now());
      if (spare.count() <= 0) return;
      curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(spare.count()), nullptr);
    }
  }
  int OpenCount() const { return static_cast<int>(transfers.size()); }
  void HoldReplies() { holdsReplies = true; }

 private:
  /// Runs the transfer to its end, or to its deadline on the real clock, since the engine's stands still meanwhile.
  void CarryOut(Transfer& transfer) {
    const auto deadline = Clock::now() + std::chrono::duration<float>(transfer.DeadlineSeconds());
    const auto hold = [&transfer](CURLcode result) {
      transfer.held = {result, Time::FrameCount() + Http::HeldReplyFrames};
    };
    int running = 0;
    while (true) {
      if (curl_multi_perform(multi.get(), &running) != CURLM_OK) return hold(CURLE_FAILED_INIT);
      int queued = 0;
      while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        if (transfer.Is(message->easy_handle)) hold(message->data.result);
      }
      if (transfer.held) return;
      if (Clock::now() >= deadline) return hold(CURLE_OPERATION_TIMEDOUT);
      curl_multi_poll(multi.get(), nullptr, 0, HeldPollMilliseconds, nullptr);
    }
  }

  /// Gives the held replies that are due, in the order of their requests.
  void DeliverHeld() {
    while (!transfers.empty() && transfers.begin()->second.held->frame <= Time::FrameCount()) {
      auto due = transfers.extract(transfers.begin());
      Transfer& transfer = due.mapped();
      transfer.ReportProgress();
      Guarded("an HTTP reply", [&] { transfer.Finish(transfer.held->result); });
    }
  }

  void Poll() {
    if (holdsReplies) return DeliverHeld();
    const auto frameEnd = std::exchange(lastPoll, Clock::now()) + std::chrono::duration<double>(Time::Delta());
    if (transfers.empty()) return;

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running == OpenCount()) {
      const auto spare = std::chrono::duration_cast<std::chrono::milliseconds>(frameEnd - Clock::now());
      if (spare.count() <= 0) break;
      curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(spare.count()), nullptr);
      lastPoll = Clock::now();
    }
    for (const auto& entry : transfers) entry.second.ReportProgress();
    FinishEnded();
  }

  void FinishEnded() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
      const auto isEnded = [message](const auto& entry) { return entry.second.Is(message->easy_handle); };
      const auto ended = transfers.extract(std::find_if(transfers.begin(), transfers.end(), isEnded));
      Guarded("an HTTP reply", [&] { ended.mapped().Finish(message->data.result); });
    }
  }

  /// However the bytes trickle in, a request ends by its deadline. Held ones have ended already.
  void EndOverdue() {
    if (holdsReplies) return;
    std::vector<Http::RequestId> overdue;
    for (const auto& [id, transfer] : transfers) {
      if (transfer.IsOverdue()) overdue.push_back(id);
    }
    // A callback may cancel the others.
    for (const Http::RequestId id : overdue) {
      if (auto ended = transfers.extract(id)) {
        Guarded("an HTTP reply", [&] { ended.mapped().Finish(CURLE_OPERATION_TIMEDOUT); });
      }
    }
  }

  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
  std::map<Http::RequestId, Transfer> transfers;
  Http::RequestId lastId = 0;
  Clock::time_point lastPoll = Clock::now();
  bool holdsReplies = false;
};

PerBoot<Client> client;

}  // namespace

Http::RequestId Http::Send(HttpRequest request, Action<const HttpResponse&> onDone) {
  return client->Send(std::move(request), std::move(onDone));
}

void Http::Cancel(RequestId id) {
  if (Client* made = client.IfMade()) made->Cancel(id);
}

int Http::OpenCount() { return client->OpenCount(); }
void Http::HoldReplies() { client->HoldReplies(); }
void Http::CarryOn(std::chrono::steady_clock::time_point due) { client->CarryOn(due); }

}  // namespace engine
