#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/tracked.h"

namespace engine {

struct AssetType;
class EnumTable;

/// How a text is to be read, and what the names in it stand for.
class ReadContext {
 public:
  /// Our own content is read strictly: an unknown member or an unbound `Ref` is a mistake. Saves and replies are not.
  enum class Mode { Lenient, Strict };
  using TypeTest = bool (*)(Tracked&);

  explicit ReadContext(Mode mode = Mode::Lenient) : mode(mode) {}
  virtual ~ReadContext() = default;

  bool IsStrict() const { return mode == Mode::Strict; }

  /// The objects at a path that pass the test; never empty. Only templates have any.
  virtual std::vector<Tracked*> FindObjects(std::string_view path, TypeTest test);
  virtual std::shared_ptr<void> FindAsset(const AssetType& type, std::string_view address);

 private:
  Mode mode;
};

/// One JSON value with checked, typed access, so that reading needs no heavy header. Misfits throw `JsonError`.
class JsonReader {
 public:
  JsonReader(const Json& json, ReadContext& context) : json(json), context(context) {}

  bool IsNull() const;
  bool IsText() const;
  bool IsNumber() const;
  bool IsArray() const;
  bool IsObject() const;

  bool Bool() const;
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  float Float() const;
  double Double() const;
  const std::string& Text() const;
  /// A number, a name, or names joined by "|".
  std::int64_t Enum(const EnumTable& names) const;
  /// The array's length.
  std::size_t Size() const;

  void ForEachElement(const std::function<void(const JsonReader&)>& visit) const;
  void ForEachMember(const std::function<void(const std::string&, const JsonReader&)>& visit) const;
  bool HasMember(std::string_view name) const;

  const Json& Value() const { return json; }
  ReadContext& Context() const { return context; }

  /// Parses a text and hands its value to `read`.
  static void Parse(std::string_view text, ReadContext& context, const std::function<void(const JsonReader&)>& read);
  /// The same for a text from a stranger, refused as soon as it goes beyond the limits.
  static void Parse(std::string_view text, const JsonLimits& limits, ReadContext& context,
                    const std::function<void(const JsonReader&)>& read);

 private:
  void Expect(bool holds, std::string_view expected) const;

  const Json& json;
  ReadContext& context;
};

}  // namespace engine
