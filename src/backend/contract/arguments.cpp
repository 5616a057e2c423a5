// The rules of every function's argument, and how the server reads it.

#include <fmt/format.h>

#include <limits>

#include "backend/contract/argument_text.h"
#include "backend/contract/debug_function.h"
#include "backend/contract/functions.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"

namespace backend {
namespace {

using engine::Json;

// Ids start at 1, so 0 and negative numbers break the rule.
constexpr IsInt AnyId{1, std::numeric_limits<int>::max()};
constexpr IsList OneOrMore{1, 100};
constexpr int MaxTextLength = 255;
/// Room for a GUID in any of its spellings.
constexpr int MaxRequestIdLength = 64;

// Shared by the three migration functions so that they accept the same codes. The pattern alone
// would let an empty code through; the minimum length of 1 is what rules it out.
MemberRules MigrationCodeRules() { return {"migrationCode", IsString(1, 16, "^[0-9A-Za-z]*$"), IsDefined()}; }
// There is no `IsDefined` here, so the pass code may be left out. The readers below then store an
// empty text.
MemberRules RetryPassCodeRules() { return {"retryPassCode", IsString(0, 36, "^[0-9a-zA-Z-_]*$")}; }

// Ends the reading of an argument by throwing, with a message such as "gachaId IsInt Error". As it
// never returns, the helpers below may dereference their optional right after calling it.
[[noreturn]] void Refuse(std::string_view name, std::string_view problem) {
  throw ErrorFunctionArgumentValidate(fmt::format("{} {}", name, problem));
}

// A missing member and a null one both give none, while an empty string is a value and is kept.
std::optional<std::string> OptionalText(const Json& arg, std::string_view name) {
  const Json* const value = FindMember(arg, name);
  return value ? std::optional(TextOf(*value)) : std::nullopt;
}

// For members that must be there. It insists on presence only, so an empty text passes.
std::string Text(const Json& arg, std::string_view name) {
  const auto text = OptionalText(arg, name);
  if (!text) Refuse(name, "IsDefined Error");
  return *text;
}

std::vector<std::string> Texts(const Json& arg, std::string_view name) {
  const auto texts = ElementTexts(FindMember(arg, name));
  if (!texts) Refuse(name, "IsList Error");
  return *texts;
}

// Works on the text, so 12 and "12" are equally good; the name serves only the error message.
int ToInt(const std::string& text, std::string_view name) {
  const auto number = engine::ParseInt(text);
  if (!number) Refuse(name, "IsInt Error");
  return *number;
}

// Accepts an enum value by number or by name. The number is tried first and is cast as it stands,
// without a look at the names; only other text is trimmed and matched against them.
template <class Enum>
Enum ToEnum(const std::string& text, std::string_view name) {
  if (const auto number = engine::ParseInt(text)) return static_cast<Enum>(*number);
  const auto value = engine::ParseEnum<Enum>(engine::Trim(text));
  if (!value) Refuse(name, "Enum Error. No value has that name.");
  return *value;
}

int Int(const Json& arg, std::string_view name) { return ToInt(Text(arg, name), name); }

// Takes the enum type from the field it fills. A missing member is passed on as empty text, so it
// is `ToEnum` that judges it and not the presence check in `Text`.
template <class Enum>
void ReadEnum(const Json& arg, std::string_view name, Enum& value) {
  value = ToEnum<Enum>(OptionalText(arg, name).value_or(""), name);
}

}  // namespace

RuleList ParamBase::VersionRules() {
  // Being static, the table is built on the first call and lives until the program ends, so the
  // list returned does not depend on a local that is gone. The other rule tables follow the same
  // pattern.
  static const MemberRules rules[] = {
      {"masterdataVersion", IsString(1, MaxTextLength, ExecuteData::MASTER_VERSION_REGEX), IsDefined()},
      {"appVersion", IsString(1, MaxTextLength, ExecuteData::APP_VERSION_REGEX), IsDefined()},
  };
  return rules;
}

// The versions may be missing here: the rules insist on them where a function needs them.
void ParamBase::SetArgument(const Json& arg) {
  masterdataVersion = OptionalText(arg, "masterdataVersion");
  appVersion = OptionalText(arg, "appVersion");
}

// The hash may be left out here, and `SetArgument` then stores an empty text;
// `ExecuteConsumeCurrencyParam` insists on one.
RuleList ExecuteGachaParam::Rules() {
  static const MemberRules rules[] = {
      {"gachaId", AnyId, IsDefined()},
      {"consumeType", IsInt{1, 3}, IsDefined()},
      {"hash", IsString(0, MaxRequestIdLength, "^[0-9a-zA-Z-_]*$")},
  };
  return rules;
}

// The fields are written one by one, so a refusal halfway leaves the earlier ones already changed.
// An object whose reading threw should not be used.
void ExecuteGachaParam::SetArgument(const Json& arg) {
  ParamBase::SetArgument(arg);
  gachaId = Int(arg, "gachaId");
  consumeType = Int(arg, "consumeType");
  hash = OptionalText(arg, "hash").value_or("");
}

RuleList ExecuteClearMissionParam::Rules() {
  // `AnyId` concerns the ids in the list and `OneOrMore` the length of the list, so an empty list
  // is refused.
  static const MemberRules rules[] = {{"clearMissionIds", AnyId, OneOrMore, IsDefined()}};
  return rules;
}

void ExecuteClearMissionParam::SetArgument(const Json& arg) {
  constexpr std::string_view Name = "clearMissionIds";
  ParamBase::SetArgument(arg);
  // Emptied first, so that reading a second argument into the same object does not add to the old
  // ids. The list [3, "7"] gives 3 and 7, and one element that is no number refuses the whole
  // argument.
  clearMissionIds.clear();
  for (const std::string& text : Texts(arg, Name)) clearMissionIds.push_back(ToInt(text, Name));
}

RuleList ExecuteReceiveGiftMessageParam::Rules() {
  // Only the length is limited; unlike the migration code, the id has no pattern to match.
  static const MemberRules rules[] = {{"itemInstanceId", IsString(1, MaxTextLength), IsDefined()}};
  return rules;
}

void ExecuteReceiveGiftMessageParam::SetArgument(const Json& arg) {
  ParamBase::SetArgument(arg);
  itemInstanceId = Text(arg, "itemInstanceId");
}

// These rules ask only that both members are there. Whether the currency type can be read is
// settled in `SetArgument`.
RuleList ExecuteConsumeCurrencyParam::Rules() {
  static const MemberRules rules[] = {{"consumeCurrencyType", IsDefined()}, {"hash", IsDefined()}};
  return rules;
}

void ExecuteConsumeCurrencyParam::SetArgument(const Json& arg) {
  ParamBase::SetArgument(arg);
  ReadEnum(arg, "consumeCurrencyType", consumeCurrencyType);
  if (!FindMember(arg, "hash")) Refuse("consumeCurrencyType", "Enum Error. The hash is missing.");
  hash = Text(arg, "hash");
}

RuleList ExecuteReleasePlayerStateParam::Rules() {
  static const MemberRules rules[] = {{"releaseState", IsDefined()}};
  return rules;
}

// The state may come as a number or as a name, as `ToEnum` reads either.
void ExecuteReleasePlayerStateParam::SetArgument(const Json& arg) {
  ParamBase::SetArgument(arg);
  ReadEnum(arg, "releaseState", releaseState);
}

// The string rule is for the single key names and `OneOrMore` for the list, so at least one save
// must be asked for.
RuleList ExecuteReceiveMigrationParam::Rules() {
  static const MemberRules rules[] = {
      MigrationCodeRules(),
      RetryPassCodeRules(),
      {"receiveSaveDataKeyName", IsString(0, MaxTextLength), OneOrMore, IsDefined()},
  };
  return rules;
}

void ExecuteReceiveMigrationParam::SetArgument(const Json& arg) {
  constexpr std::string_view KeysName = "receiveSaveDataKeyName";
  ParamBase::SetArgument(arg);
  migrationCode = Text(arg, "migrationCode");
  retryPassCode = OptionalText(arg, "retryPassCode").value_or("");
  receiveSaveDataKeyName.clear();
  for (const std::string& text : Texts(arg, KeysName)) {
    // Each key may be a name or a number, even within one list. The first one that cannot be read
    // refuses the argument, with the keys before it already stored.
    receiveSaveDataKeyName.push_back(ToEnum<PlayerData::SaveBinaryKeyType>(text, KeysName));
  }
}

// The same two rules as for receiving, so a code and pass code accepted there are accepted here
// too.
RuleList ExecuteDoneMigrationParam::Rules() {
  static const MemberRules rules[] = {MigrationCodeRules(), RetryPassCodeRules()};
  return rules;
}

void ExecuteDoneMigrationParam::SetArgument(const Json& arg) {
  ParamBase::SetArgument(arg);
  migrationCode = Text(arg, "migrationCode");
  retryPassCode = OptionalText(arg, "retryPassCode").value_or("");
}

RuleList ExecuteCancelMigrationParam::Rules() {
  static const MemberRules rules[] = {MigrationCodeRules()};
  return rules;
}

void ExecuteCancelMigrationParam::SetArgument(const Json& arg) { migrationCode = Text(arg, "migrationCode"); }

RuleList ExecuteDebugCommandParam::Rules() {
  static const MemberRules rules[] = {{"targetType", IsDefined()}, {"jsonParameter", IsDefined()}};
  return rules;
}

void ExecuteDebugCommandParam::SetArgument(const Json& arg) {
  ParamBase::SetArgument(arg);
  ReadEnum(arg, "targetType", targetType);
  // The parameter may be sent as a string or as a plain JSON object. `TextOf` writes an object out
  // as JSON, so the field holds text in either case.
  jsonParameter = Text(arg, "jsonParameter");
}

}  // namespace backend
