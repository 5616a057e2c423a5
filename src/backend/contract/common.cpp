/*
 * Helpers that keep no state between calls. A weighted draw runs in two stages: lottely sums the
 * weights and picks a random roll, and LotteryItemAt walks the same items again to turn that roll
 * into an id, so both must treat weights alike.
 */
#include "backend/contract/common.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>
#include <utility>

#include "engine/core/crypto.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

constexpr std::int64_t RollsPerWeight = 1000;

// The whole text has to be consumed: from_chars knows no 0x prefix, so "0x1F" would otherwise be
// read as 0. Empty text and numbers beyond 64 bits fail through the error code.
std::uint64_t ParseHex(std::string_view text) {
  std::uint64_t value = 0;
  const auto parsed = std::from_chars(text.begin(), text.end(), value, 16);
  if (parsed.ec != std::errc() || parsed.ptr != text.end()) throw std::invalid_argument("not a hexadecimal number");
  return value;
}

}  // namespace

int Common::SaturatingAdd(int amount, std::int64_t change) {
  return static_cast<int>(std::clamp<std::int64_t>(amount + change, 0, std::numeric_limits<int>::max()));
}

std::string Common::GenerateUuid() { return engine::ReplaceAll(engine::NewGuid(), "-", "_"); }

std::optional<int> Common::VersionToNumber(std::string_view versionCode, bool untilMinor) {
  std::string dotted(versionCode);
  std::ranges::replace_if(
      dotted, [](char c) { return c == '(' || c == ')' || c == '+' || c == '-'; }, '.');
  const auto parts = engine::Split(dotted, '.');
  const std::size_t count = untilMinor ? 2 : 3;
  if (parts.size() < count) return std::nullopt;

  // Each part takes two decimal digits: 1, then 102, then 10203. Parts after the first must stay
  // below 100 for the numbers to keep version order.
  std::int64_t number = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const auto part = engine::ParseInt(parts[i]);
    if (!part) return std::nullopt;
    number = number * 100 + *part;
  }
  return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}

int Common::lottely(std::span<const LotteryItem> items) {
  std::int64_t total = 0;
  for (const LotteryItem& item : items) total += std::max(item.weight, 0) * RollsPerWeight;
  // Without this return the distribution would get the invalid range 0 to -1.
  if (total == 0) return NoLotteryItem;

  engine::SecureRandomBits random;
  return LotteryItemAt(items, std::uniform_int_distribution<std::int64_t>(0, total - 1)(random));
}

int Common::LotteryItemAt(std::span<const LotteryItem> items, std::int64_t roll) {
  std::int64_t sum = 0;
  for (const LotteryItem& item : items) {
    // With roll 0, a weightless item in front would match at sum 0.
    if (item.weight <= 0) continue;
    sum += item.weight * RollsPerWeight;
    if (sum >= roll) return item.id;
  }
  return NoLotteryItem;
}

std::string Common::XorConvert(std::string_view convValue, std::string_view xorSecretKey) {
  // "FF" with "0F" gives "F0". Leading zeros are dropped, and applying the same key again restores
  // the number.
  return fmt::format("{:X}", ParseHex(convValue) ^ ParseHex(xorSecretKey));
}

}  // namespace backend
