#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

namespace engine {

/// Answers whether one particular object still exists. Slots are reused, generations are not.
class LifeToken {
 public:
  bool IsAlive() const { return slot != nullptr && *slot == generation; }
  bool operator==(const LifeToken&) const = default;

 private:
  friend class Tracked;

  std::uint64_t* slot = nullptr;
  std::uint64_t generation = 0;
};

/// The base of whatever a `Ref`, a bound callback or a routine may outlive: nodes, components, and any plain class
/// that hands out callbacks. Main thread only.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  LifeToken Life() const { return life; }
  bool IsAlive() const { return life.IsAlive(); }

  /// Wraps a callable so that it does nothing once this object is gone: `Bind([this] { Close(); })`.
  template <class Function>
  auto Bind(Function function) const {
    return [ token = life, function = std::move(function) ]<class... Args>(Args && ... args) mutable
      requires std::invocable<Function&, Args...>
    {
      if (token.IsAlive()) function(std::forward<Args>(args)...);
    };
  }

  /// The same for a member function: `Bind(&Dialog::Close)`.
  template <class Self, class Result, class... Args>
  auto Bind(Result (Self::*method)(Args...)) {
    return Bind(
        [self = static_cast<Self*>(this), method](Args... args) { (self->*method)(std::forward<Args>(args)...); });
  }

 protected:
  Tracked();

  /// Makes every handle test false ahead of the destructor.
  void EndLife();

 private:
  LifeToken life;
};

template <class T>
class Ref;
template <class T>
class OptionalRef;

}  // namespace engine
