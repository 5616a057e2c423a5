#include "server/storage/buckets.h"

namespace server {
namespace {

using Milliseconds = std::chrono::milliseconds;

/// For a limit of none, or more than a bucket holds.
constexpr Milliseconds Never = std::chrono::hours(24 * 365);

std::int64_t UnixMilliseconds(WallTime time) { return time.time_since_epoch() / Milliseconds(1); }

}  // namespace

// A bucket is kept as the time at which it is full again, and a full one not at all: its row lasts only as long as
// it lacks something. It lacks one unit for each `each` until then.
std::optional<Milliseconds> Bucket::Take(Database& database, std::string_view name, std::int64_t units,
                                         WallTime now) const {
  if (perHour <= 0 || capacity <= 0 || units > capacity) return Never;
  const std::int64_t at = UnixMilliseconds(now);
  const double each = static_cast<double>(Milliseconds(std::chrono::hours(1)).count()) / static_cast<double>(perHour);
  database.Run("DELETE FROM buckets WHERE full_at <= ?", at);

  const std::int64_t lacking =
      database.Find<std::int64_t>("SELECT full_at FROM buckets WHERE name = ?", name).value_or(at) - at;
  const auto lackingAfter = lacking + static_cast<std::int64_t>(std::ceil(static_cast<double>(units) * each));
  const auto tolerated = static_cast<std::int64_t>(std::floor(static_cast<double>(capacity) * each));
  if (lackingAfter > tolerated) return Milliseconds(lackingAfter - tolerated);
  database.Run("REPLACE INTO buckets VALUES (?, ?)", name, at + lackingAfter);
  return std::nullopt;
}

}  // namespace server
