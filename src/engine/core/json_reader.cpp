/*
 * Gives typed access to parsed JSON, checking each value's kind before reading it. `Parse` owns
 * the parsed tree and hands `read` a reader of its root; the ForEach methods make readers of the
 * values below, all sharing one `ReadContext`. A misfit throws `JsonError`, and each ForEach level
 * it passes on the way out adds its index or member name, so the message ends up with the full
 * path.
 */
#include "engine/core/json_reader.h"

#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/strings.h"

namespace engine {

// The base context knows no objects or assets, so looking one up fails unless a derived context
// overrides this.
std::vector<Tracked*> ReadContext::FindObjects(std::string_view, TypeTest) {
  throw JsonError("only a template can refer to a node");
}

std::shared_ptr<void> ReadContext::FindAsset(const AssetType&, std::string_view) {
  throw JsonError("an asset cannot be named here");
}

bool JsonReader::IsNull() const { return json.is_null(); }
bool JsonReader::IsText() const { return json.is_string(); }
bool JsonReader::IsNumber() const { return json.is_number(); }
bool JsonReader::IsArray() const { return json.is_array(); }
bool JsonReader::IsObject() const { return json.is_object(); }

bool JsonReader::Bool() const {
  Expect(json.is_boolean(), "true or false");
  return json.get<bool>();
}

std::int64_t JsonReader::Integer(std::int64_t min, std::int64_t max) const {
  // The library keeps 3.0 as a float, so it is refused here although its value is whole.
  Expect(json.is_number_integer(), "a whole number");
  const auto value = json.get<std::int64_t>();
  // Whole numbers above the signed range are held unsigned: 9223372036854775808 would turn into
  // the lowest `int64_t` and pass if `min` were that low.
  const bool wrapped = json.is_number_unsigned() && value < 0;
  if (wrapped || value < min || value > max) throw JsonError("the number is out of range");
  return value;
}

float JsonReader::Float() const {
  // Reads the bit patterns that `JsonWriter::Float` writes for infinities and NaNs; any other text
  // fails in `Double`.
  if (IsText() && Text().starts_with("0x")) {
    std::uint32_t bits = 0;
    const char* const end = Text().data() + Text().size();
    const auto parsed = std::from_chars(Text().data() + 2, end, bits, 16);
    // A bare "0x", trailing characters and patterns beyond 32 bits all fail.
    Expect(parsed.ec == std::errc() && parsed.ptr == end, "a bit pattern");
    return std::bit_cast<float>(bits);
  }
  return static_cast<float>(Double());
}

double JsonReader::Double() const {
  Expect(json.is_number(), "a number");
  return json.get<double>();
}

const std::string& JsonReader::Text() const {
  Expect(json.is_string(), "a text");
  return json.get_ref<const std::string&>();
}

std::int64_t JsonReader::Enum(const EnumTable& names) const {
  // A number is checked only against the range of `int`, not against the names in the table.
  if (!IsText()) return Integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  std::int64_t flags = 0;
  for (const auto name : Split(Text(), '|')) {
    const auto value = names.ValueOf(Trim(name));
    if (!value) throw JsonError(fmt::format("unknown value \"{}\"", name));
    // Names combine as bits: values 1 and 4 give 5.
    flags |= *value;
  }
  return flags;
}

std::size_t JsonReader::Size() const {
  Expect(json.is_array(), "an array");
  return json.size();
}

void JsonReader::ForEachElement(const std::function<void(const JsonReader&)>& visit) const {
  // `Size` runs outside the try, so a value that is no array is reported under its own path,
  // without an index.
  for (std::size_t i = 0, size = Size(); i < size; ++i) {
    try {
      visit(JsonReader(json[i], context));
    } catch (const JsonError& error) {
      throw error.Within(std::to_string(i));
    }
  }
}

void JsonReader::ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const {
  Expect(json.is_object(), "an object");
  for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
    try {
      visit(name, JsonReader(value, context));
    } catch (const JsonError& error) {
      throw error.Within(name);
    }
  }
}

// False for a value that is not an object; a member that holds null counts as present.
bool JsonReader::HasMember(std::string_view name) const { return json.contains(name); }

void JsonReader::Parse(std::string_view text, ReadContext& context,
                       const std::function<void(const JsonReader&)>& read) {
  // Readers hold references into this local value, so `read` must not keep one beyond the call.
  const Json json = ParseJson(text);
  read(JsonReader(json, context));
}

void JsonReader::Parse(std::string_view text, const JsonLimits& limits, ReadContext& context,
                       const std::function<void(const JsonReader&)>& read) {
  const Json json = ParseJson(text, limits);
  read(JsonReader(json, context));
}

void JsonReader::Expect(bool holds, std::string_view expected) const {
  // Names the kind found, such as "expected a number, found string", but not the value itself.
  if (!holds) throw JsonError(fmt::format("expected {}, found {}", expected, json.type_name()));
}

}  // namespace engine
