/*
 * Keeps a process-wide stack of actions and empties it from the top.
 */
#include "engine/core/per_boot.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& ShutdownActions() {
  static std::vector<std::function<void()>> actions;
  return actions;
}

}  // namespace

void AtShutdown(std::function<void()> action) { ShutdownActions().push_back(std::move(action)); }

void RunShutdownActions() {
  auto& actions = ShutdownActions();
  while (!actions.empty()) {
    const auto action = std::move(actions.back());
    // Removed before it runs, so an action may add others, which this loop then runs too.
    actions.pop_back();
    action();
  }
}

}  // namespace engine
