/*
 * Decodes the compiled table list once, if the build has one, and runs three groups of checks over
 * it through a shared TableCheck. ExpectRow and ExpectAsset look up what a row refers to and pass
 * a miss to Expect, which reports it to the build against the row's source file.
 */
#include "content_compiler/tables/table_check.h"

#include <fmt/format.h>

#include "engine/core/enum_names.h"

namespace content {
namespace {

using data::MasterDataList;

void CheckTables(Build& build) {
  const Output* list = build.Find(MasterDataList::AssetKind, MasterDataList::DownloadedAddress);
  if (!list) return;
  const TableCheck check(build, *list);
  CheckIds(build, check, *list);
  CheckAddresses(check);
  CheckRules(check);
}

CONTENT_STEP(Check, CheckTables)

}  // namespace

// Holds the build by reference, so the build must outlive the check.
TableCheck::TableCheck(Build& build, const Output& list)
    : build(build), tables(*MasterDataList::Decode(list.address, list.bytes)) {}

void TableCheck::Expect(const data::MasterDataModel& row, bool holds, std::string_view rule) const {
  if (holds) return;
  const std::string_view table = engine::NameOf(data::TableOfRow(row).value());
  build.Fail(build.SourceFolder() / row.csvSuffix, fmt::format("{} {}: {}", table, row.name, rule));
}

void TableCheck::ExpectRow(const data::MasterDataModel& row, std::string_view field, data::TableKind table,
                           int id) const {
  if (!tables.Table(table).Find(id))
    Expect(row, false, fmt::format("{}: there is no {} {}", field, engine::NameOf(table), id));
}

void TableCheck::ExpectAsset(const data::MasterDataModel& row, std::string_view field, std::string_view kind,
                             std::string_view folder, std::string_view name) const {
  // Nothing is put between the two parts, so the folder brings its own slash: "Prefab/Sound/" and
  // "Hit" give "Prefab/Sound/Hit".
  const std::string address = fmt::format("{}{}", folder, name);
  if (!name.empty() && !build.Find(kind, address))
    Expect(row, false, fmt::format("{}: there is no {} \"{}\"", field, kind, address));
}

}  // namespace content
