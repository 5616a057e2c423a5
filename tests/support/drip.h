#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

namespace test {

/// A peer that sends its bytes one at a time, a second apart. Stopping it wakes its waits, so that a server that
/// uses it can shut down at once.
class Drip {
 public:
  static constexpr std::chrono::seconds Interval{1};

  Drip() = default;
  Drip(const Drip&) = delete;
  ~Drip() { Stop(); }

  /// Gives the response these bytes with their whole length: the first `atOnce` straight away, then the rest dripped.
  void Serve(httplib::Response& response, std::string bytes, std::size_t atOnce = 0) {
    const std::size_t length = bytes.size();
    response.set_content_provider(
        length, "application/octet-stream",
        [this, bytes = std::move(bytes), atOnce](std::size_t offset, std::size_t, httplib::DataSink& sink) {
          if (offset < atOnce) return sink.write(bytes.data(), atOnce);
          return Wait() && sink.write(bytes.data() + offset, 1);
        });
  }

  /// False once stopped.
  bool Wait() {
    std::unique_lock lock(mutex);
    return !woken.wait_for(lock, Interval, [this] { return isStopped; });
  }

  void Stop() {
    {
      const std::scoped_lock lock(mutex);
      isStopped = true;
    }
    woken.notify_all();
  }

 private:
  std::mutex mutex;
  std::condition_variable woken;
  bool isStopped = false;
};

}  // namespace test
