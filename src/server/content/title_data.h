#pragma once

#include <filesystem>
#include <mutex>

#include "server/vocabulary.h"

namespace server {

/// One file of title data.
struct TitleDataFile {
  TextMap production;
  /// What differs on the QA title.
  TextMap qa;
  FIELDS(production, qa)
};

/// The title data in force: the content's, overridden key by key by an operator's file, which is followed as it
/// changes.
class TitleDataSource {
 public:
  static constexpr const char* FileName = "title-data.json";

  TitleDataSource(TitleDataFile builtIn, const std::filesystem::path& dataFolder)
      : builtIn(std::move(builtIn)), overrideFile(dataFolder / FileName) {}

  /// Any title but the production one is taken for the QA title. Any thread may call these.
  TextMap For(std::string_view titleId);
  bool IsKnownTitle(std::string_view titleId);

 private:
  void Refresh();

  std::mutex mutex;

  TitleDataFile builtIn;
  std::filesystem::path overrideFile;
  std::optional<std::string> overrideText;
  TitleDataFile overrides;
};

}  // namespace server
