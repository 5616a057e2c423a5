/*
 * Opens the pack once and decodes title data, catalog and tables while constructing; later calls
 * find pages in the pack and read downloads from the folder.
 */
#include "server/content/server_content.h"

#include <fmt/format.h>

#include <cctype>

#include "data/master/rows/master_data_list.h"
#include "engine/core/field_values.h"
#include "engine/core/files.h"
#include "engine/core/strings.h"

namespace server {
namespace {

constexpr std::string_view DownloadFolder = "remote/";

// Refusing a leading dot rules out "..", so "remote/a.bin" is a content key and "remote/../a.bin"
// is not.
bool IsPlainName(std::string_view name) {
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; };
  return !name.empty() && !name.starts_with('.') && std::ranges::all_of(name, isPlain);
}

}  // namespace

// Members are initialised in the order of their declaration, so `folder` and `pack` must stay
// ahead of those that `Part` fills.
ServerContent::ServerContent(std::filesystem::path contentFolder)
    : folder(std::move(contentFolder)),
      pack(Pack::Open(folder / PackName)),
      titleData(FromJsonText<TitleDataFile>(Part(TitleDataKind))),
      catalog(FromJsonText<Catalog>(Part(CatalogKind))),
      tables(data::MasterDataList::Decode(PackName, Part(TablesKind))->allMasterData) {}

bool ServerContent::IsContentKey(std::string_view key) {
  return key.starts_with(DownloadFolder) && std::ranges::all_of(Split(key, '/'), IsPlainName);
}

std::optional<std::string> ServerContent::ReadContent(std::string_view key) const {
  std::error_code error;
  // The key is checked before the disk is touched, and the error code makes a failed lookup answer
  // none instead of throwing.
  if (!IsContentKey(key) || !std::filesystem::is_regular_file(folder / key, error)) return std::nullopt;
  return ReadFile(folder / key);
}

std::optional<std::string_view> ServerContent::Find(std::string_view kind, std::string_view address) const {
  for (const Pack::Entry& entry : pack->Entries()) {
    if (entry.kind == kind && entry.address == address) return entry.bytes;
  }
  return std::nullopt;
}

std::string_view ServerContent::Part(std::string_view kind) const {
  const auto bytes = Find(kind, "");
  if (!bytes) throw std::runtime_error(fmt::format("{} has no {}", PackName, kind));
  return *bytes;
}

}  // namespace server
