#pragma once

#include <deque>
#include <map>
#include <string>

#include "server/vocabulary.h"

namespace server {

/// Counts the anonymous accounts that each network has made in the last hour, so that one address cannot fill the
/// database with accounts and their saves. A network is one IPv4 address, or one IPv6 /64 (`NetworkOf`). It is kept
/// apart from the database, like the wrong transfer codes.
class NewAccountLimiter {
 public:
  static constexpr std::chrono::hours Window{1};

  explicit NewAccountLimiter(int perHour) : perHour(perHour) {}

  /// Whether the address may make one more account now.
  bool MayCreate(std::string_view address, WallTime now);
  void CountCreated(std::string_view address, WallTime now);

 private:
  const int perHour;
  /// When each network made its accounts of the last hour, oldest first.
  std::map<std::string, std::deque<WallTime>, std::less<>> made;
};

}  // namespace server
