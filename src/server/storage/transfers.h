#pragma once

#include "server/storage/account.h"

namespace server {

struct Transfer {
  std::string code;
  std::string source;
  /// Empty while the transfer is open.
  std::string movedTo;
};

/// The account transfers and the claims on them, kept in step with the records that show them to their players.
/// A player has one claim at most.
class Transfers {
 public:
  explicit Transfers(Database& database) : database(database) {}

  /// Answers the code: the same one while it is open.
  std::string Open(Account& source);
  std::optional<Transfer> Find(std::string_view code) const;
  /// Voids every claim on it.
  void Cancel(const Transfer& transfer);
  /// Voids every claim but the receiver's.
  void Complete(const Transfer& transfer, const Account& receiver);

  /// Answers the claim's pass code.
  std::string Claim(const Transfer& transfer, Account& receiver);
  /// The pass code, if the receiver has a claim on that transfer.
  std::optional<std::string> PassOf(const Transfer& transfer, const Account& receiver) const;
  bool HasClaimOn(std::string_view sourceId, const Account& receiver) const;
  void DropClaim(Account& receiver);

 private:
  void Close(const Transfer& transfer, std::string_view sparedReceiver);

  Database& database;
};

}  // namespace server
