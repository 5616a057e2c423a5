/*
 * Holds one process-wide watcher behind a mutex and calls it at each named moment.
 */
#include "engine/core/moments.h"

#include <mutex>

namespace engine {
namespace {

std::mutex watching;
std::function<void(std::string_view)> watcherOfMoments;

}  // namespace

void PassMoment(std::string_view name) {
  // Held during the call too, so a watcher must not call PassMoment or WatchMoments itself.
  const std::scoped_lock lock(watching);
  if (watcherOfMoments) watcherOfMoments(name);
}

void WatchMoments(std::function<void(std::string_view)> watcher) {
  const std::scoped_lock lock(watching);
  watcherOfMoments = std::move(watcher);
}

}  // namespace engine
