#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Runs when the engine shuts down, after the scene is gone; the latest added runs first.
void AtShutdown(std::function<void()> action);
void RunShutdownActions();

/// A static that lasts as long as one `Engine`: made on first use and dropped at shutdown, so that a process can boot
/// the game again from nothing. All mutable static state of the engine and the game lives in one of these.
template <class T>
class PerBoot {
 public:
  constexpr PerBoot() = default;

  T& operator*() {
    if (!value) {
      value = std::make_unique<T>();
      AtShutdown([this] { value.reset(); });
    }
    return *value;
  }
  T* operator->() { return &**this; }

  /// The value if something has used it, without making it.
  T* IfMade() { return value.get(); }

 private:
  std::unique_ptr<T> value;
};

}  // namespace engine
