/*
 * Words a failed start for the player while the game's own loaders are not yet running. Describe
 * and Title each choose a language, search the built-in pack for their text and fall back to fixed
 * English when it yields nothing.
 */
#include "app/start_problem.h"

#include <fmt/format.h>

#include <cerrno>

#include "app/options.h"
#include "data/master/ids/title_ids.h"
#include "data/master/master_loader.h"
#include "data/master/rows/master_data_list.h"
#include "data/master/rows/texts.h"
#include "data/save/player/local_game_settings.h"
#include "engine/core/files.h"
#include "engine/core/pack.h"
#include "frame/localize/language.h"

namespace app {
namespace {

using data::LocalizeMode;
using data::MasterLoader;

// The option comes first, as it would have replaced the stored language had the game started.
LocalizeMode PlayersLanguage(const Options& options) {
  if (const auto chosen = frame::ParseLanguageTag(options.language)) return *chosen;
  // A fresh model, when none can be read, speaks Japanese.
  return data::LocalGameSettings::Load(options.dataFolder)->LocalizeMode();
}

/// Empty when the built-in texts cannot be read either.
std::string BuiltInText(int id, LocalizeMode language) {
  try {
    // Opened anew for each text, so a message and its title read the pack twice.
    const auto pack = engine::Pack::Open(engine::DefaultContentFolder() / engine::BuiltInPackName);
    for (const engine::Pack::Entry& entry : pack->Entries()) {
      if (entry.kind != data::MasterDataList::AssetKind || entry.address != data::MasterDataList::IncludedAddress) {
        continue;
      }
      const auto list = data::MasterDataList::Decode(entry.address, entry.bytes);
      for (const auto& row : list->allMasterData) {
        // Rows of other types give null here, so an equal id among them does not count as a match.
        const auto* const text = dynamic_cast<const data::MasterText*>(row.get());
        if (text && row->GetMasterId() == id)
          return MasterLoader::ReplaceNewLine(MasterLoader::InLanguage(*text, language));
      }
    }
  } catch (const std::exception&) {
  }
  // Reached when the id is not found and also after an exception, which is swallowed so that it
  // does not hide the problem being reported. Callers take the empty text as the sign to fall
  // back.
  return {};
}

// There is no default case, so a compiler that checks enum switches can point out a kind that was
// left out.
int TextOf(StartProblem::Kind kind) {
  switch (kind) {
    case StartProblem::Kind::FolderInUse: return data::TextId::FolderInUseText;
    case StartProblem::Kind::FolderReadOnly: return data::TextId::FolderReadOnlyText;
    case StartProblem::Kind::DiskFull: return data::TextId::DiskFullText;
  }
  return 0;
}

/// For when the built-in texts cannot be read either.
std::string_view FallbackOf(StartProblem::Kind kind) {
  switch (kind) {
    case StartProblem::Kind::FolderInUse: return "Three Gates is already running with this data folder.";
    case StartProblem::Kind::FolderReadOnly: return "The data folder cannot be written to.";
    case StartProblem::Kind::DiskFull: return "The disk is full. Your progress is kept.";
  }
  return {};
}

}  // namespace

StartProblem StartProblem::OfWrite(const std::system_error& error) {
  // A used-up quota counts as a full disk; it is compared by number because std::errc has no name
  // for it. Other errors, such as a denied permission, become FolderReadOnly.
  const bool isFull = error.code() == std::errc::no_space_on_device || error.code().value() == EDQUOT;
  return {isFull ? Kind::DiskFull : Kind::FolderReadOnly, error.what()};
}

std::string StartProblem::Describe(const Options& options) const {
  const std::string text = BuiltInText(TextOf(kind), PlayersLanguage(options));
  // The system's detail follows after a blank line, whichever text was found.
  return fmt::format("{}\n\n{}", text.empty() ? FallbackOf(kind) : text, what());
}

std::string StartProblem::Title(const Options& options) {
  const std::string title = BuiltInText(data::TextId::StartFailedTitle, PlayersLanguage(options));
  return title.empty() ? "Three Gates" : title;
}

}  // namespace app
