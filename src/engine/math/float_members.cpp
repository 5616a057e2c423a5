/*
 * Moves named floats between JSON and the caller's variables, choosing how to read by the kind of
 * value found, and writing an object.
 */
#include "engine/math/float_members.h"

#include <algorithm>

namespace engine {

void ReadFloatMembers(const JsonReader& json, std::initializer_list<std::pair<std::string_view, float*>> members) {
  if (json.IsNumber()) {
    for (const auto& member : members) *member.second = json.Float();
  } else if (json.IsArray()) {
    // Must come before the loop, as the iterator there steps through `members` with no bound of
    // its own.
    if (json.Size() != members.size()) throw JsonError("expected " + std::to_string(members.size()) + " numbers");
    json.ForEachElement([next = members.begin()](const JsonReader& value) mutable { *next++->second = value.Float(); });
  } else {
    // A member that the object leaves out keeps its value: {"y": 2} read into (1, 1) gives (1, 2).
    json.ForEachMember([&](const std::string& name, const JsonReader& value) {
      const auto member = std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.first == name; });
      if (member == members.end()) throw JsonError("unknown field");
      *member->second = value.Float();
    });
  }
}

void WriteFloatMembers(JsonWriter& writer, std::initializer_list<std::pair<std::string_view, float>> members) {
  writer.BeginObject();
  for (const auto& [name, value] : members) {
    writer.Key(name);
    writer.Float(value);
  }
  writer.EndObject();
}

}  // namespace engine
