#pragma once

// The records that are stored under a player's keys or carried in replies. Their members are spelt as on the wire.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/contract/constants.h"
#include "engine/core/time.h"
#include "protocol/operations.h"

namespace backend {

using namespace protocol;

struct GachaResultHitItem {
  int gachaId = 0;
  int tableId = 0;
  int prizeId = 0;
  /// A `MasterGachaTablePrizeType` as a number.
  int prizeType = 0;
  int amount = 0;
  FIELDS(gachaId, tableId, prizeId, prizeType, amount)
};

struct GachaResultUpdated {
  int afterRrarity = 0;
  /// Gacha points paid in place of a hero who was already at the highest rarity.
  int exchangePoint = 0;
  FIELDS(afterRrarity, exchangePoint)
};

/// One drawn prize. Its item stays in the inventory until the device has granted and consumed it.
struct GachaResult {
  std::string itemInstanceId;
  GachaResultHitItem gachaResultHitItem;
  GachaResultUpdated gachaResultUpdated;
  FIELDS(itemInstanceId, gachaResultHitItem, gachaResultUpdated)
};

struct HaveCharacter {
  int charaId = 0;
  int rarity = 0;
  int totalHave = 0;
  FIELDS(charaId, rarity, totalHave)

  bool operator==(const HaveCharacter&) const = default;
};

struct HaveCharacterInfo {
  std::vector<HaveCharacter> haveList;
  FIELDS(haveList)

  void SetHaveList(const std::map<int, HaveCharacter>& characters);
  std::map<int, HaveCharacter> ConvertDictionary() const;
};

struct LoginInfo {
  int totalLogin = 0;
  /// Unix seconds.
  std::int64_t lastloginTime = 0;
  std::string lastloginDate;
  FIELDS(totalLogin, lastloginTime, lastloginDate)
};

/// A continue that was paid for and not yet released.
struct BattleContinueState {
  /// A `ConsumeCurrencyType` as a number.
  int consumeType = 0;
  int consumeAmount = 0;
  /// The balance after the payment.
  int updatedHave = 0;
  std::string hash;
  FIELDS(consumeType, consumeAmount, updatedHave, hash)
};

struct MigratedLog {
  std::string toMigrateAccountId;
  CurrencyMap virtualCurrency;
  FIELDS(toMigrateAccountId, virtualCurrency)
};

/// What a gift grants, read from its catalog item's custom data. Whatever cannot be read counts as 0.
struct GiftMessageItem {
  explicit GiftMessageItem(std::string_view customData);

  static bool ValidateFormat(std::string_view customData);
  bool HasGiftItem() const;
  std::vector<int> GetGrantMasterRewardIds() const;

  int categoryTag = 0;
  int paidJem = 0;
  int gachaTicket = 0;
  int gachaPoint = 0;
  int continueTicket = 0;
  int masterRewardId1 = 0;
  int masterRewardId2 = 0;
  int masterRewardId3 = 0;
  int masterRewardId4 = 0;
  int masterRewardId5 = 0;
};

/// An item of the player's inventory, with what the catalog says of it.
struct InventoryItem {
  InventoryItem() = default;
  explicit InventoryItem(const ItemInstance& item, std::string description = {}, std::string catalogCustomData = {});

  std::string itemInstanceId;
  std::string displayName;
  std::string itemId;
  std::string itemClass;
  TextMap customData;
  std::optional<engine::WallTime> purchaseDate;
  /// When the item was first obtained, if that differs from `purchaseDate`; otherwise 0.
  std::int64_t originPurchaseTrick = 0;
  std::string description;
  std::string catalogCustomData;
  int remainingUses = 0;
};

}  // namespace backend
