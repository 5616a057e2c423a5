#pragma once

#include <filesystem>

#include "backend/contract/server_error.h"
#include "backend/contract/title_master_data.h"
#include "engine/core/pack.h"
#include "server/content/catalog.h"
#include "server/content/title_data.h"

namespace server {

/// What the server takes from the compiled content. It never changes, so any thread may read it.
class ServerContent {
 public:
  static constexpr std::string_view PackName = "server.pack";
  // The kinds of that pack's entries. A page's address is its path below the pages' folder.
  static constexpr std::string_view TitleDataKind = "title-data";
  static constexpr std::string_view CatalogKind = "catalog";
  static constexpr std::string_view TablesKind = "tables";
  static constexpr std::string_view PageKind = "page";

  /// Throws when the pack is missing or malformed.
  explicit ServerContent(std::filesystem::path contentFolder);

  const TitleDataFile& BuiltInTitleData() const { return titleData; }
  const Catalog& GetCatalog() const { return catalog; }
  const TitleMasterData& Tables() const { return tables; }

  /// A row that our own content refers to. Throws `ErrorMasterDataNotFound`.
  template <class Row>
  data::RowPtr<Row> Require(int id) const {
    auto row = tables.Get<Row>(id);
    if (!row) throw ErrorMasterDataNotFound("no row " + std::to_string(id));
    return row;
  }
  data::RowPtr<data::MasterGameParameter> GameParameter() const {
    return Require<data::MasterGameParameter>(ExecuteData::GAME_PARAMETER_MASTER_ID);
  }

  std::optional<std::string_view> Page(std::string_view path) const { return Find(PageKind, path); }

  /// Whether the key is a plain path that stays inside the downloadable content.
  static bool IsContentKey(std::string_view key);
  std::optional<std::string> ReadContent(std::string_view key) const;

 private:
  std::optional<std::string_view> Find(std::string_view kind, std::string_view address) const;
  std::string_view Part(std::string_view kind) const;

  std::filesystem::path folder;
  std::shared_ptr<const Pack> pack;
  TitleDataFile titleData;
  Catalog catalog;
  TitleMasterData tables;
};

}  // namespace server
