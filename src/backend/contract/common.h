#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace backend {

struct LotteryItem {
  int id = 0;
  int weight = 0;
};

/// Small operations that the game and its server do alike. Any thread may call them.
struct Common {
  static constexpr int NoLotteryItem = -1;

  /// A sum of amounts, held between 0 and the largest `int`.
  static int SaturatingAdd(int amount, std::int64_t change);

  /// A GUID with underscores for its dashes.
  static std::string GenerateUuid();

  /// "1.2.3(45)" is 10203, or 102 up to the minor number. None when the text is not a version.
  static std::optional<int> VersionToNumber(std::string_view versionCode, bool untilMinor = false);

  /// The id of an item drawn by weight; `NoLotteryItem` when none has any weight.
  static int lottely(std::span<const LotteryItem> items);
  /// The same for a given roll, which counts thousandths of a weight.
  static int LotteryItemAt(std::span<const LotteryItem> items, std::int64_t roll);

  /// The exclusive or of two hexadecimal 64-bit numbers, in upper case. Throws `std::invalid_argument` for other text.
  static std::string XorConvert(std::string_view convValue, std::string_view xorSecretKey);
};

}  // namespace backend
