#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The moments at which being stopped would cost the player most: a file replaced ("file:" and its name), a reply of
/// the back end taken ("reply:" and the function's name), a run's winnings credited. A test watches them to stop the
/// game exactly there; the game itself watches none.
void PassMoment(std::string_view name);

/// One watcher for the whole process, called on the thread that passes the moment. An empty one stops the watching.
void WatchMoments(std::function<void(std::string_view)> watcher);

}  // namespace engine
