/*
 * Hands out login tickets and resolves them: the caller keeps the random text, and a lookup hashes
 * what it is given to find the row.
 */
#include "server/storage/tickets.h"

#include "engine/core/crypto.h"

namespace server {
namespace {

constexpr std::size_t TicketBytes = 32;

}  // namespace

std::string IssueTicket(Database& database, const Login& login, WallTime now) {
  // Clears out every player's expired tickets. The bounds agree with the lookup's: a ticket with
  // expires 100 is already dead at second 100.
  database.Run("DELETE FROM tickets WHERE expires <= ?", UnixSeconds(now));
  std::string ticket = ToHex(SecureRandomBytes(TicketBytes));
  database.Run("INSERT INTO tickets VALUES (?, ?, ?, ?)", Sha256Hex(ticket), login.playerId, login.titleId,
               UnixSeconds(now + TicketLifetime));
  return ticket;
}

std::optional<Login> FindTicket(Database& database, std::string_view ticket, WallTime now) {
  const auto rows = database.Rows<std::string, std::string>(
      "SELECT player, title FROM tickets WHERE hash = ? AND expires > ?", Sha256Hex(ticket), UnixSeconds(now));
  if (rows.empty()) return std::nullopt;
  const auto& [playerId, titleId] = rows.front();
  return Login{playerId, titleId};
}

}  // namespace server
