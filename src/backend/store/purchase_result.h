/*
 * Names the results of the store and packs each, with the back end's error code, into one number.
 */
#pragma once

#include <string>
#include <string_view>

namespace backend {

// Two digits at most, so that a code fits its place in the number: 99 gives 19900000.
enum class PurchaseResultCode {
  Success = 0,
  ErrorUninitialized = 10,
  ErrorInitializing = 11,
  ErrorInitializeFailed = 12,
  ErrorAlreadyInitialized = 13,
  ErrorConnection = 14,
  ErrorReceiveCatalog = 15,
  ErrorProductNotFound = 16,
  ErrorReceiptNotFound = 17,
  ErrorReceiptInvalid = 18,
  ErrorAskToBuy = 19,
  ErrorAppNotKnown = 70,
  ErrorPurchasingUnavailable = 71,
  ErrorExistingPurchasePending = 72,
  ErrorProductUnavailable = 73,
  ErrorSignatureInvalid = 74,
  ErrorUserCancelled = 75,
  ErrorPaymentDeclined = 76,
  ErrorDuplicateTransaction = 77,
  ErrorUnknown = 99,
};

/// A failure of the store, with the title and text of its notice.
struct PurchaseResult {
  PurchaseResultCode resultCode = PurchaseResultCode::Success;
  std::string head;
  std::string body;
};

struct PurchaseResultExtensions {
  static constexpr int ResultCodeBase = 10'000'000;
  static constexpr int MainCodeBase = 100'000;

  static PurchaseResult CreateResult(PurchaseResultCode code, std::string_view productId = {}, int apiErrorCode = 0);
  /// The number that the player is shown.
  static int ConvertResultDetailCode(PurchaseResultCode resultCode, int apiErrorCode) {
    // `ErrorReceiptInvalid` with API error 1234 gives 10000000 + 1800000 + 1234 = 11801234. The
    // two parts stay readable only while the API error is below 100000.
    return ResultCodeBase + static_cast<int>(resultCode) * MainCodeBase + apiErrorCode;
  }
};

}  // namespace backend
