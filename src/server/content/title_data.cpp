#include "server/content/title_data.h"

#include <fmt/format.h>

#include "engine/core/field_values.h"
#include "engine/core/files.h"

namespace server {
namespace {

void Overlay(TextMap& data, const TextMap& changes) {
  for (const auto& [key, value] : changes) data[key] = value;
}

}  // namespace

TextMap TitleDataSource::For(std::string_view titleId) {
  const std::scoped_lock lock(mutex);
  Refresh();
  TextMap data = builtIn.production;
  Overlay(data, overrides.production);
  if (titleId == ProductionTitleId) return data;

  Overlay(data, builtIn.qa);
  Overlay(data, overrides.qa);
  // A client that was redirected again would log in for ever.
  data.erase(TitleData::APP_VERSION_QA);
  data.erase(TitleData::FORWARD_QA_TITLE_ID);
  return data;
}

bool TitleDataSource::IsKnownTitle(std::string_view titleId) {
  return titleId == ProductionTitleId ||
         (!titleId.empty() && titleId == For(ProductionTitleId)[TitleData::FORWARD_QA_TITLE_ID]);
}

void TitleDataSource::Refresh() {
  auto text = ReadFile(overrideFile);
  if (text == overrideText) return;
  overrideText = std::move(text);
  try {
    overrides = FromJsonText<TitleDataFile>(overrideText.value_or("{}"), ReadContext::Mode::Strict);
  } catch (const JsonError& error) {
    // Half an edit must not lift a maintenance, so the last good values stay.
    fmt::print(stderr, "{} is ignored: {}\n", overrideFile.string(), error.what());
  }
}

}  // namespace server
