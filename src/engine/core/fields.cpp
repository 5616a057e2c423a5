/*
 * Matches a JSON object's members by name to the slots of a type's fields; a strict context
 * rejects unknown members and unbound slots, a lenient one passes over both.
 */
#include "engine/core/field_values.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace engine {

// The names are views into `list`, which must outlive them.
std::vector<std::string_view> FieldAccess::SplitNames(std::string_view list) {
  auto names = Split(list, ',');
  for (auto& name : names) name = Trim(name);
  return names;
}

void detail::ReadSlots(const JsonReader& json, std::span<const FieldSlot> slots) {
  const bool isStrict = json.Context().IsStrict();
  // A lenient null leaves the fields as they are; a strict one fails in `ForEachMember`.
  if (json.IsNull() && !isStrict) return;

  json.ForEachMember([&](const std::string& name, const JsonReader& member) {
    const auto slot = std::find_if(slots.begin(), slots.end(), [&](const FieldSlot& s) { return s.name == name; });
    if (slot != slots.end()) {
      slot->read(member, slot->field);
    } else if (isStrict) {
      // `ForEachMember` adds the member's name to this error; the check below must add its own.
      throw JsonError("unknown field");
    }
  });
  if (!isStrict) return;
  for (const FieldSlot& slot : slots) {
    if (slot.mustBeBound && !json.HasMember(slot.name)) throw JsonError("unbound field").Within(slot.name);
  }
}

int detail::ReadIntegerKey(const std::string& key) {
  const auto number = ParseInt(key);
  if (!number) throw JsonError("expected a whole number as the key");
  return *number;
}

}  // namespace engine
