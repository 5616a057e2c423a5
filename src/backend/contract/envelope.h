#pragma once

// What the parameter and the reply of every server function share.

#include <optional>
#include <string>

#include "backend/contract/records.h"
#include "backend/contract/server_error.h"
#include "backend/contract/validate_attribute.h"
#include "engine/core/field_values.h"

namespace backend {

/// A derived record names its `FunctionName` and its `Return`, and hides those of the functions below that it must.
struct ParamBase {
  std::optional<std::string> masterdataVersion;
  std::optional<std::string> appVersion;
  FIELDS(masterdataVersion, appVersion)

  static constexpr bool IsIgnoreVersionCheck() { return false; }
  static RuleList VersionRules();
  static RuleList Rules() { return {}; }

  /// Reads the argument on the server. Throws `ErrorFunctionArgumentValidate` for a missing or mistyped member.
  void SetArgument(const engine::Json& arg);
};

struct VersionInfo {
  std::string serverVersion;
  std::string masterVersion;
  std::string appVersionMax;
  std::string appVersionMin;
  std::string platform;
};

/// The header of every reply.
struct ResponseMeta {
  int responseCode = 0;
  std::string errorMessage;
  std::string divelopErrorMessage;
  std::string reportMessage;
  /// Unix milliseconds.
  std::int64_t serverTime = 0;
  std::string serverVersion;
  std::string masterDataVersion;
  FIELDS(responseCode, errorMessage, divelopErrorMessage, reportMessage, serverTime, serverVersion, masterDataVersion)
};

struct ReturnBase {
  std::optional<ResponseMeta> meta;
  /// The balances after the call; none in an error reply.
  std::optional<CurrencyMap> updatedVirtualCurrency = CurrencyMap();
  FIELDS(meta, updatedVirtualCurrency)

  bool IsSuccess() const { return meta && meta->responseCode == ServerError::SUCCESS_CODE; }

  void SetSuccess(const std::optional<VersionInfo>& verInfo, CurrencyMap virtualCurrency);
  void SetError(const std::optional<VersionInfo>& verInfo, const ServerError& err);

  template <class T>
  static T CreateError(const std::optional<VersionInfo>& verInfo, const ServerError& err) {
    T reply;
    reply.SetError(verInfo, err);
    return reply;
  }
};

/// The base of the reply record `Self`.
template <class Self>
struct Reply : ReturnBase {
  /// Takes the record's own members in their order.
  template <class... Members>
  static Self CreateSuccess(const std::optional<VersionInfo>& verInfo, CurrencyMap currency, Members... members) {
    Self reply{{}, std::move(members)...};
    reply.SetSuccess(verInfo, std::move(currency));
    return reply;
  }

  /// As it travels: an error reply has null for its lists and texts.
  std::string ToText() const {
    engine::JsonWriter writer(engine::JsonWriter::Enums::AsNames);
    const auto writeField = [&]<class Field>(std::string_view name, const Field& field) {
      writer.Key(name);
      std::ranges::range<Field> && !IsSuccess() ? writer.Null() : engine::WriteValue(writer, field);
    };
    writer.BeginObject();
    engine::FieldAccess::ForEach(writeField, const_cast<Self&>(static_cast<const Self&>(*this)));
    writer.EndObject();
    return writer.TakeText();
  }
};

}  // namespace backend
