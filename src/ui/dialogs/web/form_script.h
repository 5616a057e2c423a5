#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace ui {

struct FormValue {
  /// Of the page's element.
  std::string id;
  std::string value;
  FIELDS(id, value)
};

/// A script that looks for the elements once a second until all are there, and then enters the values as if typed.
std::string ScriptThatFills(std::vector<FormValue> values);

}  // namespace ui
