/*
 * Turns a text id into display text: picks the language, converts line break markers, then fills
 * in the numbered values.
 */
#include "data/master/master_loader.h"
#include "data/master/rows/texts.h"
#include "data/save/player/local_game_settings.h"
#include "data/save/store/local_model_loader.h"
#include "engine/core/strings.h"

namespace data {
namespace {

std::string_view InPlayersLanguage(const MasterText& text) {
  const LocalModelLoader& saves = LocalModelLoader::Instance();
  // Before any settings are held, texts come out in Japanease.
  return MasterLoader::InLanguage(
      text, saves.Has<LocalGameSettings>() ? saves.GameSettings()->LocalizeMode() : LocalizeMode::Japanease);
}

/// Replaces each "<number>", which may have white space inside its brackets.
std::string ReplaceMarker(std::string_view text, std::string_view number, std::string_view value) {
  std::string result;
  for (std::size_t at = 0; at < text.size();) {
    const auto close = text[at] == '<' ? text.find('>', at) : text.npos;
    if (close != text.npos && Trim(text.substr(at + 1, close - at - 1)) == number) {
      result += value;
      at = close + 1;
    } else {
      // Moves on by one character, so a stray "<" is kept and a marker after it is still found.
      result += text[at++];
    }
  }
  return result;
}

}  // namespace

std::string MasterLoader::GetLocalizedText(int id, const std::vector<std::string>& replaceData) {
  const auto row = LoadText(id);
  if (!row) return {};
  std::string text = ReplaceNewLine(InPlayersLanguage(*row));
  // Each pass scans the result of the last, so a first value containing "<2>" has that replaced by
  // the second value.
  for (std::size_t i = 0; i < replaceData.size(); ++i)
    text = ReplaceMarker(text, std::to_string(i + 1), replaceData[i]);
  return text;
}

std::string_view MasterLoader::InLanguage(const MasterText& text, LocalizeMode language) {
  switch (language) {
    case LocalizeMode::Japanease: return text.japanease;
    case LocalizeMode::Korean: return text.korean;
    case LocalizeMode::ChineseTW: return text.chineseTW;
    case LocalizeMode::ChineseCN: return text.chineseCN;
    case LocalizeMode::English: return text.english;
  }
  return {};
}

std::string MasterLoader::ReplaceNewLine(std::string_view text) {
  std::string result(text);
  // The markers are written-out backslashes and letters. The pair must come before its halves, or
  // one break would become two.
  for (const std::string_view marker : {"<br>", "\\r\\n", "\\n", "\\r"}) result = ReplaceAll(result, marker, "\n");
  return result;
}

}  // namespace data
