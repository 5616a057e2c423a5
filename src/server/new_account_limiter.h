#pragma once

#include "server/storage/buckets.h"

namespace server {

/// Limits the anonymous accounts that each network makes, so that one address cannot fill the database with accounts
/// and their saves, while a school or a launch day behind one shared address starts its games at once. Each network has
/// a bucket that holds `atOnce` accounts and fills again by `perHour`. A network is one IPv4 address, or one IPv6 /64
/// (`NetworkOf`).
class NewAccountLimiter {
 public:
  NewAccountLimiter(int perHour, int atOnce) : bucket{atOnce, perHour} {}

  /// Takes one account from the address's bucket, in the caller's transaction. When it is empty, answers how long
  /// until it holds one again, and takes nothing.
  std::optional<std::chrono::seconds> Take(Database& database, std::string_view address, WallTime now) const;

 private:
  const Bucket bucket;
};

}  // namespace server
