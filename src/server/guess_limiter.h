#pragma once

#include <map>
#include <mutex>
#include <string>

#include "server/vocabulary.h"

namespace server {

/// Counts each player's wrong transfer codes. It is kept apart from the database, where a refusal leaves no trace. Any
/// thread may call it.
class GuessLimiter {
 public:
  static constexpr int MaxWrongGuesses = 10;
  static constexpr std::chrono::minutes Window{10};

  bool IsBlocked(const std::string& playerId, WallTime now) {
    const std::scoped_lock lock(mutex);
    std::erase_if(players, [now](const auto& entry) { return now >= entry.second.since + Window; });
    const auto found = players.find(playerId);
    return found != players.end() && found->second.count >= MaxWrongGuesses;
  }

  void CountWrongGuess(const std::string& playerId, WallTime now) {
    const std::scoped_lock lock(mutex);
    ++players.try_emplace(playerId, Guesses{now}).first->second.count;
  }

 private:
  struct Guesses {
    WallTime since;
    int count = 0;
  };

  std::mutex mutex;
  std::map<std::string, Guesses> players;
};

}  // namespace server
