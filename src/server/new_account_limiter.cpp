#include "server/new_account_limiter.h"

#include <arpa/inet.h>

#include <array>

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

std::string NewAccountLimiter::NetworkOf(std::string_view address) {
  std::array<unsigned char, 16> bytes{};
  if (inet_pton(AF_INET6, std::string(address).c_str(), bytes.data()) != 1) return std::string(address);
  constexpr std::size_t NetworkBytes = 8;
  return std::string(reinterpret_cast<const char*>(bytes.data()), NetworkBytes);
}

}  // namespace server
