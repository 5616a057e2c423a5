#pragma once

#include <memory>

#include "server/settings.h"

namespace httplib {
class Server;
}

namespace server {

/// An HTTP server, plain or with TLS as the settings say, that keeps a slow or greedy peer from holding its threads:
/// each connection has a whole deadline for reading its request and another for writing its reply, and one address
/// has only so many connections served at once.
std::unique_ptr<httplib::Server> MakeGuardedServer(const Settings& settings);

}  // namespace server
