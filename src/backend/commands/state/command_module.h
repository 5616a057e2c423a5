#pragma once

#include "backend/commands/queue/base_command.h"
#include "backend/contract/envelope.h"
#include "engine/core/pending.h"

namespace backend {

/// Steps that several commands share.
struct PlayFabCommandModule {
  /// Copies the balances that a reply names into the mirror; the others stay.
  static void SetStorageVirtualCurrency(const std::optional<CurrencyMap>& virtualCurrency);
  static void AddStorageVirtualCurrency(const GrantMap& virtualCurrency);

  static Pending<platform::Outcome<GetUserInventoryResult>> SendGetUserInventory() {
    return PlayFabClientAPI::Call(GetUserInventoryRequest());
  }

  template <class Return>
  static std::string CreateErrorMessage(const std::optional<Return>& errReturn) {
    if (!errReturn || !errReturn->meta) return "return data is null";
    return FormatError(*errReturn->meta, errReturn->ToText());
  }

 private:
  static std::string FormatError(const ResponseMeta& meta, std::string_view replyText);
};

}  // namespace backend
