#pragma once

#include "engine/core/field_values.h"
#include "server/vocabulary.h"

namespace server {

/// A kind of item: a gift, a container, or a product of the store.
struct CatalogEntry {
  static constexpr const char* ContainerClass = "CONTAINER";

  std::string itemId;
  std::string itemClass;
  /// Both by language.
  TextMap displayName;
  TextMap description;
  /// What a gift grants.
  TextMap customData;
  /// What a product or a container holds.
  GrantMap contents;
  GrantMap virtualCurrencyPrices;
  GrantMap realCurrencyPrices;
  /// Every new player gets one.
  bool isWelcomeGift = false;
  /// Sold only by a server in development mode.
  bool isTestOnly = false;
  FIELDS(itemId, itemClass, displayName, description, customData, contents, virtualCurrencyPrices, realCurrencyPrices,
         isWelcomeGift, isTestOnly)

  /// As clients see it. A language that it lacks falls back to English.
  CatalogItem In(const std::string& language) const;
  std::string CustomDataText() const { return ToJsonText(customData); }
};

struct Catalog {
  std::vector<CatalogEntry> items;
  FIELDS(items)

  /// Null when there is none.
  const CatalogEntry* Find(std::string_view itemId) const;
};

}  // namespace server
