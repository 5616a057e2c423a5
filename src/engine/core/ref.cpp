/*
 * Gives each tracked object a slot holding a generation number, which its token copies. Ending the
 * life raises the number in the slot, so the slot can serve a new object while older tokens still
 * carry the earlier number.
 */
#include "engine/core/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct Slots {
  // A deque, because growing at the end leaves the existing elements where they are, and tokens
  // point to them.
  std::deque<std::uint64_t> generations;
  std::vector<std::uint64_t*> unused;
};

// Never freed: a static handle may be tested while the process exits.
Slots& AllSlots() {
  static auto* const slots = new Slots;
  return *slots;
}

}  // namespace

Tracked::Tracked() {
  Slots& slots = AllSlots();
  if (slots.unused.empty()) {
    life.slot = &slots.generations.emplace_back(1);
  } else {
    life.slot = slots.unused.back();
    slots.unused.pop_back();
  }
  life.generation = *life.slot;
}

Tracked::~Tracked() { EndLife(); }

void Tracked::EndLife() {
  // A life may be ended before the destructor runs; a second pass would list the slot twice and
  // give it to two objects.
  if (!life.IsAlive()) return;
  ++*life.slot;
  AllSlots().unused.push_back(life.slot);
}

void ThrowDeadRef(bool wasSet) {
  throw std::logic_error(wasSet ? "use of a destroyed object" : "use of an empty reference");
}

}  // namespace engine
