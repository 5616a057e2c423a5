/*
 * Compiles the JSON sources in "texts" and "tables" into two row lists: one with every row that
 * compiles, and one with just those whose class is an IIncludedData. CompileTables first gathers
 * the definitions of all files, with one RowExpander per table, and only then expands them, so
 * expansion does not depend on the order of the files. Each row is then read once as its real
 * type, which brings errors out at build time. TryRow records errors row by row and build.Try
 * wraps each file, so one bad row doesn't hide the next.
 */
#include <fmt/format.h>

#include <regex>
#include <set>

#include "content_compiler/build.h"
#include "content_compiler/tables/row_expander.h"
#include "data/master/rows/master_data_list.h"
#include "engine/core/enum_names.h"
#include "engine/core/json_reader.h"
#include "engine/core/strings.h"

namespace content {
namespace {

using data::MasterDataList;
using data::TableKind;
using engine::Json;
using Expanders = std::map<TableKind, RowExpander>;

/// In the order in which a text lists them.
constexpr std::array LanguageColumns = {"english", "japanease", "korean", "chineseTW", "chineseCN"};

/// The parser would keep only the last of two members of one name, and so lose a row in silence.
Json ReadWithoutRepeats(const Source& source) {
  // One set for each object that is open at the moment. Rows "1" and "2" may both have a "name",
  // but a second "1" beside the first is refused.
  std::vector<std::set<std::string>> keys;
  const auto watch = [&keys](int, Json::parse_event_t event, const Json& value) {
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    // A key event comes after the start of its object, so there is a set at the back to insert
    // into.
    if (event == Json::parse_event_t::key && !keys.back().insert(value.get<std::string>()).second) {
      throw std::runtime_error(fmt::format("{} is written twice", value.dump()));
    }
    // Returning false would make the parser drop the value.
    return true;
  };
  return Json::parse(source.Read(), watch, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

/// A piece's stats are added to its wearer's, but these default to what a character has of its own: a factor of 1 and
/// an attack of 100. So a piece must write each of them, if only as 0.
constexpr std::array EquipmentFieldsWithoutDefault = {"resultAttackCorrectionRate",
                                                      "rawAttackBase",
                                                      "beastAttackBase",
                                                      "demonAttackBase",
                                                      "fairyAttackBase",
                                                      "fireAttackBase",
                                                      "freezeAttackBase",
                                                      "thunderAttackBase",
                                                      "resultDefenseResistance",
                                                      "rawResistance",
                                                      "beastResistance",
                                                      "demonResistance",
                                                      "fairyResistance",
                                                      "fireResistance",
                                                      "freezeResistance",
                                                      "thunderResistance"};

// Looks at the fields after expansion, so it asks whether the finished row has them, not whether
// the file spells them out in that place.
void ExpectWritten(TableKind table, const Json& fields) {
  if (table != TableKind::CollectiveEquip) return;
  for (const std::string_view field : EquipmentFieldsWithoutDefault) {
    if (!fields.contains(field)) {
      throw std::runtime_error(fmt::format("{}: added to the wearer's, so write it (0 for nothing)", field));
    }
  }
}

/// Records an exception as an error of that row.
void TryRow(Build& build, const fs::path& file, TableKind table, std::string_view key,
            const std::function<void()>& work) {
  // The error ends the work on this row only, and the caller's loop goes on to the next.
  try {
    work();
  } catch (const std::exception& error) {
    build.Fail(file, fmt::format("{} {}: {}", engine::NameOf(table), key, error.what()));
  }
}

// "<1> of < 2 >" gives {"1", "2"}. Being a set, it ignores order and repeats, so a translation may
// move a marker or use it twice. The digits stay text, so "<01>" is not "<1>".
std::set<std::string> MarkersOf(const std::string& text) {
  static const std::regex marker(R"(<\s*(\d+)\s*>)");
  return {std::sregex_token_iterator(text.begin(), text.end(), marker, 1), std::sregex_token_iterator()};
}

// A single string fills all language columns. An array must have exactly one entry per column, in
// the order of LanguageColumns.
Json TextFields(const Json& written) {
  if (!written.is_string() && (!written.is_array() || written.size() != LanguageColumns.size())) {
    throw std::runtime_error(
        "expected one text, or five: English, Japanese, Korean, traditional and simplified Chinese");
  }
  // An entry that is not a string makes get throw, and TryRow reports it for that text.
  const auto inLanguage = [&written](std::size_t i) {
    return (written.is_string() ? written : written[i]).get<std::string>();
  };
  Json fields;
  for (std::size_t i = 0; i < LanguageColumns.size(); ++i) {
    const std::string text = inLanguage(i);
    // A text of nothing but white space counts as missing, also in a single string.
    if (engine::Trim(text).empty()) throw std::runtime_error(fmt::format("{}: missing", LanguageColumns[i]));
    // Index 0 is English, the reference for the other languages.
    if (MarkersOf(text) != MarkersOf(inLanguage(0))) {
      throw std::runtime_error(fmt::format("{}: its markers differ from the English ones", LanguageColumns[i]));
    }
    fields[LanguageColumns[i]] = text;
  }
  return fields;
}

void DefineTexts(Build& build, const Source& source, RowExpander& texts) {
  const Json file = ReadWithoutRepeats(source);
  for (const auto& text : file.items()) {
    TryRow(build, source.file, TableKind::Text, text.key(),
           [&] { texts.Define(text.key(), TextFields(text.value()), source.file); });
  }
}

void DefineRows(Build& build, const Source& source, Expanders& expanders) {
  const Json file = ReadWithoutRepeats(source);
  for (const auto& section : file.items()) {
    const auto table = engine::ParseEnum<TableKind>(section.key());
    // Thrown outside TryRow, so it ends the whole file: sections already read stay defined, later
    // ones are not read.
    if (!table) throw std::runtime_error(fmt::format("{}: unknown table", section.key()));
    if (table == TableKind::Text) throw std::runtime_error("texts belong in the folder \"texts\"");
    for (const auto& row : section.value().items()) {
      // The index operator creates a table's expander when its first row arrives.
      TryRow(build, source.file, *table, row.key(),
             [&] { expanders[*table].Define(row.key(), row.value(), source.file); });
    }
  }
}

void CompileTables(Build& build) {
  Expanders expanders;
  for (const Source& source : build.Sources("texts", ".json")) {
    build.Try(source.file, [&] { DefineTexts(build, source, expanders[TableKind::Text]); });
  }
  for (const Source& source : build.Sources("tables", ".json")) {
    build.Try(source.file, [&] { DefineRows(build, source, expanders); });
  }
  // No definitions at all means that no lists are added, not even empty ones.
  if (expanders.empty()) return;

  Json included = Json::array();
  Json downloaded = Json::array();
  engine::ReadContext strict(engine::ReadContext::Mode::Strict);
  // Throws at the first problem. Both lists are extended last, so a row that fails is in neither.
  const auto compile = [&](TableKind table, int id, const fs::path& file) {
    // Uses at, not the index operator, because the map is being iterated and must not gain
    // entries.
    Json fields = expanders.at(table).Expand(id);
    ExpectWritten(table, fields);
    // The checks find a row's file by this.
    fields["csvSuffix"] = file.lexically_relative(build.SourceFolder()).generic_string();
    const auto row = data::ReadRow(table, std::to_string(id), {fields, strict});
    // CheckRowFields reads entries of this shape by position: table name, row name, fields.
    downloaded.push_back(Json::array({engine::NameOf(table), row->name, fields}));
    // An included row is in both lists, so the downloaded list is complete by itself.
    if (dynamic_cast<const data::IIncludedData*>(row.get())) included.push_back(downloaded.back());
  };
  for (const auto& table : expanders) {
    for (const auto& row : table.second.Rows()) {
      TryRow(build, row.second.file, table.first, std::to_string(row.first),
             [&] { compile(table.first, row.first, row.second.file); });
    }
  }
  // Both lists are built from many files, so they give the folder as their source.
  const fs::path folder = build.SourceFolder() / "tables";
  build.Add(MasterDataList::AssetKind, MasterDataList::IncludedAddress, included.dump(), folder);
  build.Add(MasterDataList::AssetKind, MasterDataList::DownloadedAddress, downloaded.dump(), folder);
}

CONTENT_STEP(Compile, CompileTables)

}  // namespace
}  // namespace content
