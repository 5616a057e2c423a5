/*
 * Swaps TZ, with tzset after each change to apply it.
 */
#include "support/local_zone.h"

#include <cstdlib>
#include <ctime>

namespace test {

LocalZone::LocalZone(const char* zone) {
  // Copied, as setenv may invalidate the pointer that getenv gave.
  if (const char* now = std::getenv("TZ")) previous = now;
  setenv("TZ", zone, /*overwrite=*/1);
  tzset();
}

LocalZone::~LocalZone() {
  if (previous) {
    setenv("TZ", previous->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace test
