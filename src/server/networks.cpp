/*
 * Cuts an IPv6 address to its first 8 bytes, so that ::1 and ::2 share one key; other texts come
 * back unchanged.
 */
#include "server/networks.h"

#include <arpa/inet.h>

#include <array>

namespace server {

std::string NetworkOf(std::string_view address) {
  std::array<unsigned char, 16> bytes{};
  if (inet_pton(AF_INET6, std::string(address).c_str(), bytes.data()) != 1) return std::string(address);
  constexpr std::size_t NetworkBytes = 8;
  // The length is passed because the raw bytes may contain zeros.
  return std::string(reinterpret_cast<const char*>(bytes.data()), NetworkBytes);
}

}  // namespace server
