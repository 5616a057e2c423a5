#pragma once

#include <optional>
#include <string>

namespace test {

/// Puts the process in another time zone, as a machine set to it would, for as long as it lives. Zones are written
/// in the POSIX form ("HST10" is Honolulu), which needs no zone files.
class LocalZone {
 public:
  explicit LocalZone(const char* zone);
  LocalZone(const LocalZone&) = delete;
  ~LocalZone();

 private:
  std::optional<std::string> previous;
};

}  // namespace test
