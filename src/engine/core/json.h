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
