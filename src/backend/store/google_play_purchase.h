#pragma once

#include "backend/store/store_adapter.h"

namespace backend {

/// The store's purchase data.
using JsonData = protocol::StoreOrder;

/// The signed order inside a Google Play receipt.
struct PayloadData : protocol::StoreReceipt {
  /// Text that cannot be read gives an empty record.
  static PayloadData FromJson(std::string_view text);

  backend::JsonData JsonData;
};

struct GooglePlayPayload : platform::UnifiedReceipt {
  /// Text that cannot be read gives an empty record.
  static GooglePlayPayload FromJson(std::string_view text);

  backend::PayloadData PayloadData;
};

/// The adapter that the game uses.
class GooglePlayPurchase final : public StoreAdapter {
 public:
  GooglePlayPurchase() : StoreAdapter(platform::AppStore::GooglePlay) {}

 private:
  void SendReceipt(const Product& product, Verdict onVerdict) override;
};

}  // namespace backend
