#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/fields.h"
#include "engine/math/float_members.h"
#include "engine/math/scalar.h"

namespace engine {

/// A range to pick from. In JSON: `[min, max]` or one number.
struct Spread {
  float min = 0, max = 0;

  void ReadJson(const JsonReader& json) { ReadFloatMembers(json, {{"min", &min}, {"max", &max}}); }
};

/// Values spaced evenly from 0 to 1. In JSON: a list, or one value.
template <class T>
class Ramp {
 public:
  Ramp(std::initializer_list<T> values) : values(values) {}

  T At(float share) const {
    const float place = Clamp01(share) * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - static_cast<float>(before));
  }

  void ReadJson(const JsonReader& json) {
    values.resize(1);
    json.IsArray() ? ReadValue(json, values) : ReadValue(json, values.front());
    if (values.empty()) throw JsonError("expected at least one value");
  }

 private:
  std::vector<T> values;
};

}  // namespace engine
