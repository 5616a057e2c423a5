#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>

namespace server {

/// One budget for the bytes that requests make the server hold at once, across every caller: bodies from the moment
/// their reading begins, requests while they are parsed and run, and replies until they are written. A request that
/// does not fit is refused before it is read, so that no number of strangers can make the server hold more. Any thread
/// may use it.
class HeldBytes {
 public:
  /// Bytes taken from the budget, given back when it ends.
  class Hold {
   public:
    Hold() = default;
    Hold(Hold&& other) noexcept : budget(std::exchange(other.budget, nullptr)), bytes(std::exchange(other.bytes, 0)) {}
    Hold& operator=(Hold&& other) noexcept {
      if (this != &other) {
        Release();
        budget = std::exchange(other.budget, nullptr);
        bytes = std::exchange(other.bytes, 0);
      }
      return *this;
    }
    ~Hold() { Release(); }

    std::size_t Bytes() const { return bytes; }

    void Release() {
      if (budget) budget->GiveBack(bytes);
      budget = nullptr;
      bytes = 0;
    }

   private:
    friend class HeldBytes;
    Hold(HeldBytes& budget, std::size_t bytes) : budget(&budget), bytes(bytes) {}

    HeldBytes* budget = nullptr;
    std::size_t bytes = 0;
  };

  explicit HeldBytes(std::size_t capacity) : capacity(capacity) {}
  HeldBytes(const HeldBytes&) = delete;

  /// None when the bytes would take the budget past its capacity.
  std::optional<Hold> TryTake(std::size_t bytes) {
    const std::scoped_lock lock(mutex);
    if (held > capacity || bytes > capacity - held) return std::nullopt;
    held += bytes;
    return Hold(*this, bytes);
  }

  /// For bytes that are held already and must not be dropped: past the capacity if need be, which then refuses the
  /// requests that follow until they are given back.
  Hold Take(std::size_t bytes) {
    const std::scoped_lock lock(mutex);
    held += bytes;
    return Hold(*this, bytes);
  }

  std::size_t Held() const {
    const std::scoped_lock lock(mutex);
    return held;
  }

  std::size_t Capacity() const { return capacity; }

 private:
  void GiveBack(std::size_t bytes) {
    const std::scoped_lock lock(mutex);
    held -= bytes;
  }

  const std::size_t capacity;
  mutable std::mutex mutex;
  std::size_t held = 0;
};

}  // namespace server
