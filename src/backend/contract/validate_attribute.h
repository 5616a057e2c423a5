#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace backend {

/// The member must be present and not null.
struct IsDefined {};

struct IsInt {
  int min;
  int max;
};

struct IsDouble {
  double min;
  double max;
};

class IsString {
 public:
  /// Lengths count UTF-16 code units.
  IsString(int minLength, int maxLength, const char* regexStr = nullptr);

  bool FitsLength(std::string_view text) const;
  bool FitsPattern(const std::string& text) const { return !matches || matches(text); }

 private:
  int minLength;
  int maxLength;
  std::function<bool(const std::string&)> matches;
};

/// Nothing but decimal digits, and one at least.
struct IsNumberString {};

/// The member is an array, and the other rules hold for each element. The maximum is advice only.
struct IsList {
  int min;
  int max;
};

/// What one member of a function's argument must be.
struct MemberRules {
  template <class... Rules>
  MemberRules(const char* name, Rules... rules) : name(name) {
    (Add(std::move(rules)), ...);
  }

  std::string_view name;
  bool isDefined = false;
  bool isNumberString = false;
  std::optional<IsList> isList;
  std::optional<IsInt> isInt;
  std::optional<IsDouble> isDouble;
  std::optional<IsString> isString;

 private:
  void Add(IsDefined) { isDefined = true; }
  void Add(IsNumberString) { isNumberString = true; }
  void Add(IsList rule) { isList = rule; }
  void Add(IsInt rule) { isInt = rule; }
  void Add(IsDouble rule) { isDouble = rule; }
  void Add(IsString rule) { isString = std::move(rule); }
};

using RuleList = std::span<const MemberRules>;

/// Checks a function's argument. A broken rule throws `ErrorFunctionArgumentValidate`: "gachaId IsInt Error".
struct ValidateAttribute {
  template <class Param>
  static void ValidateParam(const Param&, const engine::Json& arg, bool isIgnoreVersionCheck) {
    if (!isIgnoreVersionCheck) Validate(Param::VersionRules(), arg);
    Validate(Param::Rules(), arg);
  }

  static void Validate(RuleList rules, const engine::Json& arg);
};

}  // namespace backend
