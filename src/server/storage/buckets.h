#pragma once

#include <optional>

#include "server/storage/database.h"
#include "server/vocabulary.h"

namespace server {

/// A limit on how fast something may be done: a bucket that holds `capacity` units, from which each doing takes its
/// units, and which fills again by `perHour` units, steadily. Each bucket is kept in the database by its name, so a
/// restart leaves it as it was. Limits of none allow nothing.
struct Bucket {
  std::int64_t capacity;
  std::int64_t perHour;

  /// Takes the units from the named bucket, in the caller's transaction. When it holds too few, answers how long until
  /// it holds enough, and takes nothing.
  std::optional<std::chrono::milliseconds> Take(Database& database, std::string_view name, std::int64_t units,
                                                WallTime now) const;
};

}  // namespace server
