#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace protocol {

/// The environment variable that gives a lone server, and the games that talk to it, the test store's key.
inline constexpr const char* StoreKeyVariable = "THREEGATES_STORE_KEY";

/// What the test store says of one order.
struct StoreOrder {
  static constexpr int Purchased = 0;

  std::string orderId;
  std::string packageName;
  std::string productId;
  /// Unix milliseconds.
  std::int64_t purchaseTime = 0;
  int purchaseState = Purchased;
  std::string developerPayload;
  std::string purchaseToken;
  FIELDS(orderId, packageName, productId, purchaseTime, purchaseState, developerPayload, purchaseToken)
};

/// An order signed with the key that the store and the server share. Google Play's form carries the two members.
struct StoreReceipt {
  std::string json;
  std::string signature;
  FIELDS(json, signature)

  static StoreReceipt Sign(const StoreOrder& order, std::string_view key);
  /// None when the key is empty or did not sign this.
  std::optional<StoreOrder> Verify(std::string_view key) const;

  /// The App Store's form is one text.
  std::string ToAppStoreData() const;
  static StoreReceipt FromAppStoreData(std::string_view data);
};

}  // namespace protocol
