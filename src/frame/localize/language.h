#pragma once

#include <optional>
#include <string_view>

namespace data {
enum class LocalizeMode;
}

namespace frame {

/// "ja", "ko", "zh-TW", "zh-CN" or "en".
std::string_view LanguageTag(data::LocalizeMode mode);
std::optional<data::LocalizeMode> ParseLanguageTag(std::string_view tag);

/// The player's language; Japanese while the settings are not loaded.
data::LocalizeMode CurrentLanguage();

}  // namespace frame
