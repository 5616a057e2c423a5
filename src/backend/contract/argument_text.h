#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"

// The server reads every argument by way of its text, so that 5 and "5" mean the same.

namespace backend {

/// A text as it stands, nothing for null, and any other value as JSON.
std::string TextOf(const engine::Json& value);

/// Null when the argument lacks that member, holds null there, or is not an object.
const engine::Json* FindMember(const engine::Json& arg, std::string_view name);

/// The text of each element; none when the value is missing or is not an array.
std::optional<std::vector<std::string>> ElementTexts(const engine::Json* value);

}  // namespace backend
