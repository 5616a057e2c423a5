#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A callback. Calling an empty one does nothing, and it may be replaced, cleared or destroyed while it runs.
/// Give it `Bind(...)` of an object, and it also does nothing once that object is gone.
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  template <class Function>
    requires(!std::same_as<Function, Action> && std::invocable<Function&, Args...>)
  Action(Function function) : target(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

  explicit operator bool() const { return target != nullptr; }

  void operator()(Args... args) const {
    if (const auto running = target) (*running)(std::forward<Args>(args)...);
  }

  /// Empties this action and returns what it held, for callbacks that run once: `onClosed.Take()()`.
  Action Take() { return std::exchange(*this, nullptr); }

 private:
  std::shared_ptr<std::function<void(Args...)>> target;
};

/// A list of listeners. One raising calls those that were listed when it began, so they may change or destroy the list.
template <class... Args>
class Event {
 public:
  using ListenerId = int;

  ListenerId Add(Action<Args...> listener) {
    auto changed = Copy();
    changed->emplace_back(++lastId, std::move(listener));
    listeners = std::move(changed);
    return lastId;
  }

  void Remove(ListenerId id) {
    auto changed = Copy();
    std::erase_if(*changed, [id](const auto& entry) { return entry.first == id; });
    listeners = std::move(changed);
  }

  void Clear() { listeners.reset(); }
  bool IsEmpty() const { return !listeners || listeners->empty(); }

  void operator()(Args... args) const {
    const auto called = listeners;
    if (!called) return;
    for (const auto& entry : *called) entry.second(args...);
  }

 private:
  using List = std::vector<std::pair<ListenerId, Action<Args...>>>;

  std::shared_ptr<List> Copy() const {
    return listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
  }

  std::shared_ptr<const List> listeners;
  ListenerId lastId = 0;
};

}  // namespace engine
