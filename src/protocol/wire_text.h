#pragma once

#include <string>

#include "engine/core/field_values.h"

namespace protocol {

/// A request, a result or a record as it travels: enumerations as their names.
template <class T>
std::string ToWireText(const T& value) {
  return engine::ToJsonText(value, engine::JsonWriter::Enums::AsNames);
}

}  // namespace protocol
