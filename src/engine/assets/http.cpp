#include "engine/assets/http.h"

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/per_boot.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long MaxRedirections = 5;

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
  void ReportProgress() const { request.onProgress(receivedBytes); }

  void Finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return onDone({.error = refusal});
    if (result != CURLE_OK) return onDone({.error = curl_easy_strerror(result)});
    long status = 0, redirections = 0;
    const char* url = nullptr;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_COUNT, &redirections);
    curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url);
    onDone({.status = static_cast<int>(status),
            .body = std::move(received),
            .url = url ? url : request.url,
            .isRedirected = redirections > 0});
  }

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
    transfers.try_emplace(++lastId, multi.get(), std::move(request), std::move(onDone));
    return lastId;
  }

  void Cancel(Http::RequestId id) { transfers.erase(id); }
  int OpenCount() const { return static_cast<int>(transfers.size()); }

 private:
  void Poll() {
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

  /// However the bytes trickle in, a request ends by its deadline.
  void EndOverdue() {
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

}  // namespace engine
