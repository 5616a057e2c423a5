#pragma once

#include <cstdint>
#include <string>

#include "frame/vocabulary.h"

namespace frame {

/// Named stopwatches for timing code.
class DiagnosticTimer {
 public:
  /// Starts the key's stopwatch from zero.
  static void Play(const std::string& key);
  /// Forgets the key.
  static void Stop(const std::string& key);
  /// Reports 0 for a key that is not running.
  static void GetElapsedMilliseconds(const std::string& key, const Action<std::int64_t>& callback);
};

}  // namespace frame
