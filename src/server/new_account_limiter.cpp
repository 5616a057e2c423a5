#include "server/new_account_limiter.h"

#include "server/networks.h"

namespace server {

bool NewAccountLimiter::MayCreate(std::string_view address, WallTime now) {
  for (auto entry = made.begin(); entry != made.end();) {
    auto& times = entry->second;
    while (!times.empty() && now >= times.front() + Window) times.pop_front();
    entry = times.empty() ? made.erase(entry) : std::next(entry);
  }
  const auto found = made.find(NetworkOf(address));
  return (found == made.end() ? 0 : std::ssize(found->second)) < perHour;
}

void NewAccountLimiter::CountCreated(std::string_view address, WallTime now) {
  made[NetworkOf(address)].push_back(now);
}

}  // namespace server
