/*
 * Turns values into JSON text and back, copies them, and searches them for entry ids. ReadValue,
 * WriteValue, CopyValue and ForEachEntryId each pick one branch by the static type, at compile
 * time, and call themselves on what the value holds until they reach a plain one. Records go
 * through FieldAccess, which hands over their listed fields one by one. A new kind of field
 * therefore needs a branch in each of the four, and its place among the others matters, as the
 * first that fits wins.
 */
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/asset_type.h"
#include "engine/core/enum_names.h"
#include "engine/core/fields.h"
#include "engine/core/json_reader.h"

// Reading, writing and copying the fields that `FIELDS` lists: templates that only the files which do so include, so
// that a change here leaves the many classes that merely list their fields alone.

namespace engine {

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool Is = false;
template <template <class...> class Template, class... Args>
inline constexpr bool Is<Template<Args...>, Template> = true;

// `Is` matches templates whose parameters are all types, and an array's length is a number, so
// arrays need a test of their own.
template <class T>
inline constexpr bool IsArray = false;
template <class T, std::size_t N>
inline constexpr bool IsArray<std::array<T, N>> = true;

template <class T>
concept AnyRef = Is<T, Ref> || Is<T, OptionalRef>;
template <class T>
concept AnyMap = Is<T, std::map> || Is<T, std::unordered_map>;
// Sets apart the pointers that are read by an asset's address and copied as they are; other shared
// pointers are read and written as the value they hold.
template <class T>
concept AssetPointer = Is<T, std::shared_ptr> && IsAsset<typename T::element_type>;
template <class T>
concept RefList = Is<T, std::vector> && AnyRef<typename T::value_type>;

template <AnyRef R>
using RefTarget = std::remove_pointer_t<decltype(std::declval<R>().Get())>;

// The JSON text says what to look for, and `isTarget` narrows the search to objects of the type
// the reference can hold. The cast is made again below because the objects come back as plain
// `Tracked` pointers.
template <AnyRef R>
std::vector<R> FindRefs(const JsonReader& json) {
  const auto isTarget = [](Tracked& object) { return dynamic_cast<RefTarget<R>*>(&object) != nullptr; };
  std::vector<R> refs;
  for (Tracked* found : json.Context().FindObjects(json.Text(), isTarget)) {
    refs.emplace_back(dynamic_cast<RefTarget<R>*>(found));
  }
  return refs;
}

/// One field with its type erased, which keeps the code per record small.
struct FieldSlot {
  std::string_view name;
  // Points into the object being read, so a slot must not outlive it. `read` casts it back to the
  // type it had when the slot was made.
  void* field;
  void (*read)(const JsonReader&, void*);
  // Set for a `Ref` but not for an `OptionalRef`.
  bool mustBeBound;
};

void ReadSlots(const JsonReader& json, std::span<const FieldSlot> slots);
int ReadIntegerKey(const std::string& key);

// Runs once the listed fields are in place, after a read and after a copy alike, so a hook may
// rely on them but must also cope with values that were copied.
template <class T>
void RunAfterRead(T& value) {
  if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
}

}  // namespace detail

/// Reads the members that the object holds into the listed fields; the other fields keep their values.
template <class T>
void ReadFields(const JsonReader& json, T& object) {
  std::vector<detail::FieldSlot> slots;
  if constexpr (HasFields<T>) {
    const auto addSlot = [&slots]<class Field>(std::string_view name, Field& field) {
      // Captures nothing, so it turns into the plain function pointer that the slot holds; the
      // field's type lives on only in its cast.
      const auto read = [](const JsonReader& member, void* at) { ReadValue(member, *static_cast<Field*>(at)); };
      slots.push_back({name, &field, read, detail::Is<Field, Ref>});
    };
    FieldAccess::ForEach(addSlot, object);
  }
  detail::ReadSlots(json, slots);
  detail::RunAfterRead(object);
}

