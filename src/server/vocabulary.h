#pragma once

// The server speaks in the contract's names. It runs on threads of its own, so of the engine it may use only what
// keeps no state: JSON, texts, files and hashes.

#include "backend/contract/records.h"
#include "engine/core/time.h"
#include "protocol/service_error.h"

namespace server {

using namespace backend;
using namespace engine;

/// Refuses an operation. Whatever the operation has written is undone.
class Refusal : public std::runtime_error {
 public:
  Refusal(int code, const std::string& reason) : std::runtime_error(reason), code(code) {}

  int Code() const { return code; }

 private:
  int code;
};

inline std::int64_t UnixSeconds(WallTime time) { return time.time_since_epoch() / std::chrono::seconds(1); }

}  // namespace server
