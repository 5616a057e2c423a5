#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <typeinfo>

#include "engine/core/tracked.h"

namespace engine {

[[noreturn]] void ThrowDeadRef(bool wasSet);

/// A weak handle to a `Tracked` object. It tests false once the object is destroyed, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : object(target), life(target ? target->Life() : LifeToken()) {}

  template <class U>
    requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}

  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : object(other.Get()), life(other.Life()) {}

  explicit operator bool() const { return life.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life.IsAlive()) ThrowDeadRef(life != LifeToken());
    return *object;
  }

  /// The object, or null. For passing on within a call; never to be kept.
  T* Get() const { return life.IsAlive() ? object : nullptr; }
  LifeToken Life() const { return life; }

  /// The object as a `U`, or none when it is something else.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return life == other.Life();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* object = nullptr;
  LifeToken life;
};

/// A `Ref` field that a template may leave unbound.
template <class T>
class OptionalRef : public Ref<T> {
 public:
  using Ref<T>::Ref;
  OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

}  // namespace engine
