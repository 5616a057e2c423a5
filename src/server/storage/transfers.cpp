/*
 * Keeps account transfers in two places at once: rows in transfers and claims, and records on the
 * accounts concerned. Opening and claiming write both, while cancelling and completing first
 * withdraw the records through a shared step and then settle the transfer's row. No method starts
 * a transaction, so the two stay in step on a failure only inside one that the caller runs.
 */
#include "server/storage/transfers.h"

#include <random>

#include "backend/contract/common.h"
#include "engine/core/crypto.h"

namespace server {
namespace {

/// Players copy codes by hand, so there are no look-alikes such as O and 0.
constexpr std::string_view CodeLetters = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
constexpr std::size_t CodeLength = 12;

std::string NewCode() {
  SecureRandomBits random;
  // Both bounds are included: the 31 letters have indices 0 to 30.
  std::uniform_int_distribution<std::size_t> pick(0, CodeLetters.size() - 1);
  std::string code;
  while (code.size() < CodeLength) code += CodeLetters[pick(random)];
  return code;
}

}  // namespace

std::string Transfers::Open(Account& source) {
  // The source's record marks an open transfer, so a repeated call writes nothing.
  if (const auto open = source.Record(PlayerData::IS_MIGRATION_KEY)) return *open;
  std::string code = NewCode();
  database.Run("INSERT INTO transfers (code, source) VALUES (?, ?)", code, source.Id());
  source.SetRecord(PlayerData::IS_MIGRATION_KEY, code);
  return code;
}

std::optional<Transfer> Transfers::Find(std::string_view code) const {
  const auto rows = database.Rows<std::string, std::string, std::string>(
      "SELECT code, source, moved_to FROM transfers WHERE code = upper(?)", code);
  if (rows.empty()) return std::nullopt;
  const auto& [storedCode, source, movedTo] = rows.front();
  // While moved_to is NULL, reading it leaves the text empty.
  return Transfer{storedCode, source, movedTo};
}

void Transfers::Cancel(const Transfer& transfer) {
  // Before the delete, which cascades to the claims: afterwards no row would tell whose pass codes
  // to remove.
  Close(transfer, /*sparedReceiver=*/"");
  database.Run("DELETE FROM transfers WHERE code = ?", transfer.code);
}

void Transfers::Complete(const Transfer& transfer, const Account& receiver) {
  Close(transfer, receiver.Id());
  database.Run("UPDATE transfers SET moved_to = ? WHERE code = ?", receiver.Id(), transfer.code);
}

void Transfers::Close(const Transfer& transfer, std::string_view sparedReceiver) {
  Account(database, transfer.source).DeleteRecord(PlayerData::IS_MIGRATION_KEY);
  // Rows has read the whole list before the loop starts, so dropping claims cannot disturb the
  // query.
  for (const auto& [id] : database.Rows<std::string>("SELECT receiver FROM claims WHERE code = ? AND receiver <> ?",
                                                     transfer.code, sparedReceiver)) {
    Account receiver(database, id);
    DropClaim(receiver);
  }
}

std::string Transfers::Claim(const Transfer& transfer, Account& receiver) {
  std::string pass = Common::GenerateUuid();
  // The receiver is the primary key, so a new claim ousts an earlier one, on whichever transfer.
  database.Run("REPLACE INTO claims VALUES (?, ?)", receiver.Id(), transfer.code);
  receiver.SetRecord(PlayerData::MIGRATE_RETRY_PASS_CODE, pass);
  return pass;
}

std::optional<std::string> Transfers::PassOf(const Transfer& transfer, const Account& receiver) const {
  // The pass code's record does not say which transfer it belongs to, so the claim is checked
  // first.
  return HasClaimOn(transfer.source, receiver) ? receiver.Record(PlayerData::MIGRATE_RETRY_PASS_CODE) : std::nullopt;
}

bool Transfers::HasClaimOn(std::string_view sourceId, const Account& receiver) const {
  return database
      .Find<int>("SELECT 1 FROM claims JOIN transfers USING (code) WHERE receiver = ? AND source = ?", receiver.Id(),
                 sourceId)
      .has_value();
}

void Transfers::DropClaim(Account& receiver) {
  database.Run("DELETE FROM claims WHERE receiver = ?", receiver.Id());
  receiver.DeleteRecord(PlayerData::MIGRATE_RETRY_PASS_CODE);
}

}  // namespace server
