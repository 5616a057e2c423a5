#pragma once

#include <string>
#include <string_view>

namespace server {

/// What the server's limits count one peer by: an IPv4 address, or an IPv6 /64 network, which a household gets whole
/// and which holds more addresses than anyone could use up. Other texts stand for themselves.
std::string NetworkOf(std::string_view address);

}  // namespace server
