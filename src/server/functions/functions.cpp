/*
 * Turns a named request into work that runs later and answers with wire text. The name picks an
 * instance of `Prepare`, which reads the argument at once and keeps a validation error inside the
 * work. Given a call, the work runs the shared checks and the matching `Execute` overload within a
 * savepoint, and a `ServerError` thrown there becomes the reply.
 */
#include "server/functions/functions.h"

#include <nlohmann/json.hpp>

#include "protocol/wire_text.h"

namespace server {
namespace {

constexpr const char* ServerVersion = "1";
constexpr const char* Platform = "Android";

bool IsMasterVersion(const std::string& text) {
  static const IsString rule(1, 255, ExecuteData::MASTER_VERSION_REGEX);
  return rule.FitsLength(text) && rule.FitsPattern(text);
}

// Both `value()` calls count on the versions being present; a failed validation has already been
// thrown before this runs.
void CheckVersions(const ServerMeta& meta, const ParamBase& param) {
  if (meta.RefusesAppVersion(param.appVersion.value())) throw ErrorApplicationDataVersionInvalid(*param.appVersion);
  if (!IsMasterVersion(meta.masterdataVersion)) throw ErrorTitleDataVersionNotFound(meta.masterdataVersion);
  if (param.masterdataVersion != meta.masterdataVersion)
    throw ErrorMasterDataVersionInvalid(param.masterdataVersion.value());
}

template <class Param>
typename Param::Return CheckAndExecute(const Call& call, const ServerMeta& meta, const VersionInfo& versions,
                                       const Param& param) {
  FunctionCall function{call, call.Player(), versions};
  // The order decides which error a caller sees: maintenance hides a version mismatch, which in
  // turn hides a moved account.
  if (meta.IsMaintenanceFor(function.player.Id())) throw ErrorIsMaintenance("");
  if (!Param::IsIgnoreVersionCheck()) CheckVersions(meta, param);
  if (function.player.IsMovedAway()) throw ErrorMigrationDisabledAccount(function.player.Id());
  return Execute(function, param);
}

template <class Param>
Work Prepare(const Json& arg) {
  using Return = typename Param::Return;

  Param param;
  std::optional<ErrorFunctionArgumentValidate> argumentError;
  try {
    ValidateAttribute::ValidateParam(param, arg, Param::IsIgnoreVersionCheck());
    param.SetArgument(arg);
  } catch (const ErrorFunctionArgumentValidate& error) {
    // Kept, not thrown, so that a bad argument is answered like other refusals, with the versions
    // and the server time.
    argumentError = error;
  }

  return [param = std::move(param), argumentError](const Call& call) {
    const ServerMeta meta = call.Meta();
    const VersionInfo versions{ServerVersion, meta.masterdataVersion, meta.applicationVersionMax,
                               meta.applicationVersionMin, Platform};
    Return reply;
    try {
      if (argumentError) throw *argumentError;
      // The error has to leave the savepoint before it is caught, or the savepoint would end as if
      // the function had succeeded.
      reply = call.database.Savepoint([&] { return CheckAndExecute(call, meta, versions, param); });
    } catch (const ServerError& error) {
      reply = ReturnBase::CreateError<Return>(versions, error);
    }
    reply.meta->serverTime = call.now.time_since_epoch() / std::chrono::milliseconds(1);
    return ToWireText(ExecuteFunctionResult{{reply.ToText()}});
  };
}

struct Function {
  std::string_view name;
  Work (*prepare)(const Json& arg);
};

template <class... Params>
constexpr std::array FunctionsOf = {Function{Params::FunctionName, Prepare<Params>}...};

// A new function needs its `Param` type in this list and an `Execute` overload; a name that is not
// listed is refused.
constexpr auto Functions =
    FunctionsOf<ExecuteGachaParam, ExecuteLoginParam, ExecuteClearMissionParam, ExecuteReceiveGiftMessageParam,
                ExecuteConsumeCurrencyParam, ExecuteReleasePlayerStateParam, ExecuteWakeUpParam,
                ExecuteSendMigrationParam, ExecuteReceiveMigrationParam, ExecuteDoneMigrationParam,
                ExecuteCancelMigrationParam>;

}  // namespace

// The ticket says who calls; the request's entity is not trusted for that.
Work PrepareFunction(const ExecuteFunctionRequest& request) {
  for (const Function& function : Functions) {
    if (function.name == request.FunctionName) return function.prepare(ParseJson(request.FunctionParameter.text));
  }
  throw Refusal(PlayFabErrorCode::InvalidParams, "no such function");
}

}  // namespace server
