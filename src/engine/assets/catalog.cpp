/*
 * Turns text into values that other code can compare and use without checking again: a malformed
 * hash becomes an invalid one, while a catalog with a sizeless bundle throws.
 */
#include "engine/assets/catalog.h"

#include "engine/core/crypto.h"
#include "engine/core/field_values.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr std::size_t HashDigits = 32;

}  // namespace

Hash128 Hash128::Of(std::string_view bytes) { return OfSha256(Sha256Hex(bytes)); }
// Keeps the first 32 of the 64 digits, which are 128 of the 256 bits.
Hash128 Hash128::OfSha256(std::string_view sha256Hex) { return Parse(sha256Hex.substr(0, HashDigits)); }

Hash128 Hash128::Parse(std::string_view text) {
  const std::string digits = ToLower(Trim(text));
  Hash128 hash;
  if (digits.size() == HashDigits && digits.find_first_not_of("0123456789abcdef") == std::string::npos) {
    hash.text = digits;
  }
  return hash;
}

ContentCatalog ContentCatalog::Parse(std::string text) {
  auto catalog = FromJsonText<ContentCatalog>(text);
  for (const ResourceLocation& bundle : catalog.bundles) {
    if (!bundle.data || bundle.data->bundleSize <= 0) throw JsonError("a bundle has no size");
  }
  catalog.sourceText = std::move(text);
  return catalog;
}

std::shared_ptr<ContentSettings> ContentSettings::Decode(std::string_view, std::string_view bytes) {
  return std::make_shared<ContentSettings>(FromJsonText<ContentSettings>(bytes));
}

std::string FileNameOf(std::string_view internalId) {
  // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole text is the
  // name.
  return std::string(internalId.substr(internalId.rfind('/') + 1));
}

}  // namespace engine