// The order of the branches carries meaning. A type's own `ReadJson` goes before all else, and
// plain values and records come before the test for null, so they meet a null themselves.
template <class T>
void ReadValue(const JsonReader& json, T& value) {
  using namespace detail;
  if constexpr (requires { value.ReadJson(json); }) {
    value.ReadJson(json);
  } else if constexpr (std::same_as<T, bool>) {
    value = json.Bool();
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(json.Enum(EnumTableOf(T{})));
  } else if constexpr (std::integral<T>) {
    // Unsigned 64-bit fields do not compile, as half of their values lie beyond a signed 64-bit
    // number.
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));
    // The type's own limits go along, 0 and 255 for a `std::uint8_t`, since the cast keeps only
    // values between them intact.
    value = static_cast<T>(json.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::same_as<T, float>) {
    value = json.Float();
  } else if constexpr (std::same_as<T, double>) {
    value = json.Double();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.IsNull() ? std::string() : json.Text();
  } else if constexpr (HasFields<T>) {
    ReadFields(json, value);
  } else if (json.IsNull()) {
    // For the types from here on, null means the default: an unset reference or pointer, an empty
    // optional, map or list, an array of default entries.
    value = T();
  } else if constexpr (AnyRef<T>) {
    // Takes the first object found; a list of references can take them all.
    value = FindRefs<T>(json).front();
  } else if constexpr (AssetPointer<T>) {
    using Asset = std::remove_const_t<typename T::element_type>;
    // The cast checks nothing at run time. It holds because the request names the same `Asset`.
    value = std::static_pointer_cast<Asset>(json.Context().FindAsset(AssetTypeOf<Asset>, json.Text()));
  } else if constexpr (Is<T, std::shared_ptr>) {
    // Fills a new object and stores it only when it is complete, so a failed read leaves the old
    // pointer, and others who share the old object see no change.
    auto made = std::make_shared<std::remove_const_t<typename T::element_type>>();
    ReadValue(json, *made);
    value = std::move(made);
  } else if constexpr (Is<T, std::optional>) {
    ReadValue(json, value.emplace());
  } else if constexpr (AnyMap<T>) {
    value.clear();
    json.ForEachMember([&value](const std::string& key, const JsonReader& member) {
      if constexpr (std::integral<typename T::key_type>) {
        // JSON keys are text, so the key `"7"` has to become the number 7 first.
        ReadValue(member, value[ReadIntegerKey(key)]);
      } else {
        ReadValue(member, value[key]);
      }
    });
  } else if constexpr (IsArray<T>) {
    // Must come before the loop, whose iterator does not watch for the end. Two entries for a
    // `std::array<int, 3>` throw "expected 3 entries".
    if (json.Size() != value.size()) throw JsonError("expected " + std::to_string(value.size()) + " entries");
    json.ForEachElement([next = value.begin()](const JsonReader& element) mutable { ReadValue(element, *next++); });
  } else {
    static_assert(Is<T, std::vector>, "this type cannot be a field");
    if constexpr (RefList<T>) {
      // One text in place of a list stands for all the objects it finds. In a list of texts, each
      // gives only its first.
      if (json.IsText()) return void(value = FindRefs<typename T::value_type>(json));
    }
    value.clear();
    json.ForEachElement([&value](const JsonReader& element) {
      // Read aside and then moved in, which also serves `std::vector<bool>`, whose elements cannot
      // be bound as `bool&`.
      typename T::value_type read{};
      ReadValue(element, read);
      value.push_back(std::move(read));
    });
  }
}

template <class T>
void WriteValue(JsonWriter& writer, const T& value) {
  using namespace detail;
  if constexpr (requires { value.WriteJson(writer); }) {
    value.WriteJson(writer);
  } else if constexpr (std::same_as<T, bool>) {
    writer.Bool(value);
  } else if constexpr (std::is_enum_v<T>) {
    // A value without a name is written as its number even when names are asked for, so it is not
    // lost.
    const std::string_view name = writer.WritesEnumNames() ? NameOf(value) : std::string_view();
    name.empty() ? writer.Integer(static_cast<std::int64_t>(value)) : writer.Text(name);
  } else if constexpr (std::integral<T>) {
    writer.Integer(value);
  } else if constexpr (std::same_as<T, float>) {
    writer.Float(value);
  } else if constexpr (std::same_as<T, double>) {
    writer.Double(value);
  } else if constexpr (std::same_as<T, std::string>) {
    writer.Text(value);
  } else if constexpr (HasFields<T>) {
    writer.BeginObject();
    const auto writeField = [&writer](std::string_view name, const auto& field) {
      writer.Key(name);
      WriteValue(writer, field);
    };
    // `ForEach` is given a mutable object, but `writeField` takes each field as const, so nothing
    // changes.
    FieldAccess::ForEach(writeField, const_cast<T&>(value));
    writer.EndObject();
  } else if constexpr (Is<T, std::shared_ptr> || Is<T, std::optional>) {
    // An empty pointer and an empty optional both become null, which ReadValue turns back into
    // empty.
    value ? WriteValue(writer, *value) : writer.Null();
  } else if constexpr (AnyMap<T>) {
    writer.BeginObject();
    // A `std::map` comes out in the order of its keys. A `std::unordered_map` has no set order, so
    // equal ones may give different texts.
    for (const auto& [key, member] : value) {
      if constexpr (std::integral<typename T::key_type>) {
        writer.Key(std::to_string(key));
      } else {
        writer.Key(key);
      }
      WriteValue(writer, member);
    }
    writer.EndObject();
  } else {
    static_assert(Is<T, std::vector> || IsArray<T>, "this type cannot be written");
    writer.BeginArray();
    // Naming the element type turns the proxies of a `std::vector<bool>` into real bools, which
    // WriteValue has a branch for.
    for (const typename T::value_type& element : value) WriteValue(writer, element);
    writer.EndArray();
  }
}

