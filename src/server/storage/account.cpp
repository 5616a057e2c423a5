/*
 * Turns calls about one player into SQL, run afresh on each call: an account keeps only the
 * player's id and a reference to the database, so a read sees what earlier calls wrote. `Create`,
 * `FindByDevice` and `Find` yield an account, and the other methods put its id into their
 * statements. Several methods read first and then write by what they read, or write in more than
 * one statement, and count on the caller's transaction to hold those steps together. Events that
 * may count only once are inserted with `OR IGNORE`, and the number of changed rows tells whether
 * they were new.
 */
#include "server/storage/account.h"

#include <algorithm>
#include <cctype>

#include "backend/contract/common.h"
#include "engine/core/crypto.h"
#include "engine/core/field_values.h"
#include "engine/core/strings.h"

namespace server {
namespace {

constexpr std::size_t PlayerIdBytes = 8;

// Takes the rows by value so that their texts, which may be whole saves, are moved into the map
// rather than copied.
TextMap ToMap(std::vector<std::tuple<std::string, std::string>> rows) {
  TextMap map;
  for (auto& [key, value] : rows) map.emplace(std::move(key), std::move(value));
  return map;
}

/// The query gives id, item_id, item_class, custom_data, granted and uses.
template <class... Values>
std::vector<ItemInstance> ReadItems(Database& database, Database::Sql query, const Values&... values) {
  using Text = std::string;
  std::vector<ItemInstance> items;
  // Columns are matched by position, so each query must select or return them in just this order.
  // The instance id is read as text, the form in which `ItemInstance` carries it.
  for (const auto& [id, itemId, itemClass, customData, granted, uses] :
       database.Rows<Text, Text, Text, Text, std::int64_t, int>(query, values...)) {
    items.push_back({.ItemInstanceId = id,
                     .ItemId = itemId,
                     .ItemClass = itemClass,
                     .CustomData = FromJsonText<TextMap>(customData),
                     .PurchaseDate = granted,
                     .RemainingUses = uses});
  }
  return items;
}

}  // namespace

Account Account::Create(Database& database, std::string_view deviceId) {
  // Eight random bytes make 16 hex digits, put in upper case below. Lookups compare the id as it
  // was stored.
  std::string id = ToHex(SecureRandomBytes(PlayerIdBytes));
  std::ranges::transform(id, id.begin(), [](unsigned char digit) { return std::toupper(digit); });
  // Only the hash of the device id is stored, so `FindByDevice` has to hash its argument in the
  // same way to find the row.
  database.Run("INSERT INTO players (id, device_hash) VALUES (?, ?)", id, Sha256Hex(deviceId));
  return {database, id};
}

std::optional<Account> Account::FindByDevice(Database& database, std::string_view deviceId) {
  const auto id = database.Find<std::string>("SELECT id FROM players WHERE device_hash = ?", Sha256Hex(deviceId));
  return id ? std::optional(Account(database, *id)) : std::nullopt;
}

std::optional<Account> Account::Find(Database& database, const std::string& id) {
  return database.Find<int>("SELECT 1 FROM players WHERE id = ?", id) ? std::optional(Account(database, id))
                                                                      : std::nullopt;
}

void Account::SetGenericId(const GenericServiceId& genericId) {
  database.Run("REPLACE INTO generic_ids VALUES (?, ?, ?)", id, genericId.ServiceName, genericId.UserId);
}

CurrencyMap Account::Balances() const {
  CurrencyMap balances;
  // A currency without a row reads as 0 in `Balance`, so it still gets its entry here.
  for (const char* const currency : ContentsData::Currencies) balances[currency] = Balance(currency);
  return balances;
}

int Account::Balance(std::string_view currency) const {
  return database.Find<int>("SELECT amount FROM balances WHERE player = ? AND currency = ?", id, currency).value_or(0);
}

void Account::Credit(std::string_view currency, std::int64_t amount) {
  // A negative amount is ignored too, so a credit can never lower a balance.
  if (amount <= 0) return;
  // The sum is made here rather than in SQL so that it stops at its limit instead of overflowing.
  // `REPLACE` also makes the row when the currency had none.
  database.Run("REPLACE INTO balances VALUES (?, ?, ?)", id, currency,
               Common::SaturatingAdd(Balance(currency), amount));
}

bool Account::Debit(std::string_view currency, int amount) {
  // A negative amount is refused because subtracting it would add to the balance. With 30 held, a
  // debit of 50 answers false and leaves 30; a debit of 0 succeeds even where there is no row.
  if (amount < 0 || Balance(currency) < amount) return false;
  database.Run("UPDATE balances SET amount = amount - ? WHERE player = ? AND currency = ?", amount, id, currency);
  return true;
}

bool Account::NotePayment(std::string_view hash) {
  // A first insert changes one row and gives true; a repeat is ignored, changes none and gives
  // false. The given hash is hashed once more before it is stored, as the payment answers also do.
  return database.Run("INSERT OR IGNORE INTO payments VALUES (?, ?)", id, Sha256Hex(hash)) > 0;
}

std::optional<std::string> Account::FirstPaymentAnswer(std::string_view hash) const {
  return database.Find<std::string>("SELECT answer FROM payment_answers WHERE player = ? AND hash = ?", id,
                                    Sha256Hex(hash));
}

void Account::NotePaymentAnswer(std::string_view hash, std::string_view answer) {
  database.Run("INSERT INTO payment_answers VALUES (?, ?, ?)", id, Sha256Hex(hash), answer);
}

std::optional<std::string> Account::FirstAnswer(std::string_view requestId) const {
  return database.Find<std::string>("SELECT answer FROM last_answers WHERE player = ? AND request = ?", id, requestId);
}

void Account::NoteAnswer(std::string_view requestId, std::string_view answer) {
  // The conflict is on the player alone, so each player has one row. After request A and then B,
  // `FirstAnswer` finds B's answer and nothing for A.
  database.Run(
      "INSERT INTO last_answers VALUES (?, ?, ?) "
      "ON CONFLICT (player) DO UPDATE SET request = excluded.request, answer = excluded.answer",
      id, requestId, answer);
}

bool Account::NoteOrder(std::string_view orderId) {
  // The player is stored with the order but does not make it a new one: the same order from a
  // second player changes no row and gives false.
  return database.Run("INSERT OR IGNORE INTO orders VALUES (?, ?)", orderId, id) > 0;
}

TextMap Account::Records() const {
  return ToMap(database.Rows<std::string, std::string>("SELECT key, value FROM records WHERE player = ?", id));
}

std::optional<std::string> Account::Record(std::string_view key) const {
  return database.Find<std::string>("SELECT value FROM records WHERE player = ? AND key = ?", id, key);
}

void Account::SetRecord(std::string_view key, std::string_view value) {
  database.Run("REPLACE INTO records VALUES (?, ?, ?)", id, key, value);
}

bool Account::DeleteRecord(std::string_view key) {
  return database.Run("DELETE FROM records WHERE player = ? AND key = ?", id, key) > 0;
}

TextMap Account::Saves() const {
  return ToMap(database.Rows<std::string, std::string>("SELECT key, value FROM saves WHERE player = ?", id));
}

std::map<std::string, std::int64_t> Account::SaveSizes() const {
  std::map<std::string, std::int64_t> sizes;
  // SQLite's `length` counts characters in a text but bytes in a blob, hence the cast: "é" counts
  // as 2, not 1.
  for (auto& [key, size] : database.Rows<std::string, std::int64_t>(
           "SELECT key, length(CAST(value AS BLOB)) FROM saves WHERE player = ?", id)) {
    sizes.emplace(std::move(key), size);
  }
  return sizes;
}

int Account::SetSaves(const TextMap& saves) {
  // Saves under keys that are not in the map stay as they are.
  for (const auto& [key, value] : saves) database.Run("REPLACE INTO saves VALUES (?, ?, ?)", id, key, value);
  // The version rises once for each call, however many saves it brings: three saves take version 7
  // to 8, and so does an empty map. Without a row for the player, `value()` throws.
  return database
      .Find<int>("UPDATE players SET data_version = data_version + 1 WHERE id = ? RETURNING data_version", id)
      .value();
}

std::vector<ItemInstance> Account::Items() const {
  return ReadItems(database,
                   "SELECT id, item_id, item_class, custom_data, granted, uses FROM items"
                   " WHERE player = ? AND uses > 0 ORDER BY id",
                   id);
}

std::optional<ItemInstance> Account::FindItem(std::string_view instanceId) const {
  // Text that is not a number is looked up as id 0 rather than failing. Asking for the player as
  // well keeps another player's item from being found.
  const auto items = ReadItems(
      database, "SELECT id, item_id, item_class, custom_data, granted, uses FROM items WHERE id = ? AND player = ?",
      ParseInt64(instanceId).value_or(0), id);
  return items.empty() ? std::nullopt : std::optional(items.front());
}

ItemInstance Account::AddItem(std::string_view itemId, std::string_view itemClass, const TextMap& customData,
                              WallTime now) {
  // `RETURNING` hands back the stored row, and with it the id that the database gave, so a new
  // item is built the same way as one read later.
  return ReadItems(
             database,
             "INSERT INTO items (player, item_id, item_class, custom_data, granted, uses) VALUES (?, ?, ?, ?, ?, 1)"
             " RETURNING id, item_id, item_class, custom_data, granted, uses",
             id, itemId, itemClass, ToJsonText(customData), UnixSeconds(now))
      .at(0);
}

void Account::UseUpItem(const ItemInstance& item) {
  // The row stays, so `FindItem` still finds the item while `Items` leaves it out. Its custom data
  // becomes an empty object, not empty text, because `ReadItems` parses it as JSON.
  database.Run("UPDATE items SET uses = 0, custom_data = '{}' WHERE id = ?", item.ItemInstanceId);
}

void Account::GiveItemsTo(const Account& receiver) {
  // Only the owner changes, in one statement; items already used up stay with this player.
  database.Run("UPDATE items SET player = ? WHERE player = ? AND uses > 0", receiver.id, id);
}

}  // namespace server
