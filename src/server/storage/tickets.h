#pragma once

#include "server/storage/database.h"
#include "server/vocabulary.h"

namespace server {

inline constexpr std::chrono::hours TicketLifetime{24};

/// Whom a ticket stands for.
struct Login {
  std::string playerId;
  std::string titleId;
};

/// Only the ticket's hash is stored.
std::string IssueTicket(Database& database, const Login& login, WallTime now);
/// None for a ticket that is forged or has expired.
std::optional<Login> FindTicket(Database& database, std::string_view ticket, WallTime now);

}  // namespace server