/// Copies listed fields deeply. Assets stay shared, and references follow `remap`.
template <class T>
void CopyValue(const T& from, T& to, const ObjectMap& remap) {
  using namespace detail;
  if constexpr (HasFields<T>) {
    // Only listed fields are copied; whatever else `to` holds stays as it was.
    const auto copyField = [&remap](std::string_view, const auto& source, auto& target) {
      CopyValue(source, target, remap);
    };
    FieldAccess::ForEach(copyField, const_cast<T&>(from), to);
    RunAfterRead(to);
  } else if constexpr (AnyRef<T>) {
    const auto mapped = remap.find(from.Get());
    // A reference to an object in `remap` moves to its counterpart there, and one to anything else
    // goes on pointing at the same object.
    to = mapped == remap.end() ? from : T(dynamic_cast<RefTarget<T>*>(mapped->second));
  } else if constexpr (Is<T, std::shared_ptr> && !AssetPointer<T>) {
    if constexpr (std::is_const_v<typename T::element_type>) {
      // What cannot be changed through the pointer can be shared by both.
      to = from;
    } else {
      // A new object, so that a change to the copy leaves the source alone. Two pointers that
      // shared one object get one each.
      to = from ? std::make_shared<typename T::element_type>() : nullptr;
      if (from) CopyValue(*from, *to, remap);
    }
  } else if constexpr (Is<T, std::optional>) {
    from ? CopyValue(*from, to.emplace(), remap) : to.reset();
  } else if constexpr (AnyMap<T>) {
    to.clear();
    // Keys are taken over as they are; only the members are copied deeply.
    for (const auto& [key, member] : from) CopyValue(member, to[key], remap);
  } else if constexpr ((Is<T, std::vector> && !std::same_as<T, std::vector<bool>>) || IsArray<T>) {
    // Starts from new elements, so nothing of the old ones shows through in fields that are not
    // listed. A `std::vector<bool>` goes to the plain assignment below, as its elements cannot be
    // passed by reference.
    if constexpr (!IsArray<T>) to = T(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remap);
  } else {
    to = from;
  }
}

/// A field that names an entry of a numbered table, such as a row of the game's tables: `TableNumber` says which
/// table and `Value()` which entry.
template <class T>
concept TableEntryId = requires(const T& id) {
  { T::TableNumber } -> std::convertible_to<int>;
  { id.Value() } -> std::convertible_to<int>;
};

/// Told the name of the field that holds an entry id, the table's number and the id.
using EntryIdVisit = std::function<void(std::string_view field, int table, int id)>;

/// Calls `visit` for every entry id in the value's listed fields, however deeply held, 0 included.
template <class T>
void ForEachEntryId(const T& value, const EntryIdVisit& visit, std::string_view field = {}) {
  using namespace detail;
  // Tested first, so that an id which lists fields itself is still told as an id.
  if constexpr (TableEntryId<T>) {
    visit(field, T::TableNumber, value.Value());
  } else if constexpr (HasFields<T>) {
    const auto visitField = [&visit](std::string_view name, const auto& member) {
      // Passes on the field's name, which containers then keep: every id in a list called
      // `rewards` is told under `rewards`. A record further in puts its own fields' names in its
      // place.
      ForEachEntryId(member, visit, name);
    };
    FieldAccess::ForEach(visitField, const_cast<T&>(value));
  } else if constexpr (Is<T, std::optional> || (Is<T, std::shared_ptr> && !AssetPointer<T>)) {
    if (value) ForEachEntryId(*value, visit, field);
  } else if constexpr (AnyMap<T>) {
    // Ids used as keys are not visited, only those in the members.
    for (const auto& member : value) ForEachEntryId(member.second, visit, field);
  } else if constexpr ((Is<T, std::vector> && !std::same_as<T, std::vector<bool>>) || IsArray<T>) {
    for (const auto& element : value) ForEachEntryId(element, visit, field);
  }
}

/// What writing the value and reading it back would give.
template <class T>
T DeepCopy(const T& value) {
  T copy{};
  // With nothing to remap, references in the copy point at the same objects as in the original.
  CopyValue(value, copy, {});
  return copy;
}

template <class T>
std::string ToJsonText(const T& value, JsonWriter::Enums enums = JsonWriter::Enums::AsNumbers) {
  JsonWriter writer(enums);
  WriteValue(writer, value);
  return writer.TakeText();
}

/// Throws `JsonError`, whose message names the field.
template <class T>
T FromJson(const Json& json, ReadContext::Mode mode = ReadContext::Mode::Lenient) {
  // Starts from the type's defaults, which stay in the fields that the JSON leaves out.
  T value{};
  ReadContext context(mode);
  ReadValue(JsonReader(json, context), value);
  return value;
}

template <class T>
T FromJsonText(std::string_view text, ReadContext::Mode mode = ReadContext::Mode::Lenient) {
  T value{};
  ReadContext context(mode);
  // The reader is handed to the callback, so the value is filled in there, before `Parse` returns.
  JsonReader::Parse(text, context, [&value](const JsonReader& json) { ReadValue(json, value); });
  return value;
}

/// For a text from a stranger: refused, as `JsonError`, as soon as it goes beyond the limits.
template <class T>
T FromJsonText(std::string_view text, const JsonLimits& limits) {
  T value{};
  ReadContext context;
  JsonReader::Parse(text, limits, context, [&value](const JsonReader& json) { ReadValue(json, value); });
  return value;
}

/// For text from outside: none when it does not parse or does not fit.
template <class T>
std::optional<T> TryFromJsonText(std::string_view text) {
  try {
    return FromJsonText<T>(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

}  // namespace engine
