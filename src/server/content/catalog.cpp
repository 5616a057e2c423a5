/*
 * Looks up catalog entries and turns them into the items that clients see, in one language.
 */
#include "server/content/catalog.h"

#include <algorithm>

namespace server {
namespace {

constexpr const char* FallbackLanguage = "en";

// With texts in en and ja, ko gives the en one; without en it gives an empty text.
std::string Choose(const TextMap& texts, const std::string& language) {
  const auto found = texts.find(texts.contains(language) ? language : FallbackLanguage);
  return found == texts.end() ? "" : found->second;
}

}  // namespace

CatalogItem CatalogEntry::In(const std::string& language) const {
  return {
      .ItemId = itemId,
      .ItemClass = itemClass,
      .DisplayName = Choose(displayName, language),
      .Description = Choose(description, language),
      .CustomData = CustomDataText(),
      .VirtualCurrencyPrices = virtualCurrencyPrices,
      .RealCurrencyPrices = realCurrencyPrices,
  };
}

// The first of duplicate ids wins. The pointer leads into `items`, so it lasts only while that
// vector is unchanged.
const CatalogEntry* Catalog::Find(std::string_view itemId) const {
  const auto found = std::ranges::find(items, itemId, &CatalogEntry::itemId);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace server
