// Compiles what the back end serves and reads: title data, catalog, pages, and its share of the tables.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content_compiler/build.h"
#include "data/master/rows/master_data_list.h"
#include "data/master/rows/master_tables.h"
#include "engine/core/enum_names.h"
#include "engine/core/field_values.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "frame/localize/language.h"
#include "server/content/server_content.h"

namespace content {
namespace {

using namespace server;
using data::MasterDataList;

constexpr std::string_view CatalogFile = "server/catalog.json";
constexpr std::string_view TitleDataSourceFile = "server/title-data.json";
// The shop table holds whole units and the catalog hundredths: a buyPrice of 3 must appear there
// as 300.
constexpr int HundredthsPerUnit = 100;

void Require(bool holds, std::string_view subject, std::string_view problem) {
  if (!holds) throw std::runtime_error(fmt::format("{}: {}", subject, problem));
}

template <class T>
T ReadSource(const Build& build, std::string_view file) {
  return FromJson<T>(Source{build.SourceFolder() / file}.ReadJson(), ReadContext::Mode::Strict);
}

/// Only the rows that the server reads, so that it starts quickly.
std::string ServerTables(const Build& build) {
  Json kept = Json::array();
  for (const auto address : {MasterDataList::DownloadedAddress, MasterDataList::IncludedAddress}) {
    // Either list may be absent; when both are, the result is an empty array.
    const Output* const list = build.Find(MasterDataList::AssetKind, address);
    if (!list) continue;
    const Json entries = ParseJson(list->bytes);
    // The rows are decoded only to learn their types, and the original JSON is what gets copied.
    // Both are matched by index, so decoding has to keep the number and the order of the entries.
    const auto rows = MasterDataList::Decode(address, list->bytes)->allMasterData;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (dynamic_cast<const data::IServerData*>(rows[i].get())) kept.push_back(entries[i]);
    }
  }
  return kept.dump();
}

void CheckEntry(const CatalogEntry& entry, const data::MasterTables& tables) {
  for (const TextMap* const texts : {&entry.displayName, &entry.description}) {
    for (const auto language : AllValuesOf<data::LocalizeMode>()) {
      const std::string tag(frame::LanguageTag(language));
      // A text is either absent altogether or present in all languages; a single translation makes
      // the rest mandatory.
      Require(texts->empty() || texts->contains(tag), entry.itemId, "a text lacks the language " + tag);
    }
  }
  // The format is checked first, because the loop below parses the same text for its reward ids.
  Require(GiftMessageItem::ValidateFormat(entry.CustomDataText()), entry.itemId, "an amount is not a number");
  for (const int id : GiftMessageItem(entry.CustomDataText()).GetGrantMasterRewardIds()) {
    Require(tables.Find<data::MasterReward>(id) != nullptr, entry.itemId, fmt::format("there is no reward {}", id));
  }
}

// The check runs from the shop to the catalog only, so a catalog entry that no shop row sells is
// accepted.
void CheckProduct(const data::MasterShop& product, const Catalog& catalog) {
  const CatalogEntry* const entry = catalog.Find(product.productId);
  Require(entry != nullptr, product.productId, "the shop sells it, but the catalog lacks it");
  // The contents must equal this map exactly: the primary currency in this amount and nothing else
  // beside it.
  const GrantMap gems = {{ContentsData::VIRTUAL_CURRENCY_PRIMARY, product.productAmount}};
  const auto isShopPrice = [&](const auto& price) {
    // One matching price in any currency is enough. std::cmp_equal compares correctly even if one
    // side is signed and the other is not.
    return std::cmp_equal(price.second, product.buyPrice * HundredthsPerUnit);
  };
  Require(entry->contents == gems && std::ranges::any_of(entry->realCurrencyPrices, isShopPrice), product.productId,
          "the shop table has another amount or price");
}

// Takes the text made by ServerTables, so rewards and products are looked up among the very rows
// that go into the server pack.
std::string CheckedCatalog(const Build& build, std::string_view tablesText) {
  const auto catalog = ReadSource<Catalog>(build, CatalogFile);
  const data::MasterTables tables(*MasterDataList::Decode(ServerContent::PackName, tablesText));
  for (const CatalogEntry& entry : catalog.items) {
    // A lookup gives one entry per id, so when two share an id at least one of them is not the
    // entry found, and comparing addresses exposes it.
    Require(catalog.Find(entry.itemId) == &entry, entry.itemId, "the id is used twice");
    CheckEntry(entry, tables);
  }
  for (const auto& product : tables.Rows<data::MasterShop>()) CheckProduct(*product, catalog);
  return ToJsonText(catalog);
}

/// What a page's source holds between these tags.
std::string_view Between(std::string_view source, const std::string& open, std::string_view close) {
  const std::size_t start = source.find(open);
  // If the opening tag is missing, start is npos and this search finds nothing either, so the one
  // test below covers both tags.
  const std::size_t end = source.find(close, start);
  if (end == source.npos) throw std::runtime_error(fmt::format("it lacks {}...{}", open, close));
  // An opening tag of 3 characters at 10 and a closing one at 20 give the 7 characters from 13.
  // The view points into source and must not outlive it.
  return source.substr(start + open.size(), end - start - open.size());
}

/// Each page once per language, as "ja/terms.html", and in English under its bare name.
std::map<std::string, std::string> CompilePages(Build& build) {
  std::map<std::string, std::string> pages;
  const Source frame{build.SourceFolder() / "pages/frame.html"};
  for (const Source& source : build.Sources("pages", ".html")) {
    // The frame lies in the same folder as the pages but is only their wrapping, not a page
    // itself.
    if (source.file == frame.file) continue;
    build.Try(source.file, [&] {
      const std::string sections = source.Read();
      // A page must have a section for each of these languages; a missing one throws in Between,
      // and build.Try receives that with the page's file.
      for (const std::string language : {"en", "ja", "ko", "zh-TW", "zh-CN"}) {
        const auto body = Between(sections, "<section lang=\"" + language + "\">", "</section>");
        // The language is filled in before the body, so a "{language}" within the page's own text
        // stays as written.
        pages[(language == "en" ? "" : language + "/") + source.name + ".html"] =
            ReplaceAll(ReplaceAll(frame.Read(), "{language}", language), "{body}", body);
      }
    });
  }
  return pages;
}

void WriteServerPack(Build& build) {
  // A project without a server catalog gets no server pack, and that is not an error.
  if (!fs::exists(build.SourceFolder() / CatalogFile)) return;

  const std::string tables = ServerTables(build);
  std::string catalog, titleData;
  // The catalog, the title data and the pages are tried separately, so one run can report problems
  // in all of them.
  build.Try(build.SourceFolder() / CatalogFile, [&] { catalog = CheckedCatalog(build, tables); });
  build.Try(build.SourceFolder() / TitleDataSourceFile,
            [&] { titleData = ToJsonText(ReadSource<TitleDataFile>(build, TitleDataSourceFile)); });
  const auto pages = CompilePages(build);
  // After a failure the strings above may still be empty, so they must not reach the pack.
  if (!build.Errors().empty()) return;

  // These three exist once each and are told apart by kind alone, so their address is empty; pages
  // need their path.
  std::vector<Pack::Entry> entries = {{ServerContent::TablesKind, "", tables},
                                      {ServerContent::CatalogKind, "", catalog},
                                      {ServerContent::TitleDataKind, "", titleData}};
  for (const auto& [path, bytes] : pages) entries.push_back({ServerContent::PageKind, path, bytes});
  ReplaceFile(build.OutputFolder() / ServerContent::PackName, Pack::Encode(entries));
}

CONTENT_STEP(Write, WriteServerPack)

}  // namespace
}  // namespace content
