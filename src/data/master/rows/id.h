#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "data/master/rows/table_list.h"

namespace data {

/// The id of a row of `Row`'s table. It is stored as the plain number, so files, packs and saves read as before, but
/// the compiler keeps it from standing where another table's id belongs, and the content build checks it against its
/// table by this type. 0 and below name no row.
template <class Row>
class Id {
 public:
  /// Which table it names, as the number that the engine passes on when it walks fields.
  static constexpr int TableNumber = static_cast<int>(TableOf<Row>::Kind);

  constexpr Id() = default;
  constexpr explicit Id(int value) : value(value) {}

  constexpr int Value() const { return value; }
  /// Whether it names a row at all.
  constexpr bool IsSet() const { return value > 0; }

  friend constexpr auto operator<=>(Id, Id) = default;

  template <class Reader>
  void ReadJson(const Reader& json) {
    value = static_cast<int>(json.Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  }
  template <class Writer>
  void WriteJson(Writer& writer) const {
    writer.Integer(value);
  }

 private:
  int value = 0;
};

/// The plain numbers of a list of ids, for the code that still takes numbers.
template <class Row>
std::vector<int> ValuesOf(const std::vector<Id<Row>>& ids) {
  std::vector<int> values;
  values.reserve(ids.size());
  for (const Id<Row> id : ids) values.push_back(id.Value());
  return values;
}

}  // namespace data

template <class Row>
struct std::hash<data::Id<Row>> {
  std::size_t operator()(data::Id<Row> id) const noexcept { return std::hash<int>()(id.Value()); }
};
