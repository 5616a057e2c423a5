#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Keeps members in the order written. Include <nlohmann/json.hpp> only in the few .cpp files that look inside one.
using Json = nlohmann::ordered_json;

/// JSON that does not parse, or does not fit the type that it is read into.
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& problem) : std::runtime_error(problem), problem(problem) {}

  /// The same error as seen from one level further out, so that the message comes to name the whole path.
  JsonError Within(std::string_view member) const;

 private:
  JsonError(const std::string& path, const std::string& problem);

  std::string path;
  std::string problem;
};

/// Throws `JsonError`, also for nesting deep enough to exhaust the stack. Comments are allowed.
Json ParseJson(std::string_view text);

/// What a text from a stranger may make its parse hold: parsed, a value takes many times its bytes in the text (an
/// empty string, 3 bytes with its comma, takes some 80), so a text is refused as it is parsed, before it has grown.
struct JsonLimits {
  /// Values of every kind, each key of an object counted as one more.
  std::size_t maxValues = 0;
  /// The longest text, or key.
  std::size_t maxTextBytes = 0;
};

/// As `ParseJson`, and throws `JsonError` as soon as the text goes beyond the limits.
Json ParseJson(std::string_view text, const JsonLimits& limits);

/// Writes compact JSON straight to text.
class JsonWriter {
 public:
  enum class Enums { AsNumbers, AsNames };

  explicit JsonWriter(Enums enums = Enums::AsNumbers) : enums(enums) {}

  void BeginObject() { Open('{'); }
  void EndObject() { text += '}'; }
  void BeginArray() { Open('['); }
  void EndArray() { text += ']'; }
  void Key(std::string_view name);

  void Null() { Raw("null"); }
  void Bool(bool value) { Raw(value ? "true" : "false"); }
  void Integer(std::int64_t value);
  /// Reads back to the same bits; a float that is not finite is written as a text of its bit pattern.
  void Float(float value);
  void Double(double value);
  void Text(std::string_view value);
  void Value(const Json& value);
  /// A value that is JSON text already.
  void Raw(std::string_view token);

  bool WritesEnumNames() const { return enums == Enums::AsNames; }
  std::string TakeText() { return std::move(text); }

 private:
  void Open(char bracket) { Raw(std::string_view(&bracket, 1)); }

  Enums enums;
  std::string text;
};

}  // namespace engine
