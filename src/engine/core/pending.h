#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/routine.h"

namespace engine {

/// The slot that a routine waits on and a callback fills, so that no callback points into a routine's frame.
/// Copies share the slot, and it is its own callback:
///
///     const Pending<bool> answer;
///     dialog->Ask(answer);
///     if (co_await answer) ...
template <class T = std::monostate>
class Pending {
 public:
  /// Fills the slot; a later value replaces an earlier one.
  void operator()(T value) const { *slot = std::move(value); }
  void operator()() const
    requires std::same_as<T, std::monostate>
  {
    slot->emplace();
  }

  bool IsFilled() const { return slot->has_value(); }
  const T& Value() const { return slot->value(); }

  class Awaiter final : public Wait {
   public:
    explicit Awaiter(std::shared_ptr<std::optional<T>> slot) : slot(std::move(slot)) {}
    bool IsOver() override { return slot->has_value(); }
    T await_resume() const { return **slot; }

   private:
    std::shared_ptr<std::optional<T>> slot;
  };
  Awaiter operator co_await() const { return Awaiter(slot); }

 private:
  std::shared_ptr<std::optional<T>> slot = std::make_shared<std::optional<T>>();
};

}  // namespace engine
