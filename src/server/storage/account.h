#pragma once

#include <map>

#include "engine/core/field_values.h"
#include "server/storage/database.h"
#include "server/vocabulary.h"

namespace server {

/// What the database holds of one player. It lives within a transaction.
class Account {
 public:
  Account(Database& database, std::string id) : database(database), id(std::move(id)) {}

  static Account Create(Database& database, std::string_view deviceId);
  static std::optional<Account> FindByDevice(Database& database, std::string_view deviceId);
  static std::optional<Account> Find(Database& database, const std::string& id);

  const std::string& Id() const { return id; }
  bool IsMovedAway() const { return Record(PlayerData::DISABLED_MIGRATE_ACCOUNT_KEY).has_value(); }
  void SetGenericId(const GenericServiceId& genericId);

  /// Always all four.
  CurrencyMap Balances() const;
  int Balance(std::string_view currency) const;
  /// Saturates.
  void Credit(std::string_view currency, std::int64_t amount);
  /// Takes all of it or, when the balance is short, nothing.
  [[nodiscard]] bool Debit(std::string_view currency, int amount);
  /// False when that payment was noted before.
  [[nodiscard]] bool NotePayment(std::string_view hash);
  /// What a noted payment first answered; none for one that an earlier version noted without its answer.
  std::optional<std::string> FirstPaymentAnswer(std::string_view hash) const;
  void NotePaymentAnswer(std::string_view hash, std::string_view answer);
  /// What a paid call of that id first answered, when it was the latest.
  std::optional<std::string> FirstAnswer(std::string_view requestId) const;
  /// Keeps the answer to a paid call in place of the one before: a device retries only its latest call, and sends no
  /// other until that one has its answer.
  void NoteAnswer(std::string_view requestId, std::string_view answer);
  /// False when that order was noted before, for any player.
  [[nodiscard]] bool NoteOrder(std::string_view orderId);

  TextMap Records() const;
  std::optional<std::string> Record(std::string_view key) const;
  void SetRecord(std::string_view key, std::string_view value);
  /// False when there was none.
  bool DeleteRecord(std::string_view key);

  /// A record as JSON; an empty one when there is none.
  template <class T>
  T Read(std::string_view key) const {
    const auto text = Record(key);
    return text ? FromJsonText<T>(*text) : T();
  }
  template <class T>
  void Write(std::string_view key, const T& value) {
    SetRecord(key, ToJsonText(value));
  }

  TextMap Saves() const;
  /// Bytes of each save, by key.
  std::map<std::string, std::int64_t> SaveSizes() const;
  /// Answers the new version of the player's data.
  int SetSaves(const TextMap& saves);

  /// Those with a use left, oldest first. The catalog has their names.
  std::vector<ItemInstance> Items() const;
  /// Also one that is used up.
  std::optional<ItemInstance> FindItem(std::string_view instanceId) const;
  ItemInstance AddItem(std::string_view itemId, std::string_view itemClass, const TextMap& customData, WallTime now);
  void UseUpItem(const ItemInstance& item);
  /// The items keep their instance ids, by which the moved saves know them.
  void GiveItemsTo(const Account& receiver);

 private:
  Database& database;
  std::string id;
};

}  // namespace server
