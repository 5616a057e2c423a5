#pragma once

#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

/// Names a type's stored fields, once, inside the class. The list drives JSON in both directions, deep copies, cloning
/// and the binding of template fields. It may stand in a private section. What reads, writes and copies them is in
/// engine/core/field_values.h, for the files that do so.
///
/// A field can be a bool, number, enum, string, `Ref`, `shared_ptr` to an asset, a type with its own list, or an
/// `optional`, `shared_ptr`, `vector`, `array` or `map` of those. Any other type has members `ReadJson(const
/// JsonReader&)` and `WriteJson(JsonWriter&) const`. A public `OnAfterDeserialize()` runs after reading and copying.
#define FIELDS(...) FIELDS_WITH(void, __VA_ARGS__)

/// The same for a class whose base has fields too; those come first.
#define FIELDS_WITH(Base, ...)                            \
  friend struct ::engine::FieldAccess;                    \
  using FieldBase = Base;                                 \
  static constexpr const char* FieldNames = #__VA_ARGS__; \
  auto TieFields() { return std::tie(__VA_ARGS__); }

namespace engine {

class JsonReader;
class JsonWriter;
class Tracked;

/// The one door to the members that `FIELDS` adds.
struct FieldAccess {
  template <class T>
  static constexpr bool Listed = requires { T::FieldNames; };

  /// Calls `visit(name, field...)` for each field of the objects, which are all of one type.
  template <class T, class Visit, class... Others>
  static void ForEach(Visit&& visit, T& object, Others&... others) {
    using Base = typename T::FieldBase;
    if constexpr (Listed<Base>) ForEach(visit, static_cast<Base&>(object), static_cast<Base&>(others)...);

    static const std::vector<std::string_view> names = SplitNames(T::FieldNames);
    [&]<std::size_t... Index>(std::index_sequence<Index...>, auto... fields) {
      [[maybe_unused]] const auto visitOne = [&]<std::size_t I>() { visit(names[I], std::get<I>(fields)...); };
      (visitOne.template operator()<Index>(), ...);
    }(std::make_index_sequence<std::tuple_size_v<decltype(object.TieFields())>>(), object.TieFields(),
      others.TieFields()...);
  }

 private:
  static std::vector<std::string_view> SplitNames(std::string_view list);
};

template <class T>
concept HasFields = FieldAccess::Listed<T>;

/// Which object stands for which in a copy. References to any other object are kept as they are.
using ObjectMap = std::unordered_map<const Tracked*, Tracked*>;

/// Declared for the templates that read or write a member; engine/core/field_values.h has the bodies.
template <class T>
void ReadValue(const JsonReader& json, T& value);
template <class T>
void WriteValue(JsonWriter& writer, const T& value);

}  // namespace engine
