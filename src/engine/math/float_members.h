#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/core/json_reader.h"

namespace engine {

/// Reads a few named floats from an object, from an array in their order, or all from one number.
void ReadFloatMembers(const JsonReader& json, std::initializer_list<std::pair<std::string_view, float*>> members);
void WriteFloatMembers(JsonWriter& writer, std::initializer_list<std::pair<std::string_view, float>> members);

}  // namespace engine
