/*
 * Unpacks a Google Play receipt, which is JSON text nested in JSON text, and sends the signed
 * order for validation. Each layer that cannot be read becomes an empty record, so the layers
 * below it are empty too.
 */
#include "backend/store/google_play_purchase.h"

#include "backend/commands/service_commands.h"
#include "engine/core/field_values.h"

namespace backend {
namespace {

template <class Record>
Record ReadOrEmpty(std::string_view text) {
  return TryFromJsonText<Record>(text).value_or(Record());
}

}  // namespace

PayloadData PayloadData::FromJson(std::string_view text) {
  const auto receipt = ReadOrEmpty<StoreReceipt>(text);
  // Inside this struct the bare name `JsonData` means the member, hence the `backend::` for the
  // type.
  return {receipt, ReadOrEmpty<backend::JsonData>(receipt.json)};
}

GooglePlayPayload GooglePlayPayload::FromJson(std::string_view text) {
  const auto receipt = ReadOrEmpty<UnifiedReceipt>(text);
  return {receipt, backend::PayloadData::FromJson(receipt.Payload)};
}

void GooglePlayPurchase::SendReceipt(const Product& product, Verdict onVerdict) {
  const PayloadData payload = GooglePlayPayload::FromJson(product.receipt).PayloadData;
  // Sends the order's text exactly as received, because the signature was made over those very
  // characters.
  SendForOutcome<PlayFabValidateGooglePlayPurchaseCommand>(onVerdict, product.isoCurrencyCode,
                                                           product.priceInHundredths, payload.json, payload.signature);
}

}  // namespace backend
