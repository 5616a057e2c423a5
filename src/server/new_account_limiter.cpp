/*
 * Takes one account from the network's bucket and rounds any wait up to whole seconds, so that 1.2
 * s is told as 2 s and nobody returns too early.
 */
#include "server/new_account_limiter.h"

#include "server/networks.h"

namespace server {

std::optional<std::chrono::seconds> NewAccountLimiter::Take(Database& database, std::string_view address,
                                                            WallTime now) const {
  // The prefix keeps these buckets apart from others in the same database.
  const auto wait = bucket.Take(database, "new accounts " + NetworkOf(address), 1, now);
  if (!wait) return std::nullopt;
  return std::chrono::ceil<std::chrono::seconds>(*wait);
}

}  // namespace server
