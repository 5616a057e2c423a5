/*
 * Signs an order's JSON with HMAC-SHA256, and checks that signature before reading the order back.
 * It covers the exact text, so the JSON must travel unchanged.
 */
#include "protocol/store_receipt.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "engine/core/crypto.h"
#include "engine/core/field_values.h"

namespace protocol {
namespace {

constexpr char SignatureEnd = '.';

std::string SignatureOf(std::string_view text, std::string_view key) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
            text.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr)) {
    throw std::runtime_error("cannot sign a receipt");
  }
  return engine::ToHex(digest);
}

}  // namespace

StoreReceipt StoreReceipt::Sign(const StoreOrder& order, std::string_view key) {
  const std::string json = engine::ToJsonText(order);
  return {json, SignatureOf(json, key)};
}

std::optional<StoreOrder> StoreReceipt::Verify(std::string_view key) const {
  // HMAC accepts an empty key, so without this an unset key would still verify receipts.
  if (key.empty()) return std::nullopt;
  const std::string expected = SignatureOf(json, key);
  // The sizes must match first, since the comparison reads `expected.size()` bytes of both.
  if (signature.size() != expected.size() || CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0) {
    return std::nullopt;
  }
  return engine::TryFromJsonText<StoreOrder>(json);
}

std::string StoreReceipt::ToAppStoreData() const { return signature + SignatureEnd + json; }

StoreReceipt StoreReceipt::FromAppStoreData(std::string_view data) {
  // The signature is hex and has no dot, so the first one ends it, even if the JSON holds others.
  const std::size_t end = data.find(SignatureEnd);
  if (end == data.npos) return {};
  return {std::string(data.substr(end + 1)), std::string(data.substr(0, end))};
}

}  // namespace protocol
